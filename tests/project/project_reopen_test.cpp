// A project file opened and saved reads back as the design it was: whatever number a field of a
// saved file holds, the file opens again into a design that saves the very same bytes. Each field
// of the three fixed designs that holds a number takes in turn values whose text and whose float
// part company (too many digits for a float, too large for a grosz, too small for general 4).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/numtext.h"
#include "engine/value_rules.h"
#include "engine/vindargast2.h"
#include "project/project_format.h"
#include "project_fixture.h"
#include "xml/xmldoc.h"

using project_test::Design;

namespace {

constexpr int32_t kFuelRows = 8;

// The element children named "field", at any depth, in document order.
void CollectFields(const xml::Element& element, std::vector<xml::Element>& fields) {
  for (const xml::Element& child : element.Children()) {
    if (child.Name() == "field") fields.push_back(child);
    CollectFields(child, fields);
  }
}

std::vector<xml::Element> FieldsOf(const xml::Document& document) {
  std::vector<xml::Element> fields;
  CollectFields(document.DocumentElement(), fields);
  return fields;
}

// The saved bytes of the design `document` reads into, or "" when the read refuses it.
std::string OpenedAndSaved(const xml::Document& document) {
  CVindargast2 design = MakeDefaultDesign();
  project::WindowUpdates updates;
  try {
    project::ReadProjectDocument(document, design, updates, kFuelRows);
  } catch (const project::ValueRangeError&) {
    return "";
  } catch (const values::ValueError&) {
    return "";
  } catch (const NumberConversionError&) {
    return "";
  }
  project::WindowInputs windows;
  windows.vat = "22";
  xml::Document saved;
  project::BuildProjectDocument(design, windows, saved);
  return project::ProjectFileText(saved);
}

// The first line where two files differ, as "line | line", or "" when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "";
  const auto line = [at](const std::string& text) {
    const size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\r', begin) - begin);
  };
  return line(a) + " | " + line(b);
}

TEST(ProjectReopen, EveryNumberOfAFileSavesAgainAsItWasSaved) {
  // 120120120 zł of outdoor insulation over 1.3 m of pipe has no price per metre that gives it
  // back to the grosz; the others: a float's last digit, a grosz a float cannot hold, digits
  // below general 4 and near the largest float.
  const char* const values[] = {"120120120", "16777217", "98765.4321", "0.000123456789", "3.3e38"};
  for (Design design : {Design::HotWater, Design::TwoTanksCirculation, Design::HeatingPool}) {
    for (const bool shortPipes : {false, true}) {
      xml::Document original;
      original.LoadText(ReadFileBytes(project_test::GoldenPath(design)));
      // Pipes of 1.3 and 0.7 m, whose prices per metre a float holds with fewer digits than the
      // costs they make.
      if (shortPipes)
        for (xml::Element field : FieldsOf(original)) {
          const std::string name = field.Attribute("name").value_or("");
          if (name == "Dlugosc_przewodow_na_zewnatrz") field.SetText("1.3");
          if (name == "Dlugosc_przewodow_wewnatrz") field.SetText("0.7");
        }
      const std::string golden = original.SaveText();
      const size_t count = FieldsOf(original).size();
      int opened = 0;
      for (size_t i = 0; i < count; ++i) {
        for (const char* value : values) {
          xml::Document document;
          document.LoadText(golden);
          xml::Element field = FieldsOf(document)[i];
          if (!ReadsAsFloat(field.Text())) break;
          field.SetText(value);
          const std::string saved = OpenedAndSaved(document);
          if (saved.empty()) continue;
          ++opened;
          xml::Document reopened;
          reopened.LoadText(saved);
          EXPECT_EQ(FirstDifference(saved, OpenedAndSaved(reopened)), "")
              << project_test::GoldenName(design) << ": field "
              << field.Attribute("name").value_or("") << " = " << value
              << (shortPipes ? ", short pipes" : "");
        }
      }
      EXPECT_GT(opened, 100) << project_test::GoldenName(design);  // the fields were reached
    }
  }
}

}  // namespace
