/*
 * Builds a PDF report with the Haru library, page by page. A CRaport holds the document, the
 * current page, font and size, and a page count. NewPage must come before any drawing: it adds an
 * A4 page, draws the header and footer and sets the size, and the outline calls also need a page
 * to point at. Row and cell texts go through PlaceRow or PlaceText, which shift, shrink, wrap or
 * cut each text to its place, and ShowLines records every shown text in placed_ with its page,
 * size and box. Bytes or SaveToFile serialise the result; SaveToFile then frees the document, so
 * nothing can be drawn on it afterwards.
 */
#include "report/craport.h"

#include <hpdf.h>
#include <iconv.h>

#include <QDate>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "engine/numtext.h"
#include "platform/message_box.h"
#include "xml/atomic_file.h"
#include "xml/xmldoc.h"

namespace {

// Standard-font names. kEncoding is the one encoding every font is taken in, so any text handed to
// ShowBytes must already be code page 1250.
const char* const kTimes = "Times-Roman";
const char* const kHelvetica = "Helvetica";
const char* const kHelveticaBold = "Helvetica-Bold";
const char* const kHelveticaBoldOblique = "Helvetica-BoldOblique";
const char* const kEncoding = "CP1250";

// Chart frames: 515 points wide, the vertical axis 35 points in from the left edge, the bars'
// zero line 40 points above the frame's bottom.
constexpr float kChartWidth = 515;
constexpr float kChartAxis = 35;
constexpr float kChartZero = 40;
// Height of a section band, points.
constexpr float kBandHeight = 16;
// Left edge of the header's logo.
constexpr float kLogoLeft = 450;

// Wrapped lines stand this many times their size apart.
constexpr float kLeading = 1.1f;
// Room kept between a text and the line of its cell, points.
constexpr float kCellPadding = 1;
// The ellipsis of code page 1250, which ends a cut text.
const char kEllipsis = '\x85';

// Cuts toward zero, so 3.9 gives 3 and -3.9 gives -3; grid and cell coordinates are snapped to
// whole points with it.
int Trunc(double value) {
  return static_cast<int>(value);
}

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
size_t SequenceLength(unsigned char c) {
  // Lead bytes F0–F7 start four-byte sequences, E0–EF three and C0–DF two; F8–FF, continuation
  // bytes and ASCII count as one byte.
  if (c >= 0xF0 && c < 0xF8) return 4;
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

const char* const CRaport::kBrandText = "Raport programu Vindargast";

// Converts one sequence per iconv call. If the converter cannot be opened, the UTF-8 bytes are
// returned unchanged and will print as code page 1250 characters.
std::string ToCp1250(const std::string& utf8) {
  iconv_t cd = iconv_open("CP1250", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return utf8;
  std::string out;
  out.reserve(utf8.size());
  size_t at = 0;
  while (at < utf8.size()) {
    // One character at a time, so that one the code page lacks costs only itself.
    const size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    // Four bytes are enough because SequenceLength never returns more than 4.
    char in[4];
    utf8.copy(in, length, at);
    char buffer[8];
    char* inPtr = in;
    size_t inLeft = length;
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
      // The null call resets the converter's shift state, so the character after an unconvertible
      // one starts clean; each failed character becomes a single '?'.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      out.push_back('?');
    } else {
      out.append(buffer, static_cast<size_t>(outPtr - buffer));
    }
    at += length;
  }
  iconv_close(cd);
  return out;
}

// If the document cannot be created, a message is shown and Document stays null; Release tolerates
// that, and Bytes then throws.
CRaport::CRaport(std::string logoFile) : logoFile_(std::move(logoFile)) {
  Document = HPDF_New(nullptr, nullptr);
  if (!Document) {
    platform::MessageBox(QStringLiteral("Nie można było wygenerować raportu !!!"),
                         QStringLiteral("Komunikat"), platform::Icon::Warning,
                         platform::Buttons::Ok);
    return;
  }
  HPDF_SetCompressionMode(Document, HPDF_COMP_NONE);
  // The outline titles are written through the UTF-8 encoder.
  HPDF_UseUTFEncodings(Document);
}

CRaport::~CRaport() {
  Release();
}

// Frees the document and nulls every handle, so the destructor's call after SaveToFile has nothing
// left to free.
void CRaport::Release() {
  if (Document) HPDF_Free(Document);
  Document = nullptr;
  Page = OutlineRoot = ChapterOutline = Font = logo_ = nullptr;
  ChapterDestination = nullptr;
}

// Saves into the library's memory stream, rewinds it, and reads exactly the stream's size into the
// string. Any failure, or a missing document, becomes a ReportSaveError.
std::string CRaport::Bytes() {
  const char* const failure = "Nie można było wygenerować raportu !!!";
  if (!Document || HPDF_SaveToStream(Document) != HPDF_OK) throw ReportSaveError(failure);
  HPDF_ResetStream(Document);
  std::string bytes(HPDF_GetStreamSize(Document), '\0');
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
  const HPDF_STATUS read =
      HPDF_ReadFromStream(Document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  // The whole stream read ends on its end-of-stream status.
  if ((read != HPDF_OK && read != HPDF_STREAM_EOF) || size != bytes.size())
    throw ReportSaveError(failure);
  return bytes;
}

// The document is released whether serialising succeeds or throws. Errors from the atomic write
// are turned into ReportSaveError, so callers catch a single type.
void CRaport::SaveToFile(const std::string& fileName) {
  std::string bytes;
  try {
    bytes = Bytes();
  } catch (...) {
    Release();
    throw;
  }
  Release();
  try {
    xml::WriteFileAtomically(fileName, bytes);
  } catch (const xml::Error& error) {
    throw ReportSaveError(error.what());
  }
}

// The root is opened so its chapters show at once. It must exist before AddChapterOutline, because
// chapters are created as its children.
void CRaport::CreateOutlineRoot(const std::string& text) {
  OutlineRoot =
      HPDF_CreateOutline(Document, nullptr, text.c_str(), HPDF_GetEncoder(Document, "UTF-8"));
  HPDF_Outline_SetOpened(OutlineRoot, HPDF_TRUE);
}

// The chapter entry jumps to the top-left corner of the current page at zoom 1, so a page must
// already have been added.
void CRaport::AddChapterOutline(const std::string& text) {
  ChapterOutline =
      HPDF_CreateOutline(Document, OutlineRoot, text.c_str(), HPDF_GetEncoder(Document, "UTF-8"));
  ChapterDestination = HPDF_Page_CreateDestination(Page);
  HPDF_Destination_SetXYZ(ChapterDestination, 0, HPDF_Page_GetHeight(Page), 1);
  HPDF_Outline_SetDestination(ChapterOutline, ChapterDestination);
}

// Font is reset to Times on each page, so the header is always drawn in Times. PageCount is raised
// before the footer, which makes the first page read "Strona 1". A footer band 800 below the top
// lands about 42 points above the bottom of an A4 page.
void CRaport::NewPage() {
  Font = HPDF_GetFont(Document, kTimes, kEncoding);
  HPDF_SetPageMode(Document, HPDF_PAGE_MODE_USE_OUTLINE);
  Page = HPDF_AddPage(Document);
  HPDF_Page_SetSize(Page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
  PageHeight = HPDF_Page_GetHeight(Page);
  PageWidth = HPDF_Page_GetWidth(Page);
  DrawPageHeader();
  SetSize(12);
  ++PageCount;
  DrawPageFooter(800);
}

// Loaded at most once per document. logoTried_ keeps a failed load from being repeated, and a null
// logo_ means the header leaves the logo out.
CRaport::Handle CRaport::Logo() {
  if (!logoTried_) {
    logoTried_ = true;
    logo_ = HPDF_LoadJpegImageFromFile(Document, logoFile_.c_str());
    // A logo the library cannot read leaves an error pending that would make every later call
    // and the save fail: the report goes on without the logo.
    if (!logo_) HPDF_ResetError(Document);
  }
  return logo_;
}

// Three lines sit 20, 40 and 60 points below the top. The contact line is filled blue, and the
// fill is set back to black afterwards so later text is black.
void CRaport::DrawPageHeader() {
  SetSize(11);
  // The lines beside the logo end before it.
  const float right = PageWidth - LeftMargin;
  const float beforeLogo = kLogoLeft - WidthAt(" ", 11);
  PlaceText("Nazwa projektu: " + ProjectName, RowPlace(LeftMargin, right, PageHeight - 20, 20));
  PlaceText("Projektant/instalator: " + Designer, RowPlace(LeftMargin, right, PageHeight - 40, 20));
  PlaceText("Lokalizacja instalacji: " + Location,
            RowPlace(LeftMargin, beforeLogo, PageHeight - 60, 20));
  SetSize(9);
  HPDF_Page_SetLineWidth(Page, 0);
  HPDF_Page_SetRGBFill(Page, 0, 0, 1);
  WriteUnderlinedText(LeftMargin, 773, WebPage + ", " + Email + " " + Phone);
  if (Handle logo = Logo()) HPDF_Page_DrawImage(Page, logo, kLogoLeft, 762, 100, 32);
  HPDF_Page_SetRGBFill(Page, 0, 0, 0);
  SetSize(10);
}

// fontSize_ mirrors the page's size, and ShowLines and PlaceRow restore and measure from it.
void CRaport::SetSize(float size) {
  HPDF_Page_SetFontAndSize(Page, Font, size);
  fontSize_ = size;
}

// The rule sits 15 points below y and runs PageWidth − 80 points from x.
void CRaport::WriteUnderlinedText(float x, float y, const std::string& text) {
  // Between the rule below it and the location line above, and clear of the logo.
  PlaceText(text, RowPlace(x, kLogoLeft - WidthAt(" ", fontSize_), y - 10, 15));
  StrokeLine(x, y - 15, x + PageWidth - 80, y - 15);
}

// A "C" system locale, as from an unset environment, falls back to the Polish short date format.
std::string PrintDateText(const QLocale& system, const QDate& date) {
  const QLocale locale =
      system.language() == QLocale::C ? QLocale(QLocale::Polish, QLocale::Poland) : system;
  return "Data wydruku: " + locale.toString(date, QLocale::ShortFormat).toStdString();
}

// The brand text is centred 15 points below the band line and measured at the size already set.
// The date and page number are drawn at size 8, which stays in effect when the footer returns.
void CRaport::DrawPageFooter(float bandDistance) {
  const std::string dateText = PrintDateText(QLocale::system(), QDate::currentDate());
  TextWidth = MeasureText(kBrandText);
  ShowText((PageWidth - TextWidth) * 0.5f, PageHeight - bandDistance - 15, kBrandText);
  StrokeLine(LeftMargin, PageHeight - bandDistance, PageWidth - LeftMargin,
             PageHeight - bandDistance);
  SetSize(8);
  ShowText(LeftMargin, PageHeight - bandDistance - 14, dateText);
  ShowText(PageWidth - 2 * LeftMargin, PageHeight - bandDistance - 14,
           "Strona " + std::to_string(PageCount));
}

// Centred 100 points below the page top; MeasureText uses the bold-oblique font that has just been
// set.
void CRaport::DrawChapterTitle(const std::string& text) {
  SelectFont(kHelveticaBoldOblique, 10);
  TextWidth = MeasureText(text);
  ShowText((PageWidth - TextWidth) * 0.5f, PageHeight - 100, text);
}

// Every write method calls this first, so none depends on the font or size a previous call left
// behind.
void CRaport::SelectFont(const char* name, float size) {
  Font = HPDF_GetFont(Document, name, kEncoding);
  HPDF_Page_SetFontAndSize(Page, Font, size);
  fontSize_ = size;
}

void CRaport::ShowText(float x, float y, const std::string& text) {
  ShowBytes(x, y, ToCp1250(text));
}

// Expects code page 1250 bytes; each call opens and closes its own text object.
void CRaport::ShowBytes(float x, float y, const std::string& cp1250) {
  HPDF_Page_BeginText(Page);
  HPDF_Page_MoveTextPos(Page, x, y);
  HPDF_Page_ShowText(Page, cp1250.c_str());
  HPDF_Page_EndText(Page);
}

// Measures with Font at any size without changing the page's size. The library reports widths in
// thousandths of the size, so a width of 500 at size 10 is 5 points.
float CRaport::WidthAt(const std::string& cp1250, float size) const {
  if (cp1250.empty()) return 0;
  const HPDF_TextWidth width =
      HPDF_Font_TextWidth(Font, reinterpret_cast<const HPDF_BYTE*>(cp1250.data()),
                          static_cast<HPDF_UINT>(cp1250.size()));
  return static_cast<float>(width.width) * size / 1000;
}

// The box runs from 0.3 pitch below the baseline to 0.7 above it; for baseline 700 and pitch 20
// that gives 694 to 714.
CRaport::Place CRaport::RowPlace(float left, float right, float baseline, float pitch) const {
  return {left, right, baseline, baseline - 0.3f * pitch, baseline + 0.7f * pitch};
}

namespace {

// Widths of the 256 code page 1250 characters of a font, 1/1000 of its size; a text's width is
// the sum of its characters' (the standard fonts are written without kerning).
struct CharWidths {
  explicit CharWidths(HPDF_Font font) {
    // Byte 0 keeps width 0.
    for (int c = 1; c < 256; ++c) {
      const HPDF_BYTE byte = static_cast<HPDF_BYTE>(c);
      width[c] = static_cast<float>(HPDF_Font_TextWidth(font, &byte, 1).width);
    }
  }
  float width[256] = {};
};

// The longest prefix of text[from, to) that is at most room wide, and at least one character.
size_t FittingEnd(const CharWidths& widths, const std::string& text, size_t from, size_t to,
                  float room, float size) {
  float sum = 0;
  size_t end = from;
  while (end < to) {
    sum += widths.width[static_cast<unsigned char>(text[end])] * size / 1000;
    // The first character is always taken, even if it is wider than room, so wrapping always
    // advances.
    if (sum > room && end > from) break;
    ++end;
  }
  return end;
}

// Greedy lines of at most room width: broken after a blank (dropped), a "-" or a "/", or
// else between characters; stops once more than `most` lines are made.
std::vector<std::string> WrapLines(const CharWidths& widths, const std::string& text, float room,
                                   float size, size_t most) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Allowing `most` + 1 lines lets callers tell that the text does not fit in `most`.
  while (at < text.size() && lines.size() <= most) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at == text.size()) break;
    size_t end = FittingEnd(widths, text, at, text.size(), room, size);
    size_t next = end;
    // A break that lands on a blank drops that blank. Otherwise the loop looks back for a blank,
    // "-" or "/", never to the line's first character. For "ab-cd" when "ab-c" fits, the lines are
    // "ab-" and "cd".
    if (end < text.size()) {
      if (text[end] == ' ') {
        next = end + 1;
      } else {
        for (size_t k = end; k > at + 1; --k) {
          const char c = text[k - 1];
          if (c == ' ' || c == '-' || c == '/') {
            end = c == ' ' ? k - 1 : k;
            next = k;
            break;
          }
        }
      }
    }
    std::string line = text.substr(at, end - at);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
    at = next;
  }
  return lines;
}

// The text cut to room width with the ellipsis at its end.
std::string CutWithEllipsis(const CharWidths& widths, std::string text, float room, float size) {
  const float ellipsis = widths.width[static_cast<unsigned char>(kEllipsis)] * size / 1000;
  size_t end = 0;
  float sum = 0;
  while (end < text.size()) {
    const float next = sum + widths.width[static_cast<unsigned char>(text[end])] * size / 1000;
    if (next + ellipsis > room) break;
    sum = next;
    ++end;
  }
  text.resize(end);
  text.erase(text.find_last_not_of(' ') + 1);
  return text + kEllipsis;
}

// Code page 1250 bytes the report printed back in UTF-8.
std::string FromCp1250(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP1250");
  if (cd == reinterpret_cast<iconv_t>(-1)) return bytes;
  std::string out(bytes.size() * 3, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

// The size is switched only for these lines and then restored to fontSize_. Lines stand kLeading ×
// size apart, which is 9.9 points at size 9. The record keeps the text back in UTF-8, the ink box
// from the last baseline plus descent (negative) up to the first baseline plus ascent, and the
// place given.
void CRaport::ShowLines(const std::vector<std::string>& lines, float x, float firstBaseline,
                        float size, const Place& place) {
  if (size != fontSize_) HPDF_Page_SetFontAndSize(Page, Font, size);
  const float ascent = HPDF_Font_GetAscent(Font) * size / 1000;
  const float descent = HPDF_Font_GetDescent(Font) * size / 1000;
  float widest = 0;
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    ShowBytes(x, firstBaseline - i * kLeading * size, lines[i]);
    widest = std::max(widest, WidthAt(lines[i], size));
    joined += (i ? " " : "") + lines[i];
  }
  if (size != fontSize_) HPDF_Page_SetFontAndSize(Page, Font, fontSize_);
  const float lastBaseline = firstBaseline - (lines.size() - 1) * kLeading * size;
  placed_.push_back({PageCount, FromCp1250(joined), size, x, x + widest, lastBaseline + descent,
                     firstBaseline + ascent, place.left, place.right, place.bottom, place.top});
}

void CRaport::PlaceRow(const std::vector<RowText>& texts, const Place& line) {
  const float size = fontSize_;
  const size_t n = texts.size();
  std::vector<std::string> bytes(n);
  std::vector<float> width(n);
  // Own places run from each text's x to the next text's x less one blank; the last one runs to
  // line.right. With texts at 30, 230 and 310, the first owns 30 up to 230 minus a blank.
  std::vector<Place> own(n);  // each text's place when none moves: up to the next one
  const float gap = WidthAt(" ", size);
  bool fits = true;
  for (size_t i = 0; i < n; ++i) {
    bytes[i] = ToCp1250(texts[i].text);
    width[i] = WidthAt(bytes[i], size);
    own[i] = line;
    own[i].left = texts[i].x;
    own[i].right = i + 1 < n ? texts[i + 1].x - gap : line.right;
    if (texts[i].x + width[i] > own[i].right) fits = false;
  }
  const auto showOne = [&](size_t i, float x, float textSize, const Place& place) {
    ShowLines({bytes[i]}, x, line.baseline, textSize, place);
  };
  if (fits) {
    for (size_t i = 0; i < n; ++i) showOne(i, texts[i].x, size, own[i]);
    return;
  }

  // Shift, then shrink the texts too wide for their own places, the later texts of the line
  // pushed right as far as the line allows.
  std::vector<float> sizes(n, size);
  std::vector<float> at(n);
  // Each text starts at its x, or one blank after the previous text if that is later. The layout
  // succeeds when the last text ends within line.right.
  const auto layOut = [&]() {
    float next = line.left;
    for (size_t i = 0; i < n; ++i) {
      at[i] = std::max(texts[i].x, next);
      next = at[i] + WidthAt(bytes[i], sizes[i]) + WidthAt(" ", sizes[i]);
    }
    return at[n - 1] + WidthAt(bytes[n - 1], sizes[n - 1]) <= line.right;
  };
  std::vector<bool> tooWide(n);
  for (size_t i = 0; i < n; ++i) tooWide[i] = texts[i].x + width[i] > own[i].right;
  // Only the texts too wide for their own places shrink, in steps of 0.25 down to kLeastFontSize.
  // The first pass, at the full size, only shifts the texts.
  for (float smaller = size; smaller >= kLeastFontSize; smaller -= 0.25f) {
    for (size_t i = 0; i < n; ++i)
      if (tooWide[i]) sizes[i] = smaller;
    if (layOut()) {
      for (size_t i = 0; i < n; ++i) {
        Place shifted = own[i];
        // A shifted text may have moved past its own place, so its recorded place reaches to the
        // end of the line.
        shifted.right = line.right;
        showOne(i, at[i], sizes[i], shifted);
      }
      return;
    }
  }

  // The texts that fit stay; each other one wraps in its own place, at the largest size whose
  // lines its height holds, and the last line it holds is cut.
  const CharWidths widths(Font);
  // Ascent and descent per unit of size, scaled by each size tried below.
  const float ascent = HPDF_Font_GetAscent(Font) / 1000.0f;
  const float descent = HPDF_Font_GetDescent(Font) / 1000.0f;
  for (size_t i = 0; i < n; ++i) {
    if (!tooWide[i]) {
      showOne(i, texts[i].x, size, own[i]);
      continue;
    }
    const Place& place = own[i];
    const float room = place.right - place.left;
    const float height = place.top - place.bottom;
    // The first line needs (ascent − descent) × s and each further line kLeading × s. If ascent −
    // descent were 0.9 with height 20 and s = 9: spare 11.9, 11.9 / 9.9 = 1, so 2 lines. The
    // result is never below 1.
    const auto capacity = [&](float s) {
      const float spare = height - (ascent - descent) * s;
      return spare < 0 ? size_t{1} : static_cast<size_t>(spare / (kLeading * s)) + 1;
    };
    float s = size;
    std::vector<std::string> lines;
    // Takes the first size whose wrapped lines are no more than the capacity and each fit room; a
    // single character wider than room fails the test.
    for (; s >= kLeastFontSize; s -= 0.25f) {
      lines = WrapLines(widths, bytes[i], room, s, capacity(s));
      if (lines.size() <= capacity(s) &&
          std::all_of(lines.begin(), lines.end(),
                      [&](const std::string& l) { return WidthAt(l, s) <= room; }))
        break;
    }
    // No size fits, so wrapping stops at `most` − 1 lines. When WrapLines returns `most` lines,
    // text remains: the kept lines are found in order in the original, and the rest goes, cut,
    // into the last line. With `most` = 1 the whole text is cut into one line.
    if (s < kLeastFontSize) {
      s = kLeastFontSize;
      const size_t most = capacity(s);
      lines = WrapLines(widths, bytes[i], room, s, most - 1);
      if (lines.size() >= most) {
        // The last line it holds takes the rest of the text, cut: the kept lines are the text's
        // pieces in order.
        lines.resize(most - 1);
        size_t from = 0;
        for (const std::string& kept : lines) from = bytes[i].find(kept, from) + kept.size();
        std::string rest = bytes[i].substr(from);
        rest.erase(0, rest.find_first_not_of(' '));
        lines.push_back(CutWithEllipsis(widths, rest, room, s));
      }
    }
    // A single line keeps the row's baseline; several lines are centred vertically in the place.
    float first = line.baseline;
    if (lines.size() > 1) {
      const float block = (lines.size() - 1) * kLeading * s + (ascent - descent) * s;
      first = place.top - (height - block) / 2 - ascent * s;
    }
    ShowLines(lines, place.left, first, s, place);
  }
}

// Uses the page's current font and size, unlike WidthAt.
float CRaport::MeasureText(const std::string& text) {
  return HPDF_Page_TextWidth(Page, ToCp1250(text).c_str());
}

void CRaport::StrokeLine(float x1, float y1, float x2, float y2) {
  HPDF_Page_MoveTo(Page, x1, y1);
  HPDF_Page_LineTo(Page, x2, y2);
  HPDF_Page_Stroke(Page);
}

void CRaport::WriteText(float y, float x, const std::string& text) {
  WriteTextRow(y, {{x, text}});
}

void CRaport::WriteTextRow(float y, const std::vector<RowText>& texts, float right, float pitch) {
  SelectFont(kHelvetica, 9);
  WriteRow(y, texts, right, pitch);
}

// y counts down from the page top, and x is relative to the left margin plus TextInset. A right of
// 0 or less means the right margin. TextInset keeps whatever WriteTextColumn last set, for every
// later row and cell.
void CRaport::WriteRow(float y, std::vector<RowText> texts, float right, float pitch) {
  const float left = LeftMargin + TextInset;
  for (RowText& text : texts) text.x += left;
  PlaceRow(texts,
           RowPlace(left, right > 0 ? right : PageWidth - LeftMargin, PageHeight - y, pitch));
}

void CRaport::WriteParameterRow(float y, const std::string& label, const std::string& value,
                                const std::string& unit) {
  SelectFont(kHelvetica, 9);
  // Label, value and unit start at 0, 230 and 310 with a 15-point pitch.
  WriteRow(y, {{0, label}, {230, value}, {310, unit}}, 0, 15);
}

void CRaport::WriteEmissionRow(float y, const std::string& label, const std::string& value,
                               const std::string& unit) {
  SelectFont(kHelvetica, 10);
  WriteRow(y, {{100, label}, {230, value}, {310, unit}}, 0, 12);
}

void CRaport::WriteCostTriple(float y, float x, float width, const std::string& name,
                              const std::string& amount, const std::string& unit) {
  SelectFont(kHelvetica, 10);
  // The row ends one blank before the end of the column width given and never past the right
  // margin; the amount starts 30 points after the name and the unit 75.
  const float right = LeftMargin + TextInset + x + width - WidthAt(" ", 10);
  WriteRow(y, {{x, name}, {x + 30, amount}, {x + 75, unit}},
           std::min(right, PageWidth - LeftMargin), 15);
}

void CRaport::WriteCell(float y, float x, const std::string& text) {
  SelectFont(kHelvetica, 9);
  PlaceCell(PageHeight - y, x, text);
}

void CRaport::PlaceCell(float baseline, float x, const std::string& text) {
  // The cell runs from its x plus the inset to the column's right edge less the padding, with
  // RowHeight as its pitch.
  PlaceText(text, RowPlace(LeftMargin + TextInset + x, LeftMargin + x + ColumnWidth - kCellPadding,
                           baseline, RowHeight));
}

// Rows step down RowHeight from y, each baseline truncated to a whole point.
void CRaport::WriteNumberColumn(float y, float x, int count, const float* values) {
  SelectFont(kHelvetica, 9);
  for (int i = 0; i < count; ++i)
    PlaceCell(Trunc(PageHeight - y - i * RowHeight), x, GeneralText(values[i], 5, 0));
}

void CRaport::WriteTextColumn(float y, float x, int count, const std::string* texts) {
  SelectFont(kHelvetica, 9);
  TextInset = 2;
  for (int i = 0; i < count; ++i) PlaceCell(Trunc(PageHeight - y - i * RowHeight), x, texts[i]);
}

void CRaport::WriteBoxedRow(float y, const std::string& label, const std::string& value) {
  SelectFont(kHelvetica, 10);
  // A 2 × 1 grid whose top is PageHeight − y; each text's baseline stands 3 points above the row
  // bottom.
  DrawGrid(2, 1, Trunc(PageHeight - y));
  const int bottom = Trunc(PageHeight - y - RowHeight);
  const auto cell = [&](int column) {
    const float left = LeftMargin + column * ColumnWidth;
    // Wrapped lines keep half the padding from the lines above and below.
    return Place{left + TextInset, left + ColumnWidth - kCellPadding, float(bottom + 3),
                 bottom + kCellPadding / 2, bottom + RowHeight - kCellPadding / 2};
  };
  PlaceText(label, cell(0));
  PlaceText(value, cell(1));
}

// Vertical lines stand at each column boundary; after the loop right holds the last one, so the
// horizontals span the grid. With 2 columns, ColumnWidth 100 and LeftMargin 40, they stand at 40,
// 140 and 240.
void CRaport::DrawGrid(int columns, int rows, int top) {
  int right = Trunc(LeftMargin);
  for (int i = 0; i <= columns; ++i) {
    right = Trunc(i * ColumnWidth + LeftMargin);
    StrokeLine(right, top, right, top - rows * RowHeight);
  }
  for (int i = 0; i <= rows; ++i) {
    const int y = top - i * RowHeight;
    StrokeLine(LeftMargin, y, right, y);
  }
}

// A grey band with a black border between the margins, its bottom edge y below the top. It leaves
// the fill grey, so the caller must set the fill colour again.
void CRaport::DrawSectionBand(float x, float y) {
  HPDF_Page_SetLineWidth(Page, 0.5);
  HPDF_Page_SetRGBStroke(Page, 0, 0, 0);
  HPDF_Page_SetRGBFill(Page, 0.7f, 0.7f, 0.7f);
  HPDF_Page_Rectangle(Page, x, PageHeight - y, PageWidth - 2 * LeftMargin, kBandHeight);
  HPDF_Page_FillStroke(Page);
}

void CRaport::DrawSectionHeading(float x, float y, const std::string& text) {
  SelectFont(kHelveticaBold, 10);
  DrawSectionBand(x, y);
  HPDF_Page_SetRGBFill(Page, 0, 0, 0);
  const float bottom = PageHeight - y;
  // The heading's baseline sits 4 points above the band's bottom, and its place is the band
  // itself.
  PlaceText(text, {x + LeftMargin, x + PageWidth - 2 * LeftMargin - kCellPadding, bottom + 4,
                   bottom, bottom + kBandHeight});
}

// Cells 50 × 40 points run from the left margin with a light grey fill. The first cell's text
// starts 15 points below the top, the others 5.
void CRaport::DrawHeaderCells(int count, float y, const std::string* texts) {
  SelectFont(kHelvetica, 8);
  const float top = PageHeight - y;
  const float bottom = top - 40;
  for (int i = 0; i < count; ++i) {
    const float left = LeftMargin + 50 * i;
    HPDF_Page_SetRGBStroke(Page, 0, 0, 0);
    HPDF_Page_SetRGBFill(Page, 0.9f, 0.9f, 0.9f);
    HPDF_Page_Rectangle(Page, left, bottom, 50, 40);
    HPDF_Page_FillStroke(Page);
    HPDF_Page_SetRGBFill(Page, 0, 0, 0);
    // The library lays a text out in a box only inside a text object.
    HPDF_Page_BeginText(Page);
    HPDF_Page_TextRect(Page, left, i == 0 ? top - 15 : top - 5, left + 50, bottom,
                       ToCp1250(texts[i]).c_str(), HPDF_TALIGN_CENTER, nullptr);
    HPDF_Page_EndText(Page);
  }
}

// Unlike the text methods, y is the frame's bottom counted up from the page bottom. The vertical
// axis runs from the zero line to the frame top.
void CRaport::DrawChartFrame(float x, float y, float height) {
  HPDF_Page_SetLineWidth(Page, 1);
  HPDF_Page_MoveTo(Page, x, y);
  HPDF_Page_LineTo(Page, x + kChartWidth, y);
  HPDF_Page_LineTo(Page, x + kChartWidth, y + height);
  HPDF_Page_LineTo(Page, x, y + height);
  HPDF_Page_LineTo(Page, x, y);
  HPDF_Page_MoveTo(Page, x + kChartAxis, y + kChartZero);
  HPDF_Page_LineTo(Page, x + kChartAxis, y + height);
  HPDF_Page_Stroke(Page);
}

void CRaport::DrawChartGridLine(float x, float y) {
  HPDF_Page_SetLineWidth(Page, 0.2f);
  StrokeLine(x + kChartAxis, y, x + kChartWidth, y);
}

void CRaport::DrawGainChartGrid(float x, float y) {
  DrawChartFrame(LeftMargin + x, y, 240);
  // Eleven lines every 20 points from the zero line, at 40 to 240, so the last one lies on the
  // frame top.
  for (int k = 0; k <= 10; ++k) DrawChartGridLine(LeftMargin + x, y + 40 + 20 * k);
}

void CRaport::DrawCoverageChartGrid(float x, float y) {
  DrawChartFrame(LeftMargin + x, y, 245);
  // The frame is 245 high, so the top grid line stands 5 points below it.
  for (int k = 0; k <= 10; ++k) DrawChartGridLine(LeftMargin + x, y + 40 + 20 * k);
}

void CRaport::DrawEfficiencyChartGrid(float x, float y) {
  DrawChartFrame(LeftMargin + x, y, 140);
  // Ten lines every 10 points from 40 to 130 inside a frame 140 high.
  for (int k = 0; k < 10; ++k) DrawChartGridLine(LeftMargin + x, y + 40 + 10 * k);
}

void CRaport::WriteChartLabel(float x, float y, const std::string& text) {
  SelectFont(kHelvetica, 8);
  HPDF_Page_SetRGBFill(Page, 0, 0, 0);
  // Labels sit 5 points in and 2 points below y.
  ShowText(x + LeftMargin + 5, y - 2, text);
}

void CRaport::WriteChartTitle(float x, float y, const std::string& text) {
  SelectFont(kHelvetica, 9);
  HPDF_Page_SetRGBFill(Page, 0, 0, 0);
  ShowText(x + LeftMargin + 5, y, text);
}

// A bar 10 points wide rises `height` from the zero line, offset from the axis by style.offset and
// filled in the style's colour.
void CRaport::DrawBar(const BarStyle& style, float x, float y, float height) {
  HPDF_Page_SetLineWidth(Page, 0.5);
  HPDF_Page_SetRGBStroke(Page, 0, 0, 0);
  HPDF_Page_SetRGBFill(Page, style.red, style.green, style.blue);
  HPDF_Page_Rectangle(Page, x + LeftMargin + kChartAxis + style.offset, y + kChartZero, 10, height);
  HPDF_Page_FillStroke(Page);
}
