/*
 * Builds and saves a device set. Every row of the seven device catalogues becomes a DeviceEntry,
 * and the device list shows a filtered subset of them, with DeviceListIndex mapping each shown
 * line back to its entry. Dragging a line onto the set list goes through eventFilter to
 * ListaZestawDragDrop. That method appends the line text to ListaZestaw and a copy of the entry to
 * SetSlots together, so line k and slot k always match. Saving reads the edits into CurrentSet,
 * checks that the set is complete, and has WriteSetFile build the document from the slots.
 */
#include "online/zestawy.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <utility>

#include "economics/edit_filters.h"
#include "engine/catalogue.h"
#include "engine/catalogue_edit.h"
#include "engine/numtext.h"
#include "engine/producer_lookup.h"
#include "engine/set_file.h"
#include "engine/vindargast2.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "project/design_notice.h"

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

std::string Std(const QString& text) {
  return text.toStdString();
}

// A set holds at most one device of each kind and a second tank.
constexpr int kMaxSetLines = 8;
// Kinds are told apart by their first five characters.
bool SameKind(const std::string& a, const std::string& b) {
  // Both strings are compared over at most five characters, so "Zasobnik=X" matches "Zasobnik"
  // through "Zasob". The seven kinds' prefixes (Zasob, Kolek, Stero, Pompa, Naczy, Izola, Konst)
  // all differ.
  return a.compare(0, 5, b, 0, 5) == 0;
}

// The title of the save warnings.
const QString kCheckTitle = QStringLiteral("Uwaga !!!");

// The thickness, in mm, of the pipe insulation a new set starts with.
constexpr int32_t kDefaultInsulationThickness = 32;

}  // namespace

// The number is the catalogue column shown after "=". For example, a controller line shows column
// 10 of its row, and a pump is written under the element "Pompa".
const std::array<TWinZestawy::DeviceKind, 7> TWinZestawy::DeviceKinds = {{
    {"Zasobnik", &CCatalogues::TankCatalogue, 2, &CCatalogues::TankColumnNames, "Zasobnik"},
    {"Kolektor", &CCatalogues::CollectorCatalogue, 3, &CCatalogues::CollectorColumnNames,
     "Kolektor"},
    {"Sterownik", &CCatalogues::ControllerCatalogue, 10, &CCatalogues::ControllerColumnNames,
     "Sterownik"},
    {"Pompa obiegowa", &CCatalogues::PumpCatalogue, 2, &CCatalogues::PumpColumnNames, "Pompa"},
    {"Naczynie wzbiorcze", &CCatalogues::VesselCatalogue, 2, &CCatalogues::VesselColumnNames,
     "Naczynie"},
    {"Izolacja", &CCatalogues::InsulationCatalogue, 4, &CCatalogues::InsulationColumnNames,
     "Izolacja"},
    {"Konstrukcja", &CCatalogues::StructureCatalogue, 2, &CCatalogues::StructureColumnNames,
     "Konstrukcja"},
}};

TWinZestawy::TWinZestawy(QWidget* parent) : QDialog(parent) {
  // The set starts from the design's collector count as it is now; the lists and the widgets,
  // filled from the catalogues as they are at the first use, wait until then.
  CurrentSet.LiczbaZasobnikow = 1;
  CurrentSet.LiczbaKolektorow = Engine.LiczbaKolektorow;
  CurrentSet.GruboscZewnatrz = kDefaultInsulationThickness;
  CurrentSet.GruboscWewnatrz = kDefaultInsulationThickness;
  // The slots start empty, like the set list that the form builds empty.
  for (DeviceEntry& slot : SetSlots) slot.clear();
  SetSlotCount = 0;
  ui.Defer([this] { BuildForm(); });
  // The device lists follow the device catalogues when they change, shown or hidden: a showing
  // lists what the lists already hold. A builder not built yet lists the catalogues at its build.
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects, unsigned catalogues) {
                      // Changes that do not touch a device catalogue, or that arrive before the
                      // widgets exist, are ignored.
                      if (!(aspects & project::kCatalogues) || !ui.Built() ||
                          !(catalogues & catalogue_edit::kDeviceCatalogues))
                        return;
                      // The list is rebuilt with every entry shown, whatever the filter boxes
                      // still show. The set's slots hold copies, so they keep the rows they were
                      // dropped from.
                      BuildDeviceEntries();
                      FillDeviceList([](const DeviceEntry&) { return true; });
                    });
}

