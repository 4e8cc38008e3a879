/*
 * Shows one producer's offer, read from the data module's queries, as one grid per device kind
 * plus the producer's contact labels, and exports it to a workbook. The constructor defers
 * building the form. setVisible and exec build it and read the offer before the window appears,
 * using ReadOffer over OfferQueries. At opening, FormShow binds the grids through BindGrid and
 * fills the labels. done closes every query again. DevicePages is the one table of grids, queries
 * and columns, shared by binding, reading and OfferSheets, so the export has the same columns and
 * widths as the grids.
 */
#include "online/oferta.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSqlRecord>
#include <QStyle>
#include <algorithm>

#include "app/windows.h"
#include "online/DMVindargast.h"
#include "online/grid_rows.h"
#include "platform/file_dialog.h"
#include "platform/guard.h"
#include "platform/keyboard_use.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "platform/system.h"
#include "platform/vendor.h"

namespace {

// A column of the default width of a data grid.
constexpr int kDefaultWidth = 64;

// Lets the grid show only the listed fields, titled, centred and in list order; any other field of
// the query's record stays hidden.
void BindGrid(QTableView* grid, TQuery* query, const std::vector<TWinOferta::Column>& columns) {
  grid->setModel(query);
  const QSqlRecord fields = query->record();
  QHeaderView* header = grid->horizontalHeader();
  // Everything is hidden first, so a field that no column lists never appears; a listed field the
  // record lacks is skipped and stays hidden too.
  for (int c = 0; c < fields.count(); ++c) grid->setColumnHidden(c, true);
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    const int c = fields.indexOf(QString::fromUtf8(columns[i].field));
    if (c < 0) continue;
    query->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(columns[i].title));
    query->setHeaderData(c, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    grid->setColumnHidden(c, false);
    // The section's current visual place is looked up each time because earlier moves shift it;
    // moving each listed field to position i in loop order leaves the columns in list order.
    header->moveSection(header->visualIndex(c), i);
    // The form's width unless the title needs more: a title is never clipped.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // For example, a title 90 pixels wide with a margin of 4 needs 98, so a form width of 71
    // becomes 98.
    const int needed =
        header->fontMetrics().horizontalAdvance(QString::fromUtf8(columns[i].title)) + 2 * margin;
    grid->setColumnWidth(c, std::max(columns[i].width, needed));
  }
}

}  // namespace

TWinOferta::TWinOferta(QWidget* parent) : QDialog(parent) {
  // Nothing of this window is needed before the user opens it.
  ui.Defer([this] { BuildForm(); });
}

// The offer is read before its window appears. Shown by the producer list (exec), an offer that
// cannot be read opens no window after its error box; shown any other way, the window says that
// the offer could not be read: never an empty offer as if the producer had no devices.
void TWinOferta::setVisible(bool visible) {
  // Only when going from hidden to shown. A failed read is reported by RunGuarded and then ignored
  // here: FormShow finds the offer unread and shows LabelBrakOferty instead of empty grids.
  if (visible && !isVisible()) {
    ui.Build();
    if (!OfferRead()) platform::RunGuarded([this] { ReadOffer(); });
  }
  QDialog::setVisible(visible);
}

int TWinOferta::exec() {
  // When the read succeeds, QDialog::exec's own call of setVisible finds OfferRead true and does
  // not read a second time.
  if (!OfferRead() && !platform::RunGuarded([this] { ReadOffer(); })) return QDialog::Rejected;
  return QDialog::exec();
}

