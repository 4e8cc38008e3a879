// The pipe insulation's costs as values of the design: each pipe length times the price per metre
// of its thickness, to the grosz as on an invoice; the costs follow a changed length, and a
// project file's costs give back the prices they were made with.
#include "engine/insulation_cost.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/catalogue.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"

namespace {

// An invoice line is the product of the amounts as they read, rounded half a grosz away from
// zero: the floats that hold them would make 4.4749999 of 8.95 x 0.5.
TEST(InsulationCost, AnInvoiceLineIsTheExactProductOfTheTextsToTheGrosz) {
  const struct {
    float quantity, price;
    double grosze;
  } cases[] = {
      {1, 8.9f, 890},
      {6, 8.9f, 5340},
      {0.5f, 8.95f, 448},               // 4.475: half a grosz up
      {0.5f, 0.35f, 18},                // 0.175, where the floats make 0.17499999
      {2.3f, 4.1f, 943},                // 9.43
      {9.1f, 12.35f, 11239},            // 112.385
      {0.3f, 0.05f, 2},                 // 0.015
      {0.1f, 0.04f, 0},                 // 0.004
      {1.5f, -0.07f, -11},              // -0.105: away from zero
      {0, 8.9f, 0},                     //
      {10, 3e37f, 3e40},                // far beyond any integer type, still the product
      {1e-20f, 1e-20f, 0},              // far below a grosz
      {48.37f, 6, 29022},               // 290.22
      {123456.7f, 98.76f, 1219258369},  // 12192583.692 zł
  };
  for (const auto& c : cases) {
    const double grosze = money::LineOfStored(c.quantity, c.price).grosze();
    // Past 2^53 grosze no amount is exact: the product then only stays the nearest doubles' size.
    if (std::fabs(c.grosze) >= 9007199254740992.0)
      EXPECT_DOUBLE_EQ(grosze, c.grosze) << c.quantity << " x " << c.price;
    else
      EXPECT_EQ(grosze, c.grosze) << c.quantity << " x " << c.price;
  }
  EXPECT_FALSE(std::signbit(money::LineOfStored(-0.1f, 0.04f).grosze()));  // no "-0.00"
}

class InsulationCostTest : public testing::Test {
 protected:
  void SetUp() override {
    design_.SelectedInsulation->ID = 1;
    design_.SrednicaPrzewodu = 18;
    design_.DlugoscPrzewodowNaZewnatrz = 1;
    design_.DlugoscPrzewodowWewnatrz = 8;
    thicknesses_.Rows = {
        {"9", "1", "18", "13", "8.90", "1"},  {"10", "1", "18", "19", "12.90", "1"},
        {"11", "1", "22", "19", "8.97", "1"}, {"12", "1", "18", "25", "8.97", "1"},
        {"13", "2", "18", "25", "9.99", "1"},
    };
    thicknesses_.RowCount = int(thicknesses_.Rows.size());
  }

  // The design as a project file leaves it: thicknesses and costs, no prices per metre.
  void ReadAsFromAFile(float outdoorThickness, float outdoorCost, float indoorThickness,
                       float indoorCost) {
    CIzolacja& insulation = *design_.SelectedInsulation;
    insulation.GruboscIzolacjiZew = design_.OutdoorInsulationThickness = outdoorThickness;
    insulation.GruboscIzolacjiWew = design_.IndoorInsulationThickness = indoorThickness;
    insulation.CenaIzolacjiZew = outdoorCost;
    insulation.CenaIzolacjiWew = indoorCost;
    design_.OutdoorInsulationPrice = design_.IndoorInsulationPrice = 0;
  }

