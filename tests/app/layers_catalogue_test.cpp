// The catalogue records are the catalogue module's (engine/catalogue_edit.h) and its acts': an
// editor keeps only its fields, its list and its messages. No file of the editors' folder reads,
// holds or writes a catalogue document or a row buffer, or loads a catalogue table; and the
// producers' editor reaches the device editors only through the notice, naming none of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "source_text.h"

namespace {

const std::filesystem::path kSources(VINDARGAST_SOURCE);

struct Rule {
  const char* what;
  const char* pattern;
};

const Rule kEditorRules[] = {
    {"a catalogue document", R"(\bxml\s*::\s*(Document|Element)\b|#include\s*["<]xml/)"},
    {"a row buffer", R"(\bRowBuffer\b|\bRowNodes\b)"},
    {"a catalogue file read or written",
     R"(\b(LoadCatalogueTable|AppendCatalogueRows?|LoadCatalogue|LargestCatalogueId|ReadCatalogueListing|ReadCatalogueRecord|ReplaceFilesTogether|LoadKeepingBytes)\s*\()"},
};

const Rule kProducerRule = {
    "another editor named",
    R"(#include\s*["<]editors/Add(?!Producent\.h)|\bWinAdd\w+|\bTWinAdd(?!Producent)\w+)"};

TEST(LayersCatalogue, NoEditorHoldsOrWritesACatalogueItself) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSources / "editors")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    ++files;
    const std::string code = SourceCode(SourceText(entry.path()));
    for (const Rule& rule : kEditorRules) {
      std::smatch found;
      EXPECT_FALSE(std::regex_search(code, found, std::regex(rule.pattern)))
          << entry.path().filename().string() << " holds " << rule.what << ": " << found.str();
    }
  }
  EXPECT_GT(files, 0) << "the scan reads the sources";
}

TEST(LayersCatalogue, TheProducersEditorNamesNoOtherEditor) {
  for (const char* file : {"AddProducent.cpp", "AddProducent.h"}) {
    const std::string code = SourceCode(SourceText(kSources / "editors" / file));
    ASSERT_FALSE(code.empty()) << file;
    std::smatch found;
    EXPECT_FALSE(std::regex_search(code, found, std::regex(kProducerRule.pattern)))
        << file << " names " << found.str();
  }
}

// The rules see what they are meant to see, and not in a comment.
TEST(LayersCatalogue, EachRuleCatchesWhatItForbids) {
  const struct {
    const Rule* rule;
    const char* breaking;
  } cases[] = {
      {&kEditorRules[0], "xml::Document Document;"},
      {&kEditorRules[0], "std::vector<xml::Element> nodes;"},
      {&kEditorRules[0], "#include \"xml/xmldoc.h\""},
      {&kEditorRules[1], "std::vector<std::string> RowBuffer;"},
      {&kEditorRules[1], "RowNodes = Root.Children();"},
      {&kEditorRules[2], "LoadCatalogueTable(scratch, Catalogues.TankCatalogue, file);"},
      {&kEditorRules[2], "AppendCatalogueRow(document, file, values, 16);"},
      {&kEditorRules[2], "editors::ReplaceFilesTogether({});"},
      {&kProducerRule, "#include \"editors/AddZasobnik.h\""},
      {&kProducerRule, "if (WinAddZasobnik) WinAddZasobnik->ProducersChanged();"},
      {&kProducerRule, "CatalogueEditorFrame* editors[] = {WinAddKolektor};"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(std::regex_search(std::string(c.breaking), std::regex(c.rule->pattern)))
        << c.rule->what << ": " << c.breaking;
    EXPECT_FALSE(
        std::regex_search(SourceCode(std::string("// ") + c.breaking), std::regex(c.rule->pattern)))
        << c.rule->what << " in a comment";
  }
  // The editor's own header, an act called and the table read are none of them.
  for (const char* allowed :
       {"#include \"editors/AddProducent.h\"",
        "TWinAddProducent::TWinAddProducent(QWidget* parent)",
        "acts::AddRecord(catalogue_, typed);", "const CCatalogueTable& table = Catalogues.*t;"}) {
    EXPECT_FALSE(std::regex_search(std::string(allowed), std::regex(kProducerRule.pattern)))
        << allowed;
    for (const Rule& rule : kEditorRules)
      EXPECT_FALSE(std::regex_search(std::string(allowed), std::regex(rule.pattern)))
          << rule.what << ": " << allowed;
  }
}

}  // namespace