void TWinOferta::BuildForm() {
  ui.form().setupUi(this);
  // Each opening starts on the first page.
  ui().PageControl1->setCurrentIndex(0);
  for (QTableView* grid : {ui().DBGrid1, ui().DBGrid2, ui().DBGrid3, ui().DBGrid4, ui().DBGrid5,
                           ui().DBGrid6, ui().DBGrid7}) {
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PaintRecordRows(grid);
  }
  // The producer's data are the database's texts: shown as they stand, never taken as markup.
  // The page and the price list open through the event filter, not as rich links.
  for (QLabel* text : {ui().DBText1, ui().DBText2, ui().DBText3, ui().DBText4, ui().DBText5,
                       ui().DBText6, ui().DBText7})
    text->setTextFormat(Qt::PlainText);
  // Only the page and price-list labels react to clicks, through eventFilter, and can also be
  // pressed from the keyboard.
  for (QLabel* link : {ui().DBText2, ui().DBText7}) {
    link->installEventFilter(this);
    platform::KeyboardUse::MakePressable(link);
  }
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinOferta::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinOferta::BitBtn2Click);
}

// With no data module there are no pages, so OfferQueries is empty and OfferRead is false. The
// widths are pixels: the export divides them by 7, so 197 becomes 28 characters.
std::vector<TWinOferta::DevicePage> TWinOferta::DevicePages() const {
  if (!DM) return {};
  return {
      {ui().DBGrid1,
       &DM->QryKolektory,
       {{"Typ", "typ", 116},
        {"Model", "model", 197},
        {"k1 [W/m2*K]", "liniowyWskaznik", 71},
        {"k1 [W/m2*K2]", "kwadratowyWskaznik", 80},
        {"Spr. optyczna [%]", "sprawnoscOptyczna", 103},
        {"Nat. przepływu [l/h]", "jednNatezenie", 107},
        {"Spadek ciśnienia [mbar]", "jednSpadek", 123},
        {"Poj. absorbera [l]", "pojAbsorbera", 102},
        {"Pow. efektywna [m2]", "powEfektywna", 110},
        {"Cena", "cena", 79}}},
      {ui().DBGrid2,
       &DM->QryZasobniki,
       {{"Model", "model", 144},
        {"Rodzaj", "rodzaj", 120},
        {"Pojemność [l]", "pojemnoscZasobnika", 71},
        {"Straty ciś. wym. [mbar]", "stratyCisnienia", 119},
        {"Poj. wymiennika [l]", "pojWymienikaSolarnego", 96},
        {"Max. temp. wody [C]", "maxTempWody", 107},
        {"Max. ciśnienie [bar]", "maxCisnieniePracy", 98},
        {"Wysokość [mm]", "wysokoscZasobnika", 82},
        {"Średnica [mm]", "srednicaZasobnika", 81},
        {"Grubość izolacji [mm]", "gruboscIzolacji", 104},
        {"Cena", "cena", kDefaultWidth}}},
      {ui().DBGrid3,
       &DM->QrySterowniki,
       {{"Model", "oznaczenie", 214},
        {"Liczba zasobników", "liczbaZasobnikow", 112},
        {"CWC + CO", "zastosowanieCWCCO", 86},
        {"Program. próg temp.", "programProgTemp", 115},
        {"Ochrona przed przegrzaniem", "ochronaPrzedPrzegrzaniem", 147},
        {"Liczba czujników", "liczbaCzujnikowTemp", 98},
        {"Liczba obiegów", "liczbaObiegow", 89},
        {"Liczba wyjść", "liczbaWyjsc", 76},
        {"Czujnik temp.", "czujnikTemp", 73},
        {"Cena", "cena", 77}}},
      {ui().DBGrid4,
       &DM->QryPompy,
       {{"Model", "model", 203},
        {"Wysokość podnoszenia [m]", "maxWysokoscPodnoszenia", 145},
        {"Liczba zaworów odcinających", "liczbaZaworowOdc", 171},
        {"Ciśnienie reakcji [bar]", "cisnienieReakcjiZaworu", 112},
        {"Zakres regulacji [l/h]", "zakresRegulacji", 116},
        {"Cena", "cena", 78},
        {"Certyfikat", "certyfikat", 265}}},
      {ui().DBGrid5,
       &DM->QryNaczynia,
       {{"Model", "model", 335},
        {"Max. temp. pracy [C]", "dopTempPracy", 180},
        {"Max. ciśnienie pracy [bar]", "dopCisnPracy", 199},
        {"Ciśnienie wstępne [bar]", "cisnienieWstepne", 159},
        {"Cena", "cena", 111},
        {"Pojemność [l]", "pojemnosc", 106}}},
      {ui().DBGrid6,
       &DM->QryIzolacje,
       {{"Symbol", "symbol", 306},
        {"Materiał", "material", 331},
        {"Współ. przenikania ciepła [W/m*K]", "wspPrzenikaniaCiepla", 217},
        {"Max. temp. pracy [C]", "dopTempPracy", 238}}},
      {ui().DBGrid7,
       &DM->QryKonstrukcje,
       {{"Model", "model", 189},
        {"Liczba kolektorów", "liczba_kolektorow", 99},
        {"Typ kolektora", "typ_kolektora", 164},
        {"Nachylenie", "nachylenie", 89},
        {"Nośność [kN]", "nosnosc", 105},
        {"Montaż na ścianie ", "montaz", 134},
        {"Typ pokrycia dachu", "typ_pokrycia_dachu", 226},
        {"Cena", "cena", 82}}},
  };
}

