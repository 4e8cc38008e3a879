/*
 * Prices a fittings record and derives its hydraulics. PriceAmount sums six count-times-price
 * lines and the pipe line to the grosz, checking each against the float range, and ComputePrice
 * stores that sum. SumLocalLosses weighs the fitting counts by their loss coefficients.
 * ComputeTotalPressureDrop adds pipe friction, the field drop and the exchanger drops to a local
 * loss z, and two more methods give the pipe water and vessel volumes. Each method that stores a
 * result does so only after its checks pass, so a DesignInputError leaves that result unchanged.
 */
#include "engine/fittings.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/cost_limit.h"
#include "engine/design_error.h"
#include "engine/numtext.h"

// The pipe length, the price per metre, the additional drop and every result keep their default 0
// until they are set.
CFittings::CFittings(int32_t kolankoLiczba, float kolankoCena, int32_t tPrzeplywLiczba,
                     float tPrzeplywCena, int32_t tRozgaleznikLiczba, float tRozgaleznikCena,
                     int32_t zasuwaOdcinajacaLiczba, float zasuwaOdcinajacaCena,
                     int32_t zaworOdcinajacyLiczba, float zaworOdcinajacyCena,
                     int32_t zaworZwrotnyLiczba, float zaworZwrotnyCena, int32_t rodzajPolaczenia)
    : KolankoLiczba(kolankoLiczba),
      KolankoCena(kolankoCena),
      TPrzeplywLiczba(tPrzeplywLiczba),
      TPrzeplywCena(tPrzeplywCena),
      TRozgaleznikLiczba(tRozgaleznikLiczba),
      TRozgaleznikCena(tRozgaleznikCena),
      ZasuwaOdcinajacaLiczba(zasuwaOdcinajacaLiczba),
      ZasuwaOdcinajacaCena(zasuwaOdcinajacaCena),
      ZaworOdcinajacyLiczba(zaworOdcinajacyLiczba),
      ZaworOdcinajacyCena(zaworOdcinajacyCena),
      ZaworZwrotnyLiczba(zaworZwrotnyLiczba),
      ZaworZwrotnyCena(zaworZwrotnyCena),
      RodzajPolaczenia(rodzajPolaczenia) {}

float CFittings::ComputePrice() {
  // PriceAmount throws before anything is assigned, so a failed price leaves FittingsPrice as it
  // was.
  FittingsPrice = static_cast<float>(PriceAmount().Zl());
  return FittingsPrice;
}

money::Amount CFittings::PriceAmount() const {
  // The fitting kinds by the captions of their edits, in the order of the fields.
  const struct {
    const char* caption;
    const char* field;
    int32_t count;
    float price;
  } kinds[] = {
      {"Kolanko", "KolankoCena", KolankoLiczba, KolankoCena},
      {"T-przepływ", "TPrzeplywCena", TPrzeplywLiczba, TPrzeplywCena},
      {"T-rozgałęźnik", "TRozgaleznikCena", TRozgaleznikLiczba, TRozgaleznikCena},
      {"Zasuwa odcinająca", "ZasuwaOdcinajacaCena", ZasuwaOdcinajacaLiczba, ZasuwaOdcinajacaCena},
      {"Zawór odcinający", "ZaworOdcinajacyCena", ZaworOdcinajacyLiczba, ZaworOdcinajacyCena},
      {"Zawór zwrotny", "ZaworZwrotnyCena", ZaworZwrotnyLiczba, ZaworZwrotnyCena},
  };
  // Each line, count x unit price or length x price per metre, is money to the grosz, as on an
  // invoice: the quantity and the price as they read (2.5 m at 10.19 zł is 25.48 zł, where the
  // floats' product 25.4749999 made 25.47); the fittings cost is the sum of the lines.
  money::Amount sum;
  for (const auto& kind : kinds) {
    // When the stored price has no decimal reading, the line falls back to the double product of
    // the count and the price.
    const std::optional<money::Decimal> price = money::QuantityOfStored(kind.price);
    const money::Amount line = price ? money::Line(money::Count(kind.count), *price)
                                     : money::OfValue(static_cast<double>(kind.count) * kind.price);
    // Each line is checked before it joins the sum, so the error names the kind that overflowed.
    if (!FloatHolds(line.Zl())) {
      throw DesignInputError(
          kind.field, TooLargeProduct(kind.caption, "liczba elementów", std::to_string(kind.count),
                                      "cena za element", kind.price));
    }
    sum += line;
  }
  const std::optional<money::Decimal> length = money::QuantityOfStored(DlugoscPrzewodow);
  const std::optional<money::Decimal> perMetre = money::QuantityOfStored(CenaZaMetr);
  // The decimal product is used only when both the length and the price per metre read as
  // decimals.
  const money::Amount pipes =
      length && perMetre ? money::Line(*length, *perMetre)
                         : money::OfValue(static_cast<double>(DlugoscPrzewodow) * CenaZaMetr);
  if (!FloatHolds(pipes.Zl())) {
    throw DesignInputError("CenaZaMetr",
                           TooLargeProduct("Przewody rurowe", "długość przewodów rurowych",
                                           GeneralText(DlugoscPrzewodow, 6, 2) + " m",
                                           "cena netto za metr bieżący", CenaZaMetr));
  }
  sum += pipes;
  // Lines that each fit can still overflow together, hence a last check on the sum.
  if (!FloatHolds(sum.Zl())) {
    throw DesignInputError("FittingsPrice",
                           "Suma kosztów armatury (" + GeneralText(sum.Zl(), 6, 2) +
                               " zł) jest zbyt duża do obliczenia: popraw liczby elementów "
                               "lub ceny.");
  }
  return sum;
}