  CVindargast2 design_ = MakeDefaultDesign();
  CCatalogueTable thicknesses_{6};
};

// 8.90 zł/m chosen with 1 m of outdoor pipes, then 6 m: 53.40, in every field that holds it.
TEST_F(InsulationCostTest, TheCostsFollowThePipeLengths) {
  design_.OutdoorInsulationPrice = 8.9f;
  design_.IndoorInsulationPrice = 8.95f;
  design_.DlugoscPrzewodowWewnatrz = 0.5f;
  ASSERT_TRUE(PriceInsulation(design_));
  EXPECT_EQ(design_.SelectedInsulation->CenaIzolacjiZew, 8.9f);
  design_.DlugoscPrzewodowNaZewnatrz = 6;
  ASSERT_TRUE(PriceInsulation(design_));
  const InsulationCosts costs = ComputeInsulationCosts(design_);
  EXPECT_EQ(costs.Outdoor, 53.4);
  EXPECT_EQ(costs.Indoor, 4.48);  // 4.475 on the invoice
  EXPECT_EQ(costs.Total, 57.88);  // the two lines added in grosze
  const CIzolacja& insulation = *design_.SelectedInsulation;
  EXPECT_EQ(insulation.CenaIzolacjiZew, 53.4f);
  EXPECT_EQ(insulation.CenaIzolacjiWew, 4.48f);
  EXPECT_EQ(insulation.Cena, 57.88f);
  EXPECT_EQ(design_.InsulationCost, 57.88f);
}

// A cost no float holds writes nothing: the costs stay those of the lengths before.
TEST_F(InsulationCostTest, ACostNoFloatHoldsChangesNothing) {
  design_.OutdoorInsulationPrice = 3e37f;
  design_.DlugoscPrzewodowNaZewnatrz = 10;
  ASSERT_TRUE(PriceInsulation(design_));
  design_.DlugoscPrzewodowNaZewnatrz = 20;
  EXPECT_FALSE(PriceInsulation(design_));
  EXPECT_FLOAT_EQ(design_.SelectedInsulation->CenaIzolacjiZew, 3e38f);
  EXPECT_FLOAT_EQ(design_.InsulationCost, 3e38f);
}

// A file's costs give the catalogue's price of the file's thickness when it makes them, so that a
// longer pipe costs what the catalogue's price makes of it: 8.97 x 3.3 m was saved as 29.6, and
// 100 m are 897.00, where the saved cost over its length (8.9697 zł/m) gives 896.97.
TEST_F(InsulationCostTest, AFilesCostsGiveTheCataloguePricesTheyWereMadeWith) {
  design_.DlugoscPrzewodowNaZewnatrz = 3.3f;
  design_.DlugoscPrzewodowWewnatrz = 6;
  ReadAsFromAFile(25, 29.6f, 13, 53.4f);
  TakeInsulationPricesOfCosts(design_, &thicknesses_);
  EXPECT_EQ(design_.OutdoorInsulationPrice, 8.97f);  // of diameter 18 and kind 1, not 22 or 2
  EXPECT_EQ(design_.IndoorInsulationPrice, 8.9f);
  EXPECT_EQ(design_.SelectedInsulation->CenaIzolacjiZew, 29.6f);
  design_.DlugoscPrzewodowNaZewnatrz = 100;
  design_.DlugoscPrzewodowWewnatrz = 1;
  PriceInsulation(design_);
  EXPECT_EQ(design_.SelectedInsulation->CenaIzolacjiZew, 897.0f);
  EXPECT_EQ(design_.SelectedInsulation->CenaIzolacjiWew, 8.9f);
}

// Without a catalogue row that makes them, a file's costs stand at its lengths, to the grosz, and
// follow another length in proportion; a cost of no pipe at all has no price.
TEST_F(InsulationCostTest, AFilesCostsWithoutTheirCatalogueRowStandAndFollowInProportion) {
  const struct {
    const char* name;
    float outdoorLength, outdoorCost, indoorLength, indoorCost;
    bool doubledExactly;  // a price per metre of a float's digits doubles the cost to the grosz
  } cases[] = {
      {"no thickness row of 32 mm", 2.3f, 120, 2.3f, 80.5f, true},
      {"a price changed since", 1, 26.9f, 8, 215.2f, true},
      {"large costs, to the grosz", 1234.5f, 98765.43f, 7.3f, 123456.78f, false},
      {"no costs", 1, 0, 8, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    thicknesses_.Rows[0][4] = "9.90";  // 13 mm re-priced
    design_.DlugoscPrzewodowNaZewnatrz = c.outdoorLength;
    design_.DlugoscPrzewodowWewnatrz = c.indoorLength;
    ReadAsFromAFile(32, c.outdoorCost, 13, c.indoorCost);
    TakeInsulationPricesOfCosts(design_, &thicknesses_);
    const CIzolacja& insulation = *design_.SelectedInsulation;
    EXPECT_EQ(insulation.CenaIzolacjiZew, c.outdoorCost);
    EXPECT_EQ(insulation.CenaIzolacjiWew, c.indoorCost);
    EXPECT_EQ(design_.InsulationCost,
              float((std::round(c.outdoorCost * 100.0) + std::round(c.indoorCost * 100.0)) / 100));
    design_.DlugoscPrzewodowNaZewnatrz = c.outdoorLength * 2;
    PriceInsulation(design_);
    if (c.doubledExactly) {
      EXPECT_EQ(insulation.CenaIzolacjiZew, float(std::round(c.outdoorCost * 200.0) / 100));
    }
  }
  design_.DlugoscPrzewodowNaZewnatrz = 0;
  ReadAsFromAFile(32, 12.5f, 13, 0);
  TakeInsulationPricesOfCosts(design_, nullptr);
  EXPECT_EQ(design_.OutdoorInsulationPrice, 0);
  EXPECT_EQ(design_.SelectedInsulation->CenaIzolacjiZew, 0);
}

// A cost past a float's grosze has no price per metre that makes it again (120120120 zł over
// 1.3 m): the cost the open stores is one that a save writes and the next open takes as it was,
// with the same total, however often the design is opened again.
TEST_F(InsulationCostTest, ACostNoPriceMakesOpensAgainAsTheOpenStoredIt) {
  const struct {
    float outdoorLength, outdoorCost, indoorLength, indoorCost;
  } cases[] = {
      {1.3f, 120120120, 2.3f, 80.5f},
      {0.7f, 80.5f, 1.3f, 120120120},
      {1.3f, 3.3e37f, 0.7f, 16777216},
      {0.3f, 98765.43f, 1.3f, 1234567.9f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outdoorCost << " and " << c.indoorCost);
    design_.DlugoscPrzewodowNaZewnatrz = c.outdoorLength;
    design_.DlugoscPrzewodowWewnatrz = c.indoorLength;
    ReadAsFromAFile(32, c.outdoorCost, 20, c.indoorCost);
    TakeInsulationPricesOfCosts(design_, nullptr);
    const CIzolacja saved = *design_.SelectedInsulation;
    for (int open = 0; open < 2; ++open) {
      ReadAsFromAFile(32, saved.CenaIzolacjiZew, 20, saved.CenaIzolacjiWew);
      TakeInsulationPricesOfCosts(design_, nullptr);
      const CIzolacja& reopened = *design_.SelectedInsulation;
      EXPECT_EQ(reopened.CenaIzolacjiZew, saved.CenaIzolacjiZew);
      EXPECT_EQ(reopened.CenaIzolacjiWew, saved.CenaIzolacjiWew);
      EXPECT_EQ(reopened.Cena, saved.Cena);
    }
  }
}

TEST_F(InsulationCostTest, ThicknessesOfAKindAtADiameterAreItsRowsInTableOrder) {
  const std::vector<ThicknessOffer> offers = ThicknessesOf(thicknesses_, 1, "18");
  ASSERT_EQ(offers.size(), 3u);
  EXPECT_EQ(offers[0].thickness, "13");
  EXPECT_EQ(offers[2].price, "8.97");
  EXPECT_TRUE(ThicknessesOf(thicknesses_, 1, "18.0").empty());  // compared as text
  // A damaged kind id leaves the file's costs standing.
  thicknesses_.Rows[0][1] = "jeden";
  EXPECT_THROW(ThicknessesOf(thicknesses_, 1, "18"), NumberConversionError);
  ReadAsFromAFile(13, 8.9f, 13, 71.2f);
  TakeInsulationPricesOfCosts(design_, &thicknesses_);
  EXPECT_EQ(design_.SelectedInsulation->CenaIzolacjiZew, 8.9f);
  EXPECT_EQ(design_.SelectedInsulation->CenaIzolacjiWew, 71.2f);
}

}  // namespace
