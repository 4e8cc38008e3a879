// The latitude a location may hold: a place's, at which the monthly method has a day and a night
// in every month. The editor, the project reader and the compute hold it to the one rule.
#include "engine/climate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "design_example.h"
#include "engine/design_error.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"

namespace {

const std::string kBeyondThePoles =
    "” w polu „Szerokość geograficzna” jest poza zakresem od -90° do 90°: żadne miejsce nie ma "
    "takiej szerokości geograficznej.\nProszę wprowadzić poprawną wartość";
const std::string kPolar =
    "” w polu „Szerokość geograficzna” jest poza zakresem metody obliczeń: w niektórych "
    "miesiącach panuje tam dzień lub noc polarna.\nProszę wprowadzić szerokość geograficzną "
    "miejsca położonego bliżej równika.";

struct LatitudeCase {
  float latitude;
  const char* text;
  const std::string* ending;  // none: a place the method takes
};

// Latitudes whose tangent equals that of a usable one (120 as -60, 180 as 0, 91 near -89) are
// beyond the poles all the same.
const LatitudeCase kLatitudes[] = {
    {0, "0", nullptr},
    {52.2f, "52.2", nullptr},
    {-33.9f, "-33.9", nullptr},
    {66.5f, "66.5", nullptr},
    {-66.5f, "-66.5", nullptr},
    {70.5f, "70.5", &kPolar},
    {-70, "-70", &kPolar},
    {89.5f, "89.5", &kPolar},
    {90, "90", &kPolar},
    {-90, "-90", &kPolar},
    {90.5f, "90.5", &kBeyondThePoles},
    {91, "91", &kBeyondThePoles},
    {120, "120", &kBeyondThePoles},
    {180, "180", &kBeyondThePoles},
    {-120, "-120", &kBeyondThePoles},
    {360, "360", &kBeyondThePoles},
    {std::numeric_limits<float>::infinity(), "inf", &kBeyondThePoles},
    {std::numeric_limits<float>::quiet_NaN(), "nan", &kBeyondThePoles},
};

TEST(Climate, LatitudeOfAPlaceTheMethodTakes) {
  for (const LatitudeCase& c : kLatitudes) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(climate::LatitudeUsable(c.latitude), c.ending == nullptr);
    const std::string fault = climate::LatitudeFault(c.latitude, c.text);
    EXPECT_EQ(fault, c.ending ? "Wartość „" + std::string(c.text) + *c.ending : std::string());
  }
}

// The compute refuses the design's latitude before any step, with the editor's words, and
// leaves the design's results as they were; every step the latitude enters refuses it alike.
TEST(Climate, TheComputeRefusesALatitudeBeyondThePolesOrPolar) {
  for (const LatitudeCase& c : kLatitudes) {
    SCOPED_TRACE(c.text);
    CVindargast2 d = design_example::Make();
    design_example::Run(d);
    const std::string before = design_example::ResultBits(d);
    d.SzerokoscGeograficzna = c.latitude;
    if (!c.ending) {
      EXPECT_NO_THROW(d.RequireUsableClimate());
      continue;
    }
    const std::string expected = "Wartość „" + ShortestText(c.latitude) + *c.ending;
    for (int step = 0; step < 3; ++step) {
      SCOPED_TRACE(step);
      try {
        if (step == 0) d.RequireUsableClimate();
        if (step == 1) d.ComputeTiltFactors(d.KatGamma, d.KatBeta, d.SzerokoscGeograficzna);
        if (step == 2) d.ComputeCollectorEfficiency(d.HotWaterEnergy, 9);
        ADD_FAILURE() << "accepted";
      } catch (const DesignInputError& e) {
        EXPECT_EQ(e.Field(), "SzerokoscGeograficzna");
        EXPECT_EQ(std::string(e.what()), expected);
      }
    }
    d.SzerokoscGeograficzna = 52.2f;
    EXPECT_EQ(design_example::ResultBits(d), before);
  }
}

}  // namespace
