#include "online/eksport_xlsx.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <string>
#include <string_view>

#include "engine/numtext.h"
#include "xml/atomic_file.h"
#include "xml/xmldoc.h"

namespace {

// The spreadsheet's colour index 15 of its standard palette: 25 % grey.
constexpr lxw_color_t kTitleGrey = 0xC0C0C0;
// Row heights in points.
constexpr double kTitleRowHeight = 20;
constexpr double kRecordRowHeight = 16;
// A column's width in characters is its width in pixels divided by this (integer division).
constexpr int kPixelsPerCharacter = 7;

// The library prints the numbers of the file (column widths, row heights, font sizes) with the
// C library's printf, which follows the locale: a Polish locale gives "16,71", which no reader of
// the file takes. For the time of one export this thread prints them in the C locale.
class CNumbers {
 public:
  CNumbers()
      : c_(newlocale(LC_NUMERIC_MASK, "C", nullptr)),
        previous_(c_ ? uselocale(c_) : uselocale(nullptr)) {}
  ~CNumbers() {
    if (!c_) return;
    uselocale(previous_);
    freelocale(c_);
  }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  locale_t c_;
  locale_t previous_;
};

// Why the library failed, in Polish. Its files are written in the export's scratch folder: a
// failure there is told in the words of every save, from the system's error where one is left.
std::string LibraryFailure(lxw_error error, int systemError, const std::string& scratch) {
  switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
      return "Brak pamięci";
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
      return "Nie można zapisać skoroszytu w folderze plików tymczasowych " + scratch + ": " +
             (systemError != 0 ? xml::WriteFailureReason(systemError) : std::string("błąd zapisu"));
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
      return "Jeden z tekstów oferty jest dłuższy, niż mieści komórka arkusza";
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
      return "Nieprawidłowa nazwa arkusza";
    default:
      return "Błąd zapisu skoroszytu nr " + std::to_string(int(error));
  }
}

// Throws the reason for a failed call of the library; scratch names the folder it writes in.
void Check(lxw_error error, const std::string& scratch = {}) {
  const int systemError = errno;
  if (error != LXW_NO_ERROR) throw ExportError(LibraryFailure(error, systemError, scratch));
}

lxw_format* CellFormat(lxw_workbook* workbook, const QFont& font) {
  lxw_format* format = workbook_add_format(workbook);
  if (!format) throw ExportError("Brak pamięci");
  format_set_font_name(format, font.family().toUtf8().constData());
  if (font.pointSizeF() > 0) format_set_font_size(format, font.pointSizeF());
  return format;
}

void FillSheet(lxw_workbook* workbook, const OfferSheet& sheet) {
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.toUtf8().constData());
  if (!worksheet)
    throw ExportError("Nieprawidłowa nazwa arkusza „" + sheet.name.toStdString() + "”");
  lxw_format* cell = CellFormat(workbook, sheet.font);
  lxw_format* title = CellFormat(workbook, sheet.font);
  format_set_pattern(title, LXW_PATTERN_SOLID);
  format_set_bg_color(title, kTitleGrey);

  for (size_t c = 0; c < sheet.columns.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    Check(worksheet_set_column(worksheet, col, col, sheet.columns[c].width / kPixelsPerCharacter,
                               cell));
  }
  Check(worksheet_set_row(worksheet, 0, kTitleRowHeight, nullptr));
  for (size_t c = 0; c < sheet.columns.size(); ++c) {
    Check(worksheet_write_string(worksheet, 0, static_cast<lxw_col_t>(c),
                                 sheet.columns[c].title.toUtf8().constData(), title));
  }
  for (size_t r = 0; r < sheet.rows.size(); ++r) {
    const auto row = static_cast<lxw_row_t>(r + 1);
    Check(worksheet_set_row(worksheet, row, kRecordRowHeight, nullptr));
    const QStringList& texts = sheet.rows[r];
    for (int c = 0; c < texts.size() && c < static_cast<int>(sheet.columns.size()); ++c) {
      // An empty field leaves its cell empty.
      if (texts[c].isEmpty()) continue;
      const auto col = static_cast<lxw_col_t>(c);
      const QByteArray text = texts[c].toUtf8();
      // A field that is a number is one in the sheet, to be summed and sorted; any other text
      // (a name, digits with a leading zero, a link) stays as it was.
      double number = 0;
      if (ReadPlainNumber(std::string_view(text.constData(), size_t(text.size())), number)) {
        Check(worksheet_write_number(worksheet, row, col, number, cell));
      } else {
        Check(worksheet_write_string(worksheet, row, col, text.constData(), cell));
      }
    }
  }
}

}  // namespace

QString WithXlsxExtension(const QString& name) {
  return name.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)
             ? name
             : name + QStringLiteral(".xlsx");
}

void WriteOfferWorkbook(const QString& path, const std::vector<OfferSheet>& sheets) {
  // The library writes the workbook and its own scratch files into a folder of the export's own;
  // the finished file then replaces the target in one step, as every save of the program does (a
  // symbolic link keeps pointing to the new file, a file marked read-only is kept).
  const std::string tempFolder = QDir::tempPath().toStdString();
  QTemporaryDir scratch;
  if (!scratch.isValid())
    throw ExportError("Nie można utworzyć folderu w folderze plików tymczasowych " + tempFolder);
  const QByteArray folder = scratch.path().toUtf8();
  const QByteArray workbookPath = scratch.filePath(QStringLiteral("oferta.xlsx")).toUtf8();
  const CNumbers numbers;
  lxw_workbook_options options{};
  options.tmpdir = const_cast<char*>(folder.constData());
  errno = 0;
  lxw_workbook* workbook = workbook_new_opt(workbookPath.constData(), &options);
  if (!workbook) Check(LXW_ERROR_CREATING_XLSX_FILE, tempFolder);
  try {
    for (const OfferSheet& sheet : sheets) FillSheet(workbook, sheet);
  } catch (...) {
    workbook_close(workbook);
    throw;
  }
  // Closing writes the file: only its result says whether the workbook exists.
  errno = 0;
  Check(workbook_close(workbook), tempFolder);

  QFile written(QString::fromUtf8(workbookPath));
  QByteArray bytes;
  if (written.open(QIODevice::ReadOnly)) bytes = written.readAll();
  if (!written.isOpen() || bytes.size() != written.size()) {
    throw ExportError("Nie można odczytać skoroszytu zapisanego w folderze plików tymczasowych " +
                      tempFolder);
  }
  try {
    xml::WriteFileAtomically(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
  } catch (const xml::Error& error) {
    throw ExportError(error.what());
  }
}
