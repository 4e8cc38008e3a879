// The main window's "OBLICZ" and its file commands are the design's operations: the compute reads
// no number from a text or a widget (the thermal sheet does), and the
// file commands reach no widget (the main window shows the design opened on its notice).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/thermal_sheet.h"
#include "source_text.h"

namespace {

const std::filesystem::path kSources(VINDARGAST_SOURCE);

struct Rule {
  const char* what;
  const char* pattern;
};

// A number read from a text or from a widget.
const Rule kNumberReads[] = {
    {"a number read from a text", R"(\bRead(Float|Int)\s*\()"},
    {"a Qt conversion of a text", R"(\.to(Double|Float|Int|Long)\s*\()"},
    {"a widget's text", R"((->|\.)(text|currentText|currentIndex|isChecked|value)\s*\(\s*\))"},
};

// A widget reached.
const Rule kWidgetReaches[] = {
    {"a form", R"((->|\.)ui\s*\(\s*\))"},
    {"a form of a reference", R"(\bui\s*\(\s*\))"},
    {"a widget class", R"(\bQ(LineEdit|CheckBox|ComboBox|Label|TableWidget|RadioButton)\b)"},
};

std::string Code(const char* file) {
  return SourceCode(SourceText(kSources / file));
}

template <size_t N>
void ExpectNone(const std::string& code, const Rule (&rules)[N], const char* file) {
  for (const Rule& rule : rules) {
    std::smatch found;
    EXPECT_FALSE(std::regex_search(code, found, std::regex(rule.pattern)))
        << file << " holds " << rule.what << ": " << found.str();
  }
}

TEST(LayersThermal, TheComputeReadsNoNumberFromATextOrAWidget) {
  const char* const file = "main/vindargast_compute.cpp";
  ExpectNone(Code(file), kNumberReads, file);
}

TEST(LayersThermal, TheFileCommandsReachNoWidget) {
  const char* const file = "main/vindargast_files.cpp";
  ExpectNone(Code(file), kWidgetReaches, file);
}

// The main window's inputs go through the binder: it forwards the user's acts alone, so no text the
// window writes from the design comes back as an edit and no write needs silencing.
TEST(LayersThermal, TheMainWindowForwardsTheUsersActsOnly) {
  const Rule forbidden[] = {
      {"a silenced write", R"(\bQSignalBlocker\b|\bblockSignals\s*\()"},
      {"a text written from code taken as an edit",
       R"(&Q(LineEdit|ComboBox)::\w*[tT]extChanged\b)"},
  };
  const char* const breaking[] = {"const QSignalBlocker quiet(edit);",
                                  "Connect(edit, &QLineEdit::textChanged, this, f);",
                                  "Connect(list, &QComboBox::currentTextChanged, this, f);"};
  for (const char* line : breaking) {
    EXPECT_TRUE(std::regex_search(std::string(line), std::regex(forbidden[0].pattern)) ||
                std::regex_search(std::string(line), std::regex(forbidden[1].pattern)))
        << line;
  }
  for (const char* file : {"main/vindargast_inputs.cpp", "main/vindargast.cpp"})
    ExpectNone(Code(file), forbidden, file);
  EXPECT_NE(Code("main/vindargast.h").find("platform::Binder binder_"), std::string::npos);
}

// The project file's reader takes the main window's inputs from the thermal sheet's table, as the
// writer, the compute and the window do: it assigns none of the design's values that the table
// describes by itself.
TEST(LayersThermal, TheProjectReaderReadsTheInputsThroughTheSheetsTable) {
  const std::string table = Code("engine/thermal_sheet.cpp");
  const std::regex member(R"(&D::(\w+))");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(table.begin(), table.end(), member);
       it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1].str());
  ASSERT_EQ(names.size(), static_cast<size_t>(thermal::kFieldCount)) << "the scan reads the table";
  const char* const file = "project/project_format.cpp";
  const std::string reader = Code(file);
  for (const std::string& name : names) {
    std::smatch found;
    EXPECT_FALSE(std::regex_search(reader, found, std::regex(R"(\.)" + name + R"(\s*=[^=])")))
        << file << " assigns " << found.str();
  }
}

// An assignment to a field of the global design, or a store helper handed one. A member pointer's
// field (`Engine.*field`, `Engine.Armatura.*count`), an element (`Engine.Report.texts[i]`) and a
// device's field (`Engine.SelectedPump->Cena`) count as a field; a step up or down
// (`Engine.Costs.IleDotacja++`) as a write.
#define VINDARGAST_ENGINE_FIELD R"(\bEngine(\.\*?[A-Za-z_]\w*|->\*?[A-Za-z_]\w*|\[[^\]]*\])+)"
const Rule kEngineWrite = {"a write of Engine",
                           VINDARGAST_ENGINE_FIELD R"(\s*([-+*/|&^]|<<|>>)?=[^=])"};
const Rule kEngineStep = {"a step of Engine", R"((\+\+|--)\s*)" VINDARGAST_ENGINE_FIELD
                                              R"(|)" VINDARGAST_ENGINE_FIELD R"(\s*(\+\+|--))"};