void TWinOferta::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

// Reading order is the seven pages' queries and then the producer's data, the order ReadOffer
// opens them in.
std::vector<TQuery*> TWinOferta::OfferQueries() const {
  if (!DM) return {};
  std::vector<TQuery*> queries;
  for (const DevicePage& page : DevicePages()) queries.push_back(page.query);
  queries.push_back(&DM->QryInfoProducent);
  return queries;
}

// An empty list counts as unread. A query still open for another producer also counts as unread,
// so showing the window for a new ProducerId reads again.
bool TWinOferta::OfferRead() const {
  const std::vector<TQuery*> queries = OfferQueries();
  if (queries.empty()) return false;
  for (const TQuery* query : queries)
    if (!query->Active() || query->Id() != ProducerId) return false;
  return true;
}

// Every query gets the id before it is opened; opened queries are not closed on success, since
// OfferRead needs them active.
void TWinOferta::ReadOffer() {
  const std::vector<TQuery*> queries = OfferQueries();
  try {
    for (TQuery* query : queries) {
      query->SetId(ProducerId);
      query->Open();
    }
  } catch (...) {
    // All or nothing: no page of a half-read offer is left to be shown or exported.
    for (TQuery* query : queries) query->Close();
    // The error goes on to RunGuarded in setVisible or exec, which reports it.
    throw;
  }
}

// The labels are cleared before the check, so an unread offer never shows the previous producer's
// contact data.
void TWinOferta::FormShow() {
  const bool read = OfferRead();
  ui().LabelBrakOferty->setVisible(!read);
  for (QLabel* text : {ui().DBText1, ui().DBText2, ui().DBText3, ui().DBText4, ui().DBText5,
                       ui().DBText6, ui().DBText7})
    text->clear();
  if (!read) return;
  for (const DevicePage& page : DevicePages()) BindGrid(page.grid, page.query, page.columns);
  // The producer's data are the first row of their query; with no row each label is left empty.
  const auto info = [](const char* field) {
    return DM->QryInfoProducent.rowCount() > 0
               ? DM->QryInfoProducent.FieldText(0, QString::fromUtf8(field))
               : QString();
  };
  ui().DBText1->setText(info("nazwaProducenta"));
  ui().DBText2->setText(info("stronaWWW"));
  ui().DBText3->setText(info("email"));
  ui().DBText4->setText(info("osobaKontaktowa"));
  ui().DBText5->setText(info("telStacjonarny"));
  ui().DBText6->setText(info("telKomorkowy"));
  ui().DBText7->setText(info("cennik"));
  ui().DBText2->setCursor(Qt::PointingHandCursor);
  ui().DBText7->setCursor(Qt::PointingHandCursor);
}