// E.g. 4 elbows and 1 check valve with no additional drop give 4 × 1.4 + 22.8 = 28.4.
float CFittings::SumLocalLosses() const {
  // Local-loss coefficients of the fitting kinds, in the order of the fields.
  double sum = 1.4 * KolankoLiczba + 1.4 * TPrzeplywLiczba + 4.2 * TRozgaleznikLiczba +
               1.4 * ZasuwaOdcinajacaLiczba + 5.7 * ZaworOdcinajacyLiczba +
               22.8 * ZaworZwrotnyLiczba + static_cast<double>(DodatkowaStrataCisnienia);
  return static_cast<float>(sum);
}

namespace {

// The pipe formulas work on the inner diameter d - 2 mm.
void RequireBore(float d) {
  // The negated test also refuses a NaN diameter.
  if (!(d > 2.0f)) {
    throw DesignInputError("SrednicaPrzewodu", "Średnica przewodu (" + GeneralText(d, 6, 2) +
                                                   " mm) musi być większa niż 2 mm.");
  }
}

}  // namespace

float CFittings::ComputeTotalPressureDrop(float d, int32_t tanks, float z, float p1, float p2) {
  RequireBore(d);
  TotalPressureDrop = 0;
  const double bore = static_cast<double>(d) - 2.0;  // inner diameter, mm
  // Reynolds number at 0.75 m/s of the solar fluid.
  const float re = static_cast<float>(bore * 0.75 * 1353179.9729364004 * 0.001);
  // Blasius: 0.316 × Re^-0.25, which is ≈ 0.0265 for that re.
  const float lambda = static_cast<float>(0.316 * std::pow(static_cast<double>(re), -0.25));
  // With those numbers this is ≈ 3.78 per metre, or 75.6 mbar over 20 m.
  const float friction =
      static_cast<float>(lambda * 571.275 * DlugoscPrzewodow / (bore * 0.002) * 0.01);
  double result = static_cast<double>(p1) +
                  (static_cast<double>(z) + friction + static_cast<double>(FieldPressureDrop));
  // p2 is added for every tank count other than 1, including 0.
  if (tanks != 1) result += p2;
  TotalPressureDrop = static_cast<float>(result);
  return TotalPressureDrop;
}

float CFittings::ComputePipeWaterVolume(float d) {
  RequireBore(d);
  // The inner radius in mm: d = 22 gives 10 mm, so 10² × π × 0.001 ≈ 0.314 l per metre, or 6.28 l
  // over 20 m.
  const float r = static_cast<float>((static_cast<double>(d) - 2.0) * 0.5);
  PipeWaterVolume =
      static_cast<float>(static_cast<double>(r) * r * 3.141592653589793 * 0.001 * DlugoscPrzewodow);
  return PipeWaterVolume;
}

float CFittings::ComputeVesselVolume(float hs, float vw, float va) const {
  const double divisor = 2.8 - (static_cast<double>(hs) * 0.1 + 0.7);
  // hs = 21 m makes the divisor 2.8 − 2.1 − 0.7 = 0, and greater heights make it negative; the
  // negated test also refuses NaN.
  if (!(divisor > 0.0)) {
    throw DesignInputError("WysokoscStatyczna", "Wysokość statyczna instalacji (" +
                                                    GeneralText(hs, 6, 2) +
                                                    " m) musi być mniejsza niż 21 m.");
  }
  const float pressureFactor = static_cast<float>(3.8 / divisor);
  // E.g. hs = 10 m gives a divisor of 1.1 and a factor of ≈ 3.45, and vw = 30 l with va = 1.5 l
  // gives (21.9 + 1.5) × 3.45 ≈ 80.8 l.
  return static_cast<float>((static_cast<double>(vw) * 0.73 + va) * pressureFactor);
}
