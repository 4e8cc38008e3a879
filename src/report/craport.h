// The drawing layer of the PDF report: one libharu document per report, A4 pages with the
// repeated header and footer, outline entries per chapter page, and the text, table and chart
// operations the chapters compose their pages from. No other file calls the PDF library.
//
// Texts come in as UTF-8 and are printed in code page 1250 with the four standard fonts; the
// outline titles go through the library's UTF-8 encoder so that viewers show Polish letters.
// Positions of text and table operations are y from the top edge of the page; chart operations
// take plain page coordinates from the bottom edge. Units are PDF points.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A report that could not be turned into a file; what() is the Polish message for the user.
// The library's handle types, opaque outside the page writer's source file.
struct _HPDF_Doc_Rec;
struct _HPDF_Dict_Rec;
struct _HPDF_Array_Rec;

class QDate;
class QLocale;

// "Data wydruku: " and the date in the system's short format. Without a system locale (the C
// locale, whose short format spells the month in English) the Polish short format is used, so
// that the footer of a Polish report never shows "Dec".
std::string PrintDateText(const QLocale& system, const QDate& date);

class ReportSaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CRaport {
 public:
  // logoFile: the JPEG printed in every page's header; a logo that cannot be read leaves the
  // header without it. When the document cannot be created the object says so in a message box
  // and holds no document (HasDocument() is false).
  explicit CRaport(std::string logoFile);
  ~CRaport();
  CRaport(const CRaport&) = delete;
  CRaport& operator=(const CRaport&) = delete;

  bool HasDocument() const { return Document != nullptr; }

  // The whole document as PDF bytes; throws ReportSaveError when the library cannot write it.
  std::string Bytes();
  // Writes the document whole to fileName (a temporary file in the same folder, renamed over the
  // target when complete) and releases it; throws ReportSaveError with the Polish message when
  // that fails, leaving an earlier file of that name as it was. The document is released on
  // either path; no other operation may follow.
  void SaveToFile(const std::string& fileName);

  void CreateOutlineRoot(const std::string& text);
  void AddChapterOutline(const std::string& text);

  void NewPage();
  void DrawChapterTitle(const std::string& text);

  // Text and table operations; y from the top edge, x added to LeftMargin + TextInset.
  //
  // Every text goes into a place: from where it starts to the next text of its line, the line of
  // its cell or the right margin, and between the lines above and below it. A text too wide for
  // its place first pushes the texts after it to the right while the line has room (shift), then
  // shrinks down to kLeastFontSize, then wraps onto the lines its place has height for, and what
  // still does not fit is cut with "…". A text that fits stands exactly where it is put.
  void WriteText(float y, float x, const std::string& text);
  // The texts of one line, each at its x, the last one's place ending at `right` (a page x;
  // the right margin unless given). `pitch` is the distance to the lines above and below.
  struct RowText {
    float x;
    std::string text;
  };
  void WriteTextRow(float y, const std::vector<RowText>& texts, float right = 0, float pitch = 15);
  void WriteParameterRow(float y, const std::string& label, const std::string& value,
                         const std::string& unit);
  void WriteEmissionRow(float y, const std::string& label, const std::string& value,
                        const std::string& unit);
  // The triple's place is `width` points wide from x.
  void WriteCostTriple(float y, float x, float width, const std::string& name,
                       const std::string& amount, const std::string& unit);
  void WriteNumberColumn(float y, float x, int count, const float* values);
  void WriteTextColumn(float y, float x, int count, const std::string* texts);
  // One text in a grid cell ColumnWidth wide whose left line is x from the margin (Helvetica 9).
  void WriteCell(float y, float x, const std::string& text);
  void WriteBoxedRow(float y, const std::string& label, const std::string& value);
  // top is a page coordinate (from the bottom edge).
  void DrawGrid(int columns, int rows, int top);
  void DrawSectionBand(float x, float y);
  void DrawSectionHeading(float x, float y, const std::string& text);
  void DrawHeaderCells(int count, float y, const std::string* texts);

  // Chart operations; page coordinates from the bottom edge, x without the margin.
  void DrawGainChartGrid(float x, float y);
  void DrawCoverageChartGrid(float x, float y);
  void DrawEfficiencyChartGrid(float x, float y);
  void WriteChartLabel(float x, float y, const std::string& text);
  void WriteChartTitle(float x, float y, const std::string& text);
  // Bars 10 points wide standing on the chart's zero line, outlined in black.
  void DrawCoverageBar(float x, float y, float h) { DrawBar({0.6f, 0, 1, 7}, x, y, h); }
  void DrawHotWaterBar(float x, float y, float h) { DrawBar({0, 0, 1, 7}, x, y, h); }
  void DrawHeatingBar(float x, float y, float h) { DrawBar({0, 0.6f, 0, 17}, x, y, h); }
  void DrawPoolBar(float x, float y, float h) { DrawBar({1, 0, 0, 17}, x, y, h); }
  void DrawCollectorEfficiencyBar(float x, float y, float h) { DrawBar({1, 1, 0, 7}, x, y, h); }
  void DrawInstallationEfficiencyBar(float x, float y, float h) {
    DrawBar({0.8f, 0, 0, 17}, x, y, h);
  }