void TWinZestawy::setVisible(bool visible) {
  // Building first means that ui() exists by the time showEvent runs FormShow.
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinZestawy::BuildForm() {
  ui.form().setupUi(this);
  // A radio button's handler runs when it becomes selected.
  platform::Connect(ui().RadioButton1, &QRadioButton::toggled, this, [this](bool selected) {
    if (selected) RadioButton1Click();
  });
  platform::Connect(ui().RadioButton2, &QRadioButton::toggled, this, [this](bool selected) {
    if (selected) RadioButton2Click();
  });
  platform::Connect(ui().ELiczbaKolektorow, &QLineEdit::textChanged, this,
                    &TWinZestawy::ELiczbaKolektorowChange);
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinZestawy::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinZestawy::BitBtn2Click);
  connect(ui().BitBtn3, &QPushButton::clicked, this, &QDialog::close);
  platform::Connect(ui().ComboBox1, &QComboBox::activated, this, &TWinZestawy::ComboBox1Select);
  platform::Connect(ui().ComboBox2, &QComboBox::activated, this, &TWinZestawy::ComboBox2Select);
  platform::Connect(ui().EProducent, &QComboBox::activated, this, &TWinZestawy::EProducentSelect);
  // The thicknesses and the price take digits, "." and "," (typed as ".").
  for (QLineEdit* edit : {ui().Edit1, ui().Edit2, ui().ECenaZestawu})
    economics::InstallKeyFilter(edit, economics::KeyRule::Decimal);
  // Devices are dragged from the device list onto the set list.
  ui().ListaUrzadzen->setDragEnabled(true);
  // A list widget receives drag and drop events on its viewport, so the filter is installed there.
  ui().ListaZestaw->setAcceptDrops(true);
  ui().ListaZestaw->viewport()->installEventFilter(this);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinZestawy::FormCreate() {
  FillProducers();
  BuildDeviceEntries();
  // "Wszystkie" is the text that ComboBox1Select and ComboBox2Select treat as no filter.
  ui().ComboBox1->setCurrentText(QStringLiteral("Wszystkie"));
  ui().ComboBox2->setCurrentText(QStringLiteral("Wszystkie"));
  FillDeviceList([](const DeviceEntry&) { return true; });

  ui().Edit1->setText(Text(General15(CurrentSet.GruboscZewnatrz)));
  ui().Edit2->setText(Text(General15(CurrentSet.GruboscWewnatrz)));
  ui().ELiczbaKolektorow->setText(Text(General15(CurrentSet.LiczbaKolektorow)));
}

// The producer filter and the producer choice list the producers as the producer catalogue holds
// them now; each keeps the text it showed, the choice only while that producer is still there.
void TWinZestawy::FillProducers() {
  const CCatalogues& catalogues = Catalogues;
  // The typed filter text is kept across the refill and put back by setEditText, with no item
  // selected.
  const QString filter = ui().ComboBox2->currentText();
  ui().ComboBox2->clear();
  const CCatalogueTable& producers = catalogues.ProducerCatalogue;
  // Bounding by both RowCount and the stored rows keeps a RowCount larger than Rows from reading
  // past the end.
  for (int row = 0; row < producers.RowCount && row < static_cast<int>(producers.Rows.size());
       ++row) {
    const std::vector<std::string>& producer = producers.Rows[row];
    // Column 1 is the producer name; a row without it lists an empty item.
    ui().ComboBox2->addItem(Text(producer.size() > 1 ? producer[1] : std::string()));
  }
  ui().ComboBox2->setCurrentIndex(-1);
  ui().ComboBox2->setEditText(filter);

  const QString chosen = ui().EProducent->currentText();
  ui().EProducent->clear();
  const int producerCount =
      std::min<int>(producers.RowCount, static_cast<int>(catalogues.ProducerLists.size()));
  for (int j = 0; j < producerCount; ++j) {
    const auto& producer = catalogues.ProducerLists[j];
    ui().EProducent->addItem(Text(producer.size() > 1 ? producer[1] : std::string()));
  }
  // findText gives -1 once the chosen producer is gone, so the choice is then left empty.
  ui().EProducent->setCurrentIndex(chosen.isEmpty() ? -1 : ui().EProducent->findText(chosen));
}

void TWinZestawy::AppendCatalogueEntries(const std::string& kind, const CatalogueRows& rows,
                                         int displayColumn, int columnCount, int rowCount) {
  // An entry is built as [kind, display value, producer, column 0 … column columnCount-1], so
  // catalogue column c sits at index 3+c. at() throws on a row shorter than columnCount.
  for (int row = 0; row < rowCount && row < static_cast<int>(rows.size()); ++row) {
    const std::vector<std::string>& values = rows[row];
    DeviceEntry entry{kind, values.at(displayColumn), values.at(1)};
    for (int col = 0; col < columnCount; ++col) entry.push_back(values.at(col));
    DeviceEntries.push_back(std::move(entry));
  }
}

void TWinZestawy::BuildDeviceEntries() {
  DeviceEntries.clear();
  const CCatalogues& catalogues = Catalogues;
  for (const DeviceKind& kind : DeviceKinds) {
    // The pointer to member picks this kind's table out of the catalogues.
    const CCatalogueTable& table = catalogues.*kind.table;
    AppendCatalogueEntries(kind.kind, table.Rows, kind.displayColumn, table.ColumnCount,
                           table.RowCount);
  }
}

void TWinZestawy::FillDeviceList(const std::function<bool(const DeviceEntry&)>& shown) {
  ui().ListaUrzadzen->clear();
  DeviceListIndex.clear();
  // Stripes are counted over the lines shown, so a filtered list still alternates: the second,
  // fourth and later even-numbered lines are tinted.
  const QBrush oddLine(QColor(166, 202, 240));
  for (int k = 0; k < static_cast<int>(DeviceEntries.size()); ++k) {
    const DeviceEntry& entry = DeviceEntries[k];
    if (!shown(entry)) continue;
    // "kind=display value" is the text that the drop and completeness tests compare.
    auto* line = new QListWidgetItem(Text(entry[0] + "=" + entry[1]));
    if (ui().ListaUrzadzen->count() % 2 == 1) {
      line->setBackground(oddLine);
      line->setForeground(Qt::black);
    }
    ui().ListaUrzadzen->addItem(line);
    DeviceListIndex.push_back(k);
  }
  ui().StaticText15->setText(Text(General15(ui().ListaUrzadzen->count())));
}

void TWinZestawy::RadioButton1Click() {
  CurrentSet.LiczbaZasobnikow = 1;
}

void TWinZestawy::RadioButton2Click() {
  CurrentSet.LiczbaZasobnikow = 2;
}

void TWinZestawy::ELiczbaKolektorowChange() {
  const std::string text = ui().ELiczbaKolektorow->text().toStdString();
  // An empty field leaves the previous count unchanged.
  if (!text.empty()) CurrentSet.LiczbaKolektorow = ReadInt(text);
}

const TWinZestawy::DeviceKind* TWinZestawy::FindKind(const std::string& kind) {
  for (const DeviceKind& k : DeviceKinds)
    if (kind == k.kind) return &k;
  return nullptr;
}

void TWinZestawy::ListaZestawDragDrop() {
  // The device added is the device list's selected row, not one taken from the drop position.
  const int line = ui().ListaUrzadzen->currentRow();
  if (line < 0 || line >= static_cast<int>(DeviceListIndex.size())) return;
  const DeviceEntry& entry = DeviceEntries.at(DeviceListIndex[line]);
  const std::string text = entry[0] + "=" + entry[1];
  // Both bounds keep ListaZestaw and SetSlots within the eight slots.
  if (ui().ListaZestaw->count() >= kMaxSetLines || SetSlotCount >= kMaxSetLines) {
    platform::PlainBox(
        QStringLiteral("Nie można dodać urządzenia ponieważ zestaw jest już pełny !!!"));
    return;
  }
  // In a two-tank set a tank skips the same-kind test. With "Zasobnik=A" present, "Zasobnik=B"
  // finds tanks=1 and is added, and a third tank finds tanks=2 and is refused. Dropping
  // "Zasobnik=A" again is stopped by the exact-text test.
  const bool tankExempt = CurrentSet.LiczbaZasobnikow == 2 && entry[0] == "Zasobnik";
  int tanks = 0;
  for (int i = 0; i < ui().ListaZestaw->count(); ++i) {
    const std::string present = Std(ui().ListaZestaw->item(i)->text());
    // Refused drops return without a message, unlike a full set.
    if (present == text) return;
    if (!tankExempt && SameKind(present, entry[0])) return;
    if (SameKind(present, "Zasobnik")) ++tanks;
  }
  // A set file names two tanks at most, and the opener reads no third.
  if (tankExempt && tanks >= 2) return;
  ui().ListaZestaw->addItem(Text(text));
  // The line and its slot are appended together, which keeps line k matching slot k.
  SetSlots[SetSlotCount++] = entry;
}

void TWinZestawy::BitBtn1Click() {
  for (int i = 0; i < SetSlotCount && i < kMaxSetLines; ++i) SetSlots[i].clear();
  SetSlotCount = 0;
  ui().ListaZestaw->clear();
}

// Every edit is copied into CurrentSet before the checks, so a refused save still leaves the typed
// values in CurrentSet.
void TWinZestawy::BitBtn2Click() {
  const std::string price = Std(ui().ECenaZestawu->text());
  if (!price.empty()) CurrentSet.CenaZestawu = ReadFloat(price);
  CurrentSet.GruboscWewnatrz = ReadInt(Std(ui().Edit2->text()));
  CurrentSet.GruboscZewnatrz = ReadInt(Std(ui().Edit1->text()));
  const std::string name = Std(ui().ENazwaZestawu->text());
  const std::string producer = Std(ui().EProducent->currentText());
  if (!name.empty()) CurrentSet.NazwaZestawu = name;
  if (!producer.empty()) CurrentSet.Producent = producer;
  auto orNone = [](const QString& text) {
    // An empty contact field is stored as "brak".
    return text.isEmpty() ? std::string("brak") : Std(text);
  };
  CurrentSet.Telefon = orNone(ui().ETelefon->text());
  CurrentSet.Email = orNone(ui().EEmail->text());
  CurrentSet.StronaWww = orNone(ui().EWww->text());

  if (name.empty() || producer.empty() || ui().ELiczbaKolektorow->text().isEmpty()) {
    platform::MessageBox(QStringLiteral("Nie podałeś nazwy zestawu lub producenta."), kCheckTitle,
                         platform::Icon::Warning);
    return;
  }
  const int lines = ui().ListaZestaw->count();
  // An empty price blocks the save even when the set is complete.
  if (!SetIsComplete() || price.empty()) {
    platform::MessageBox(
        QStringLiteral("Zestaw jest niepełny !!!\nProszę dobrać brakujące urządzenia"), kCheckTitle,
        platform::Icon::Warning);
    return;
  }
  // The set list's count equals SetSlotCount, because both grow in ListaZestawDragDrop and are
  // cleared together in BitBtn1Click.
  if (WriteSetFile(name, lines))
    platform::PlainBox(QStringLiteral("Zestaw został pomyślnie zapisany."));
}

bool TWinZestawy::SetIsComplete() const {
  int lines = 0;
  for (const DeviceKind& kind : DeviceKinds) {
    int count = 0;
    for (int i = 0; i < ui().ListaZestaw->count(); ++i)
      if (SameKind(Std(ui().ListaZestaw->item(i)->text()), kind.kind)) ++count;
    // Tanks must number LiczbaZasobnikow and every other kind exactly one. A two-tank set holding
    // one tank gives count 1 ≠ 2, so it fails.
    const int wanted = std::string(kind.kind) == "Zasobnik" ? CurrentSet.LiczbaZasobnikow : 1;
    if (count != wanted) return false;
    lines += count;
  }
  // Lines are counted only under some kind, so equality means no line outside the seven kinds.
  return lines == ui().ListaZestaw->count();
}

bool TWinZestawy::WriteSetFile(const std::string& name, int lines) {
  try {
    // A name from the user's text must not reach outside "Zestawy".
    if (!setfile::IsValidSetName(name)) throw xml::Error("Niedozwolona nazwa zestawu");
    std::vector<setfile::SetDevice> devices;
    for (int i = 0; i < lines; ++i) {
      const DeviceEntry& slot = SetSlots.at(i);
      // A slot needs at least kind, display value and producer, and a kind found in DeviceKinds.
      const DeviceKind* kind = slot.size() < 3 ? nullptr : FindKind(slot[0]);
      if (!kind) throw xml::Error("Brak urządzenia w zestawie");
      // The values from index 3 on are the catalogue row, paired with that catalogue's column
      // names.
      devices.push_back({kind->element, &(Catalogues.*kind->columnNames),
                         std::vector<std::string>(slot.begin() + 3, slot.end())});
    }
    setfile::BuildSetDocument(XMLZestaw, CurrentSet, devices, Std(ui().Edit1->text()),
                              Std(ui().Edit2->text()), Std(ui().Opis->toPlainText()));
    setfile::SaveSetFile(XMLZestaw, setfile::SetFilePath(name));
    return true;
  } catch (const std::exception&) {
    platform::MessageBox(QStringLiteral("Nie można zapisać danych do pliku XML !!!"),
                         QStringLiteral("Uwaga"), platform::Icon::Warning);
    return false;
  }
}

void TWinZestawy::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

bool TWinZestawy::eventFilter(QObject* watched, QEvent* event) {
  // Nothing is watched before the widgets exist.
  if (!ui.Built() || watched != ui().ListaZestaw->viewport())
    return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // DragEnter events derive from QDragMoveEvent, so one cast serves both cases.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const bool fromDeviceList =
          drag->source() == ui().ListaUrzadzen && ui().ListaUrzadzen->currentRow() >= 0;
      if (fromDeviceList) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->ignore();
      }
      // Returning true keeps the list's own drag handling from running, so lines enter the set
      // only through ListaZestawDragDrop.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->source() == ui().ListaUrzadzen)
        platform::RunGuarded([this] { ListaZestawDragDrop(); });
      // The drop is accepted even when the set's rules refused the device, as a copy, so the
      // device list keeps its line.
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      return true;
    }
    default:
      return QDialog::eventFilter(watched, event);
  }
}

// Each opening clears the description and relists the producers as the catalogue holds them now.
void TWinZestawy::FormShow() {
  ui().Opis->clear();
  FillProducers();
}

void TWinZestawy::ComboBox1Select() {
  const std::string filter = Std(ui().ComboBox1->currentText());
  // The filter is captured by reference and used only during this call.
  FillDeviceList(
      [&](const DeviceEntry& entry) { return filter == "Wszystkie" || entry[0] == filter; });
}

void TWinZestawy::ComboBox2Select() {
  const std::string filter = Std(ui().ComboBox2->currentText());
  // Index 2 of an entry is the producer, column 1 of its row.
  FillDeviceList(
      [&](const DeviceEntry& entry) { return filter == "Wszystkie" || entry[2] == filter; });
}

void TWinZestawy::EProducentSelect() {
  const std::vector<std::string>* producer =
      FindProducer(Catalogues, Std(ui().EProducent->currentText()));
  // An unknown producer leaves EWww as it was; otherwise the producer's column 2 is shown there.
  if (!producer) return;
  ui().EWww->setText(Text(producer->size() > 2 ? (*producer)[2] : std::string()));
}