// A reference or pointer to a part of the design that is not const: whatever it writes, it writes
// into the design unseen by a rule that looks for `Engine.`.
const Rule kEngineAlias = {
    "a writable alias of Engine",
    R"((^|[;{}(,\n])\s*(?!const\b)[A-Za-z_][\w:<>]*\s*[&*]\s*[A-Za-z_]\w*\s*=\s*[&*]?\s*)"
    R"(\(?\s*Engine\b)"};
#undef VINDARGAST_ENGINE_FIELD
const Rule kEngineStore = {"a store into Engine", R"(\bStore(Float|Int)?\s*\([^;]*\bEngine\.)"};

// The design's values are written by its operations alone: the acts, files and start operations
// of src/project assign to no field of the global design and hand none to a store helper. (The
// window folders and the start see the design read-only: there the compiler refuses every write.)
TEST(LayersThermal, TheActsWriteTheDesignThroughItsOperations) {
  int readers = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string folder = entry.path().parent_path().filename().string();
    if (folder == "engine" || folder == "xml") continue;
    if (folder == "main" || folder == "economics" || folder == "online" || folder == "report" ||
        folder == "editors" || folder == "app")
      continue;
    const std::string code = SourceCode(SourceText(entry.path()));
    if (code.find("Engine.") != std::string::npos) ++readers;
    for (const Rule& rule : {kEngineWrite, kEngineStep, kEngineAlias, kEngineStore}) {
      std::smatch found;
      EXPECT_FALSE(std::regex_search(code, found, std::regex(rule.pattern)))
          << entry.path().filename() << " holds " << rule.what << ": " << found.str();
    }
  }
  EXPECT_GT(readers, 0) << "the scan reads the sources";
}

// What reads the design or hands it to its operation is no write.
TEST(LayersThermal, TheWriteRulesLetReadsPass) {
  const char* const reads[] = {
      "if (Engine.Costs.IleDotacja == 2) return;",
      "const CFittings& a = Engine.Armatura;",
      "const auto& texts = Engine.Report.texts;",
      "choices::ChooseTank(Engine, choices::Tank::kFirst, tank);",
      "show(Engine.Report.texts[i] != text);",
      "const int n = Engine.LiczbaOsob + 1;",
      "const bool on = a && Engine.Izolacja;",
      "x = y * Engine.DCWU;",
  };
  for (const char* read : reads)
    for (const Rule* rule : {&kEngineWrite, &kEngineStep, &kEngineAlias}) {
      std::smatch found;
      const std::string line = read;
      EXPECT_FALSE(std::regex_search(line, found, std::regex(rule->pattern)))
          << rule->what << " in \"" << read << "\": " << found.str();
    }
}

// The rules see what they are meant to see, and not in a comment or a message.
TEST(LayersThermal, EachRuleCatchesWhatItForbids) {
  const struct {
    const Rule* rule;
    const char* breaking;
  } cases[] = {
      {&kNumberReads[0], "Engine.DCWU = ReadFloat(text);"},
      {&kNumberReads[1], "const double v = edit->text().toDouble();"},
      {&kNumberReads[2], "if (ui().EBeta->text().isEmpty())"},
      {&kNumberReads[2], "box->isChecked()"},
      {&kWidgetReaches[0], "form.ui().ETempCWU"},
      {&kWidgetReaches[1], "auto& w = ui();"},
      {&kWidgetReaches[2], "QComboBox* combo"},
      {&kEngineWrite, "Engine.Temperatura[m] = t;"},
      {&kEngineWrite, "Engine.Costs.VAT += 1;"},
      {&kEngineWrite, "Engine.Armatura.*field = count;"},
      {&kEngineWrite, "Engine.*field = value;"},
      {&kEngineWrite, "Engine.Report.texts[i] = text;"},
      {&kEngineWrite, "Engine.Report.ticks[i] = box->isChecked();"},
      {&kEngineWrite, "Engine.SelectedPump->Cena = 12.5f;"},
      {&kEngineWrite, "Engine.Costs.Flags |= 4;"},
      {&kEngineStep, "Engine.Costs.IleDotacja++;"},
      {&kEngineStep, "++Engine.Costs.IleDotacja;"},
      {&kEngineStep, "--Engine.Report.texts[2].size;"},
      {&kEngineAlias, "CFittings& a = Engine.Armatura; a.RodzajPolaczenia = 2;"},
      {&kEngineAlias, "{ auto& a = Engine.Armatura;"},
      {&kEngineAlias, "CIzolacja& insulation = *Engine.SelectedInsulation;"},
      {&kEngineAlias, "CFittings* a = &Engine.Armatura;"},
      {&kEngineAlias, "std::vector<std::string>& texts = Engine.Report.texts;"},
      {&kEngineStore, "StoreFloat(ui().EDCWU, Engine.DCWU, Empty::Keep);"},
      {&kEngineStore, "StoreInt(ui().ELiczbaOsob, Engine.LiczbaOsob);"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(std::regex_search(std::string(c.breaking), std::regex(c.rule->pattern)))
        << c.rule->what;
    EXPECT_FALSE(
        std::regex_search(SourceCode(std::string("// ") + c.breaking), std::regex(c.rule->pattern)))
        << c.rule->what << " in a comment";
  }
}

}  // namespace