// Closing every query makes the next showing read afresh, even for the same producer.
void TWinOferta::FormClose() {
  for (TQuery* query : OfferQueries()) query->Close();
}

void TWinOferta::done(int result) {
  // Guarded, so a failing close is reported and the dialog still finishes.
  platform::RunGuarded([this] { FormClose(); });
  QDialog::done(result);
}

// One sheet per device page, in page order, named after the caption of the tab that holds the
// grid.
std::vector<OfferSheet> TWinOferta::OfferSheets() const {
  std::vector<OfferSheet> sheets;
  for (const DevicePage& page : DevicePages()) {
    OfferSheet sheet;
    sheet.name = ui().PageControl1->tabText(ui().PageControl1->indexOf(page.grid->parentWidget()));
    sheet.font = page.grid->font();
    for (const Column& column : page.columns)
      sheet.columns.push_back({QString::fromUtf8(column.title), column.width});
    // Every row of the query is taken, not only those the grid shows; the texts follow the column
    // list, so they line up with the titles.
    for (int r = 0; r < page.query->rowCount(); ++r) {
      QStringList texts;
      for (const Column& column : page.columns)
        texts << page.query->FieldText(r, QString::fromUtf8(column.field));
      sheet.rows.push_back(std::move(texts));
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

void TWinOferta::BitBtn1Click() {
  // Sheets of title rows alone would pass for a producer with no offer.
  if (!OfferRead()) {
    platform::MessageBox(
        QStringLiteral("Nie odczytano oferty producenta z bazy danych producentów, "
                       "więc nie ma czego zapisać. Żaden plik nie został zapisany."),
        QStringLiteral("Uwaga"), platform::Icon::Warning);
    return;
  }
  platform::FileDialogOptions options;
  options.filter = QStringLiteral("Plik Excel (*.xlsx)|*.xlsx");
  const std::optional<QString> chosen = platform::SaveFileName(options);
  if (!chosen) return;
  // "oferta" becomes "oferta.xlsx"; "Oferta.XLSX" is kept as it is.
  const QString path = WithXlsxExtension(*chosen);
  try {
    // The sheets are built in full before writing starts. WriteOfferWorkbook replaces the target
    // only after the whole workbook is written, so on ExportError the chosen file is as it was.
    WriteOfferWorkbook(path, OfferSheets());
  } catch (const ExportError& error) {
    // Why, as the saves of projects and reports say it ("…: brak miejsca na dysku").
    platform::MessageBox(QStringLiteral("Nie udało się stworzyc pliku Excela !!!\n") +
                             QString::fromUtf8(error.what()),
                         QStringLiteral("Uwaga"), platform::Icon::Stop);
    return;
  }
  platform::MessageBox(QStringLiteral("Dane zostały pomyślnie zapisane do pliku: ") + path,
                       QStringLiteral("Informacja"), platform::Icon::Information);
}

void TWinOferta::DBText2Click() {
  platform::ShellOpen(ui().DBText2->text());
}

void TWinOferta::DBText7Click() {
  platform::ShellOpen(ui().DBText7->text());
}

// Opens the server's producer-offer page in the system's handler.
void TWinOferta::BitBtn2Click() {
  platform::ShellOpen(vendor::ServerAddress() +
                      QStringLiteral("/on-line/oferta-producent/wybor.php"));
}

// Reacts only once the form exists, since the watched labels are compared with the form's widgets,
// and only on a left-button release.
bool TWinOferta::eventFilter(QObject* watched, QEvent* event) {
  if (ui.Built() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == ui().DBText2) platform::RunGuarded([this] { DBText2Click(); });
    if (watched == ui().DBText7) platform::RunGuarded([this] { DBText7Click(); });
  }
  // The base filter's result is returned, so the label still receives the event.
  return QDialog::eventFilter(watched, event);
}