  // The six header texts every page repeats.
  std::string ProjectName;
  std::string Designer;
  std::string WebPage;
  std::string Email;
  std::string Phone;
  std::string Location;

  float LeftMargin = 40.0f;  // also the right margin
  int PageCount = 0;
  float TextWidth = 0;
  float PageHeight = 0;
  float PageWidth = 0;
  int ColumnWidth = 129;
  int RowHeight = 14;
  int TextInset = 5;

  // The footer's centred brand text.
  static const char* const kBrandText;
  // The least size a text shrinks to before it wraps or is cut, points: the fine print of a
  // printed form that still reads on paper.
  static constexpr float kLeastFontSize = 6;

  // Where a text was printed and the place it was given, page coordinates; for tests.
  struct PlacedText {
    int page;
    std::string text;  // UTF-8, as printed (a cut text ends with "…"), lines joined by " "
    float size;
    float left, right, bottom, top;                      // the printed lines' box
    float placeLeft, placeRight, placeBottom, placeTop;  // the place
  };
  const std::vector<PlacedText>& Placed() const { return placed_; }

 private:
  using Doc = _HPDF_Doc_Rec*;
  using Handle = _HPDF_Dict_Rec*;

  void DrawPageHeader();
  void DrawPageFooter(float bandDistance);
  void WriteUnderlinedText(float x, float y, const std::string& text);
  void SelectFont(const char* name, float size);
  // Size of the current font; later texts and the places they measure take it.
  void SetSize(float size);
  // A line of texts at the current font, x added to LeftMargin + TextInset, `right` a page x
  // (0: the right margin).
  void WriteRow(float y, std::vector<RowText> texts, float right, float pitch);
  // A text in the grid cell ColumnWidth wide whose left line is x from the margin.
  void PlaceCell(float baseline, float x, const std::string& text);
  // One text in its own text object, left end of its baseline at (x, y) in page coordinates.
  void ShowText(float x, float y, const std::string& text);
  void ShowBytes(float x, float y, const std::string& cp1250);
  float MeasureText(const std::string& text);

  // A place for a text: page x from left to right, the baseline of a text of one line, and the
  // height from bottom to top that lines may take.
  struct Place {
    float left, right, baseline, bottom, top;
  };
  // A row's place from baseline and pitch: 30 % of the pitch below the baseline, 70 % above.
  Place RowPlace(float left, float right, float baseline, float pitch) const;
  // The texts of one line in the current font and size, each in its place up to the next one's
  // left end (the last one up to its place's right edge): shifted, shrunk, wrapped or cut.
  void PlaceRow(const std::vector<RowText>& texts, const Place& line);
  // One text into its place at the current font: shrunk, wrapped, cut.
  void PlaceText(const std::string& text, const Place& place) {
    PlaceRow({{place.left, text}}, place);
  }
  // Text widths in the current font at a size, of code page 1250 bytes.
  float WidthAt(const std::string& cp1250, float size) const;
  void ShowLines(const std::vector<std::string>& lines, float x, float firstBaseline, float size,
                 const Place& place);
  void StrokeLine(float x1, float y1, float x2, float y2);
  void DrawChartFrame(float x, float y, float height);
  void DrawChartGridLine(float x, float y);
  // Fill colour (RGB, 0 to 1) and distance of the bar from the chart's axis.
  struct BarStyle {
    float red, green, blue, offset;
  };
  void DrawBar(const BarStyle& style, float x, float y, float height);
  Handle Logo();
  void Release();

  Doc Document = nullptr;
  Handle Page = nullptr;
  Handle OutlineRoot = nullptr;
  Handle ChapterOutline = nullptr;
  _HPDF_Array_Rec* ChapterDestination = nullptr;
  Handle Font = nullptr;

  float fontSize_ = 0;  // the size the last text operation selected
  std::vector<PlacedText> placed_;
  std::string logoFile_;
  Handle logo_ = nullptr;
  bool logoTried_ = false;
};

// UTF-8 text in code page 1250; a character that page lacks becomes "?".
std::string ToCp1250(const std::string& utf8);
