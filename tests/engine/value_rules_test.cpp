// The rules of what a device's data and a price may hold: one rule per kind of value, its bounds
// and the warning that names the value and the field; a file's device element holding a value no
// device can have is refused whole.
#include "engine/value_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/urzadzenie.h"

namespace {

using values::Kind;

// Table-driven check of values::Usable, one row per kind and value, most of them on or just beside
// a bound. Price accepts 0 to 100000 inclusive, so 100000.01 is refused. Size must be strictly
// above 0, and Angle must lie within 0 to 90 inclusive. Amount and Count refuse only negatives
// here. Kind::None accepts even -1e30 but still refuses NaN, and NaN and infinity fail every kind
// the table tries them on.
TEST(ValueRules, EachKindHasItsBounds) {
  const double nan = std::nan("");
  const double infinity = std::numeric_limits<double>::infinity();
  const struct Case {
    Kind kind;
    double value;
    bool usable;
  } cases[] = {
      {Kind::Price, 0, true},
      {Kind::Price, 0.01, true},
      {Kind::Price, 100000, true},
      {Kind::Price, 100000.01, false},
      {Kind::Price, 99999999999, false},
      {Kind::Price, -0.01, false},
      {Kind::Price, -100, false},
      {Kind::Price, nan, false},
      {Kind::Amount, 0, true},
      {Kind::Amount, 1234567.89, true},
      {Kind::Amount, -1800, false},
      {Kind::Amount, infinity, false},
      {Kind::Size, 0.001, true},
      {Kind::Size, 2.12, true},
      {Kind::Size, 0, false},
      {Kind::Size, -5, false},
      {Kind::Size, infinity, false},
      {Kind::Size, nan, false},
      {Kind::Angle, 0, true},
      {Kind::Angle, 45, true},
      {Kind::Angle, 90, true},
      {Kind::Angle, 90.5, false},
      {Kind::Angle, 450, false},
      {Kind::Angle, -1, false},
      {Kind::Count, 0, true},
      {Kind::Count, 2, true},
      {Kind::Count, -2, false},
      {Kind::None, -1e30, true},
      {Kind::None, nan, false},
  };
  // The kind is streamed as its integer, so a failing row reports both the kind and the value it
  // was given.
  for (const Case& c : cases) {
    EXPECT_EQ(values::Usable(c.kind, c.value), c.usable)
        << static_cast<int>(c.kind) << " " << c.value;
  }
}

// values::Fault builds the message from the text as the user typed it, not from the parsed double,
// so "-100" appears exactly as given. The field name is quoted, and the common request line ends
// every message. The second expectation holds that 1, a usable value for every kind in this table,
// yields an empty string.
TEST(ValueRules, TheWarningNamesTheValueAsTypedAndTheField) {
  // Appended after a newline to every refusal message, so each expected message below is its own
  // sentence plus this line.
  const std::string ending = "\nProszę wprowadzić poprawną wartość";
  const struct Case {
    Kind kind;
    double value;
    const char* text;
    const char* field;
    std::string message;
  } cases[] = {
      {Kind::Price, -100, "-100", "Cena netto",
       "Wartość „-100” w polu „Cena netto” jest ujemna: cena nie może być mniejsza od 0 zł." +
           ending},
      {Kind::Price, 99999999999, "99999999999", "Cena",
       "Wartość „99999999999” w polu „Cena” jest większa od 100000 zł: takiej ceny program nie "
       "liczy z dokładnością do grosza." +
           ending},
      {Kind::Amount, -1800, "-1800", "Koszty/Cena_Kolektory",
       "Wartość „-1800” w polu „Koszty/Cena_Kolektory” jest ujemna: kwota nie może być mniejsza "
       "od 0 zł." +
           ending},
      {Kind::Size, 0, "0", "Powierzchnia efektywna",
       "Wartość „0” w polu „Powierzchnia efektywna” musi być większa od 0." + ending},
      {Kind::Angle, 450, "450", "Nachylenie",
       "Wartość „450” w polu „Nachylenie” jest poza zakresem od 0° do 90°." + ending},
      {Kind::Count, -2, "-2", "Liczba zaworów odcinających",
       "Wartość „-2” w polu „Liczba zaworów odcinających” jest ujemna: liczba nie może być "
       "mniejsza od 0." +
           ending},
  };
  for (const Case& c : cases) {
    // Tags both expectations of a row with its typed text, since the rows differ only in their
    // data.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(values::Fault(c.kind, c.value, c.text, c.field), c.message);
    EXPECT_EQ(values::Fault(c.kind, 1, "1", c.field), "");
  }
}

// A tilt is kept as text: one angle or a range, each with an optional degree sign; a text of
// another form was never a number and is not held to the rule.
TEST(ValueRules, ATiltTextIsAnAngleOrARangeWithinZeroToNinety) {
  // Ranges must ascend: "60-20" is refused although both ends lie within 0 to 90. A leading minus
  // such as "-5" or "-5-10" is refused as well. A word such as "dowolne" contains no number at
  // all, so it passes.
  const struct Case {
    const char* text;
    bool usable;
  } cases[] = {
      {"45", true},        {"0-15", true},   {"20-60", true},   {"30°", true},
      {"30° - 45°", true}, {"0", true},      {"90", true},      {"dowolne", true},
      {"450", false},      {"450°", false},  {"20-600", false}, {"-5", false},
      {"-5-10", false},    {"60-20", false}, {"90.5", false},   {"100-120", false},
  };
  for (const Case& c : cases) {
    // An empty fault means the text is usable, so the emptiness of the fault is compared with the
    // expected flag.
    const std::string fault = values::AngleTextFault(c.text, "Nachylenie");
    EXPECT_EQ(fault.empty(), c.usable) << c.text << ": " << fault;
    if (!c.usable) {
      // rfind at position 0 checks only that the message starts with the quoted typed text and the
      // field name. The rest of the wording can then differ from case to case.
      EXPECT_EQ(fault.rfind(std::string("Wartość „") + c.text + "” w polu „Nachylenie” ", 0), 0u)
          << fault;
    }
  }
}

// Builds a root "zestaw" with an empty "informacje" child first and the named device element
// second. The device element gets one "field" child per column, in the row's order. The root is
// returned, and the tests read its children at index 1, which is where the device element sits.
xml::Element Element(xml::Document& document, const char* name,
                     const std::vector<std::string>& fields) {
  xml::Element root = document.Create("zestaw");
  root.AppendChild("informacje");
  xml::Element element = root.AppendChild(name);
  for (const std::string& text : fields) element.AppendChild("field").SetText(text);
  return root;
}

// A set file holds a device as its catalogue row; a value no device can have refuses the whole
// element, as a text that is no number does, and the device stays as it was.
TEST(ValueRules, ADeviceElementWithAValueNoDeviceCanHaveIsRefused) {
  // Each row is a complete, valid catalogue row for its device. A case replaces a single column by
  // its zero-based position, so the positions in the cases must follow these rows' order.
  const std::vector<std::string> collector = {
      "7",   "Hewalex", "płaski", "KS2000 TLP", "3.91", "0.0123", "80.45", "120", "2.5",
      "1.4", "1.85",    "1890",   "brak",       "brak", "brak",   "brak",  "1"};
  const std::vector<std::string> tank = {
      "3",    "Galmet", "SGW 300", "dwuwężownicowy", "300",  "25",   "8.5", "95", "10",
      "1450", "600",    "50",      "1234.56",        "brak", "brak", "1"};
  const std::vector<std::string> pump = {"4",   "Wilo",   "ST 15/6", "6",    "2",    "6",
                                         "1-6", "899.99", "brak",    "brak", "brak", "1"};
  const std::vector<std::string> structure = {"8",     "Hewalex", "KW-2", "2",    "płaski",
                                              "30-45", "2.4",     "nie",  "papa", "780",
                                              "brak",  "brak",    "1"};
  // The row member refers to the vectors above, which outlive the table and the loop that uses it.
  const struct Case {
    const char* element;
    const std::vector<std::string>& row;
    int column;
    const char* text;
  } cases[] = {
      {"Kolektor", collector, 11, "-100"},

      {"Kolektor", collector, 10, "0"},
      {"Kolektor", collector, 9, "-1.4"},
      {"Zasobnik", tank, 4, "0"},
      {"Zasobnik", tank, 10, "-600"},
      {"Zasobnik", tank, 11, "0"},
      {"Zasobnik", tank, 12, "-1234.56"},
      {"Pompa", pump, 4, "-2"},
      {"Pompa", pump, 7, "-899.99"},
      {"Konstrukcja", structure, 5, "450"},
      {"Konstrukcja", structure, 9, "-780"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + " " + std::to_string(c.column) + " " + c.text);
    // A fresh copy for each case, so only that case's column differs from the valid row.
    std::vector<std::string> row = c.row;
    xml::Document good;
    // The valid element is built and read first, so the device holds known values to compare
    // against after the refusal.
    const xml::Element goodRoot = Element(good, c.element, row);
    row[size_t(c.column)] = c.text;
    xml::Document bad;
    const xml::Element badRoot = Element(bad, c.element, row);
    // Reads the valid element and remembers the price and the model. It then expects the changed
    // element to throw values::ValueError and leave both values as they were. Each device class
    // below runs this same check.
    const auto check = [&](CUrzadzenie& device) {
      device.ReadFromXml(goodRoot.Children(), 1, SetFileLayout);
      const float price = device.Cena;
      const std::string model = device.Model;
      EXPECT_THROW(device.ReadFromXml(badRoot.Children(), 1, SetFileLayout), values::ValueError);
      EXPECT_EQ(device.Cena, price);
      EXPECT_EQ(device.Model, model);
    };
    // The element name picks the device class; any name other than the three tested falls through
    // to CKonstrukcjaWsporcza.
    const std::string name = c.element;
    if (name == "Kolektor") {
      CKolektor device;
      check(device);
    } else if (name == "Zasobnik") {
      CZasobnik device;
      check(device);
    } else if (name == "Pompa") {
      CPompaObiegowa device;
      check(device);
    } else {
      CKonstrukcjaWsporcza device;
      check(device);
    }
  }
}

}  // namespace

namespace {

// A new design's devices hold zeros until one is chosen; saved so, the design opens again. The
// same zero with a model is a device that cannot be.
TEST(ValueRules, ADeviceNoneChosenYetReadsBackWithItsZeros) {
  // A default-constructed tank, the way a new design's unchosen tank is written.
  CZasobnik fresh;
  xml::Document document;
  xml::Element root = document.Create("vindargast");
  fresh.WriteToXml(root);
  CZasobnik read;
  // A non-empty model is set first, so the read is seen to replace it with the saved empty one.
  read.Model = "stary";
  read.ReadFromXml(root.Children(), 0, ProjectLayout);
  EXPECT_EQ(read.Model, "");
  EXPECT_EQ(read.PojemnoscZasobnika, 0.0f);

  // Giving the element's child at index 2 a model name makes the same zero capacity belong to a
  // named device. That read must throw and leave Model as the previous read set it.
  root.Child(0).Child(2).SetText("KA-300");
  EXPECT_THROW(read.ReadFromXml(root.Children(), 0, ProjectLayout), values::ValueError);
  EXPECT_EQ(read.Model, "");
}

}  // namespace
