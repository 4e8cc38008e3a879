/*
 * Keeps the cost window's inputs as texts, each with its origin, and derives from them the net
 * total, VAT, gross total, subsidy, other fuel price and loan figures. A net, gross, eligible or
 * loan amount the user types is held together with the basis it was typed against, and it shows
 * only while that basis still stands. The loan's outcome and the held results work the same way:
 * each is kept with the reading it came from and counts only while a fresh ReadLoan or ReadCompute
 * gives an equal reading. Every writer goes through Set, which then follows the subsidy, the
 * remembered VAT and the loan figures in that order.
 */
#include "engine/cost_sheet.h"

#include <cstring>

#include "engine/cost_limit.h"
#include "engine/koszty.h"
#include "engine/numtext.h"

namespace costs {

namespace {

// TotalsRefusal gives this refusal whenever the VAT text reads as no decimal, and it is checked
// before the check for a gross total too large.
const char* const kNoVat = "Nie podano stawki VAT: wpisz ją w pole „VAT” (%).";

// Reads a number the way the conversions of the windows do; a text that is none is the refusal
// of the conversion error, on its field.
bool ReadNumber(const std::string& text, Field field, float& value, Refusal& refusal) {
  // Only NumberConversionError is caught. On failure value keeps what it held, so callers that
  // pass a throwaway float use only the refusal.
  try {
    value = ReadFloat(text);
    return true;
  } catch (const NumberConversionError& error) {
    refusal = {error.what(), field, true};
    return false;
  }
}

}  // namespace

// Maps a heating type to the unit of its fuel price. Types 1 to 4 are per tonne, 5 per litre, 6
// per cubic metre, and every other value, including 0 and negatives, per kWh. For example, type 7
// gives "[zł/kWh]".
std::string PriceUnit(int32_t type) {
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
      // The cost formula takes the price of a tonne of a solid fuel.
      return "[zł/tona]";
    case 5:
      return "[zł/litr]";
    case 6:
      return "[zł/m3]";
    default:
      return "[zł/kWh]";
  }
}

// Matches PriceUnit type for type. The types priced per kWh have no calorific unit, so the window
// can leave that field without one.
std::optional<std::string> CalorificUnit(int32_t type) {
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
      return "[kWh/kg]";
    case 5:
      return "[kWh/litr]";
    case 6:
      return "[kWh/m3]";
    default:
      return std::nullopt;  // heat and the heat pump are priced per kWh
  }
}

// The efficiency input is read the same way for every type; only its caption changes for
// kHeatPump.
std::string EfficiencyCaption(int32_t type) {
  return type == kHeatPump ? "Współczynnik COP" : "Sprawność procesu";
}

// Column 0 of the catalogue row is skipped, and cells 1 to 4 fill FuelRow in its member order. A
// row with fewer cells gives empty strings, not an exception.
FuelRow FuelRowOf(const std::vector<std::string>& row) {
  const auto cell = [&row](size_t col) { return col < row.size() ? row[col] : std::string(); };
  return {cell(1), cell(2), cell(3), cell(4)};
}

// Gives no amount when either text reads as no decimal. FollowFuelPrice and ChooseHeating then
// show an empty net price.
std::optional<money::Amount> NetPriceOf(const std::string& gross, const std::string& vat) {
  const std::optional<money::Decimal> price = money::ReadDecimal(gross);
  const std::optional<money::Decimal> rate = money::ReadDecimal(vat);
  if (!price || !rate) return std::nullopt;
  return money::WithoutRate(*price, *rate);
}

std::optional<money::Amount> GrossPriceOf(const std::string& net, const std::string& vat) {
  const std::optional<money::Decimal> price = money::ReadDecimal(net);
  const std::optional<money::Decimal> rate = money::ReadDecimal(vat);
  if (!price || !rate) return std::nullopt;
  return money::WithRate(*price, *rate);
}

// Compares every input ReadCompute fills, including the whole ticked array. Results uses it to
// decide whether held results still stand, so a field added to ComputeInputs must be added here
// too.
bool ComputeInputs::operator==(const ComputeInputs& o) const {
  return investment == o.investment && subsidy == o.subsidy && growth == o.growth &&
         inflation == o.inflation && upkeep == o.upkeep && pumpCost == o.pumpCost &&
         discount == o.discount && serviceLife == o.serviceLife && fuelPrice == o.fuelPrice &&
         calorificValue == o.calorificValue && efficiency == o.efficiency &&
         heatingType == o.heatingType && net == o.net && npv == o.npv &&
         loanSubsidy == o.loanSubsidy && ticked == o.ticked;
}

// Compares the loan terms one by one and then the gross basis. Loan() uses it, so a term missing
// here would let a stale outcome stand.
bool LoanReading::operator==(const LoanReading& o) const {
  const LoanTerms& a = terms;
  const LoanTerms& b = o.terms;
  return a.CollectorArea == b.CollectorArea && a.EligibleCost == b.EligibleCost &&
         a.SubsidyPercent == b.SubsidyPercent && a.LoanAmount == b.LoanAmount &&
         a.InterestRate == b.InterestRate && a.CommissionRate == b.CommissionRate &&
         a.OtherCosts == b.OtherCosts && a.LoanMonths == b.LoanMonths &&
         a.WaitingMonths == b.WaitingMonths && a.TaxScale == b.TaxScale &&
         grossBasis == o.grossBasis;
}

// grossVat_ is taken after the default VAT text is set, so the first rate typed too large has a
// rate to fall back to.
CostSheet::CostSheet() {
  // The form's own texts.
  Slot(Field::Vat) = {"22", Origin::Defaults};
  Slot(Field::Subsidy) = {"0", Origin::Defaults};
  Tick(Option::Inflation, true);
  grossVat_ = At(Field::Vat);
}

// Remembers the last VAT input under which a gross total exists. Type puts it back when a newly
// typed rate gives none.
void CostSheet::NoteGrossVat() {
  if (Sums().gross) grossVat_ = At(Field::Vat);
}

// For example, a rate that reads as a decimal but makes the gross total too large gets the
// too-large refusal. The refusal is built before the old rate is restored, so its message quotes
// the rate that was typed.
std::optional<Refusal> CostSheet::Type(Field field, const std::string& text) {
  Set(field, text, Origin::User);
  // A rate being typed that reads as no number yet is no refusal: no gross total while it stands.
  if (field != Field::Vat || !money::ReadDecimal(text) || Sums().gross || grossVat_.text == text)
    return std::nullopt;
  const std::optional<Refusal> refusal = TotalsRefusal();
  Set(Field::Vat, grossVat_.text, grossVat_.origin);
  return refusal;
}

void CostSheet::SetDesignBasis(money::Amount net, int32_t collectors, float area) {
  // Taken before anything changes, so FollowLoanFigures can tell whether the gross total in force
  // moved.
  const std::optional<money::Amount> grossBefore = GrossInForce();
  // Another total of the items (an item changed, a set accepted) replaces a typed net total.
  if (netTyped_ && netTyped_->basis != net) {
    netTyped_.reset();
    Slot(Field::NetTotal) = {"", Origin::Derived};
  }
  netTotal_ = net;
  collectors_ = collectors;
  area_ = area;
  // Runs after the new basis is stored, so the derived subsidy, the remembered VAT and the loan
  // figures all see the new net total.
  FollowSubsidy();
  NoteGrossVat();
  FollowLoanFigures(grossBefore);
}

// Only an emptied eligible or loan amount is dropped when the gross total moves, so the derived
// figure shows again. A typed amount stays held, but HeldText hides it because its basis no longer
// matches.
void CostSheet::FollowLoanFigures(std::optional<money::Amount> grossBefore) {
  if (GrossInForce() == grossBefore) return;
  for (std::optional<HeldAmount>* held : {&eligibleTyped_, &loanTyped_}) {
    if (*held && (*held)->text.empty()) held->reset();
  }
}

// Gives the typed text only while it was typed over the current items' total.
const std::string* CostSheet::NetTyped() const {
  return HeldText(netTyped_, netTotal_);
}

std::string CostSheet::NetTotalText() const {
  if (const std::string* typed = NetTyped()) return *typed;
  return money::Text(netTotal_);
}

void CostSheet::Set(Field field, const std::string& text, Origin given) {
  Origin origin = given;
  const std::optional<money::Amount> grossBefore = GrossInForce();
  // A file's text counts as typed just like the user's, except for the empty loan figures handled
  // below.
  const bool typed = origin == Origin::User || origin == Origin::File;
  switch (field) {
    case Field::NetTotal:
      // The items' total written back is no typing.
      if (text.empty() || !typed || text == money::Text(netTotal_)) {
        netTyped_.reset();
      } else {
        netTyped_ = HeldAmount{text, netTotal_};
      }
      break;
    case Field::GrossTotal: {
      // Typed against the gross total the net total and the VAT give.
      const std::optional<money::Amount> derived = Sums().gross;
      if (text.empty() || !typed) {
        grossTyped_.reset();
      } else {
        grossTyped_ = HeldAmount{text, derived};
      }
      break;
    }
    case Field::EligibleCost:
    case Field::LoanAmount: {
      std::optional<HeldAmount>& held = field == Field::EligibleCost ? eligibleTyped_ : loanTyped_;
      // An amount emptied is the user's too: the loan refuses it until one is typed. A file's
      // empty amount is none given: the gross total's counts.
      if (!typed || (origin == Origin::File && text.empty())) {
        held.reset();
        if (origin == Origin::File) origin = Origin::Defaults;
      } else {
        held = HeldAmount{text, GrossInForce()};
      }
      break;
    }
    default:
      break;
  }
  // The text is stored after the holds are settled, so Sums and LoanFigureText below already see
  // the new hold.
  Slot(field) = {text, origin};
  // A share typed derives the amount again, over one typed before.
  if (field == Field::SubsidyPercent && origin == Origin::User && !text.empty())
    Slot(Field::Subsidy).origin = Origin::Derived;
  // Skipped when the subsidy itself is written, so the text just given stands.
  if (field != Field::Subsidy) FollowSubsidy();
  NoteGrossVat();
  FollowLoanFigures(grossBefore);
  if (field != Field::Vat && field != Field::FuelPriceGross && field != Field::FuelPriceNet) return;
  // A file's prices are both as saved: a price follows a file's text only where the file gave
  // none of its own.
  const Field follower = net_ ? Field::FuelPriceGross : Field::FuelPriceNet;
  // When the text comes from a file, the other price is recomputed only if its own text was
  // derived. This keeps both of a file's saved prices as they were.
  if (origin != Origin::File || At(follower).origin == Origin::Derived) FollowFuelPrice();
}

// Neither price text is recomputed here. The subsidy follows because its basis switches between
// the net total and the gross total in force.
void CostSheet::ChooseNet(bool net) {
  // Both prices stand as they are; the one of this kind is followed from now on.
  net_ = net;
  FollowSubsidy();
}

// Only a subsidy that is derived or still default follows. For example, a user-typed share of 10
// over a gross total in force of 1000 zł gives a Derived subsidy of 100 zł.
void CostSheet::FollowSubsidy() {
  if (At(Field::Subsidy).origin != Origin::Derived && At(Field::Subsidy).origin != Origin::Defaults)
    return;
  // Only a share the user typed derives the amount; a share of no number leaves it.
  if (At(Field::SubsidyPercent).origin != Origin::User) return;
  const std::optional<money::Decimal> share = money::ReadDecimal(At(Field::SubsidyPercent).text);
  const Totals totals = Sums();
  const std::optional<money::Amount> basis =
      net_ ? std::optional<money::Amount>(totals.net) : totals.grossInForce;
  // A share that reads as no decimal, or a gross basis that is missing, leaves the subsidy text
  // unchanged.
  if (!share || !basis) return;
  Slot(Field::Subsidy) = {money::Text(money::Percent(*basis, *share)), Origin::Derived};
}

// The price of the chosen kind drives the other one at the current VAT. A VAT or price that does
// not read leaves the follower empty.
void CostSheet::FollowFuelPrice() {
  const Field basis = net_ ? Field::FuelPriceNet : Field::FuelPriceGross;
  const Field follower = net_ ? Field::FuelPriceGross : Field::FuelPriceNet;
  const std::string& price = At(basis).text;
  // An empty price is one the user is about to type: the other keeps its text meanwhile.
  if (price.empty()) return;
  const std::string& vat = At(Field::Vat).text;
  const std::optional<money::Amount> other =
      net_ ? GrossPriceOf(price, vat) : NetPriceOf(price, vat);
  Slot(follower) = {other ? money::Text(*other) : std::string(), Origin::Derived};
}

// The catalogue overwrites the price, calorific value and efficiency whichever kind is chosen. The
// net price is derived at the current VAT even when net_ is set.
void CostSheet::ChooseHeating(int32_t type, const FuelRow& row) {
  heating_ = {type, row.name};
  Slot(Field::FuelPriceGross) = {row.grossPrice, Origin::Catalogue};
  Slot(Field::CalorificValue) = {row.calorificValue, Origin::Catalogue};
  Slot(Field::Efficiency) = {row.efficiency, Origin::Catalogue};
  // The catalogue prices the fuel gross: its net price follows at the VAT, whichever counts.
  const std::optional<money::Amount> net = NetPriceOf(row.grossPrice, At(Field::Vat).text);
  Slot(Field::FuelPriceNet) = {net ? money::Text(*net) : std::string(), Origin::Derived};
}

// Called with the fuel data's type saved in a file. The data are kept only when that type is the
// one opened.
void CostSheet::OpenHeating(int32_t type, int32_t fuelDataType, const FuelRow& row) {
  if (type == fuelDataType) {
    heating_ = {type, row.name};
    return;
  }
  // The file's fuel data were the cost window's choice of another type: they would price this
  // type's fuel at that one's price. The type takes its own catalogue data.
  ChooseHeating(type, row);
}

Totals CostSheet::Sums() const {
  Totals totals;
  totals.net = netTotal_;
  if (const std::string* typed = NetTyped()) {
    // A typed net total that is no amount gives no VAT and no gross total.
    const std::optional<money::Amount> net = money::Read(*typed);
    if (!net) return totals;
    totals.net = *net;
  }
  const std::optional<money::Decimal> rate = money::ReadDecimal(At(Field::Vat).text);
  if (!rate) return totals;
  const money::Amount vat = money::Percent(totals.net, *rate);
  // The calculation reads the gross total as a float.
  if (!FloatHolds((totals.net + vat).Zl())) return totals;
  totals.vat = vat;
  totals.gross = totals.net + vat;
  totals.grossInForce = totals.gross;
  // A typed gross total counts only over the gross total it was typed against. A typed text that
  // reads as no amount makes grossInForce empty while gross stands.
  if (grossTyped_ && grossTyped_->basis == totals.gross) {
    const std::optional<money::Amount> typed = money::Read(grossTyped_->text);
    totals.grossInForce = typed;
  }
  return totals;
}

// The VAT is checked first, so a missing rate is reported before a total too large.
std::optional<Refusal> CostSheet::TotalsRefusal() const {
  if (!money::ReadDecimal(At(Field::Vat).text)) return Refusal{kNoVat, Field::Vat};
  if (!Sums().gross)
    return Refusal{"Suma brutto (suma netto " + money::Text(Sums().net) + " zł, VAT " +
                       At(Field::Vat).text + " %) jest zbyt duża do obliczenia.",
                   Field::Vat};
  return std::nullopt;
}

std::string CostSheet::VatText() const {
  const Totals totals = Sums();
  return totals.vat ? money::Text(*totals.vat) : std::string(kNoFigure);
}

// Gives a typed total only while its hold matches the current basis. A stale typed text reads as
// none.
std::optional<std::string> CostSheet::TypedTotal(Field field) const {
  if (field == Field::NetTotal) {
    if (const std::string* typed = NetTyped()) return *typed;
  } else if (field == Field::GrossTotal && grossTyped_ && grossTyped_->basis == Sums().gross) {
    return grossTyped_->text;
  }
  return std::nullopt;
}

std::string CostSheet::GrossTotalText() const {
  const Totals totals = Sums();
  if (grossTyped_ && grossTyped_->basis == totals.gross) return grossTyped_->text;
  return totals.gross ? money::Text(*totals.gross) : std::string(kNoFigure);
}

// The cap is the collector area read as a decimal, times the collector count, times
// kEligibleCostPerSquareMetre, and the smaller of the cap and the gross total is returned. For
// example, 2.0 with 3 collectors caps at 6.0 times that rate. An area that does not read gives the
// gross total uncapped.
money::Amount CostSheet::EligibleOf(money::Amount gross, int32_t collectors, float area) {
  const std::optional<money::Decimal> each = money::QuantityOfStored(area);
  if (!each) return gross;
  const money::Decimal all{each->digits * collectors, each->scale};
  const money::Amount cap =
      money::Line(all, money::Decimal{static_cast<int64_t>(kEligibleCostPerSquareMetre), 0});
  return cap < gross ? cap : gross;
}

// Both bases may be empty and still match, so a text typed while no gross total existed shows
// again only while none exists.
const std::string* CostSheet::HeldText(const std::optional<HeldAmount>& held,
                                       std::optional<money::Amount> basis) {
  return held && held->basis == basis ? &held->text : nullptr;
}

// When nothing is typed, the eligible cost and the loan amount both show the capped eligible cost
// of the gross total in force. With no gross total in force, both are empty.
std::string CostSheet::LoanFigureText(Field field) const {
  const std::optional<money::Amount> gross = GrossInForce();
  const std::optional<HeldAmount>& held =
      field == Field::EligibleCost ? eligibleTyped_ : loanTyped_;
  if (const std::string* typed = HeldText(held, gross)) return *typed;
  return gross ? money::Text(EligibleOf(*gross, collectors_, area_)) : std::string();
}

// While the loan figures are not in force, or the text is a default, a save writes the stored text
// instead of the derived figure.
std::string CostSheet::SavedLoanFigureText(Field field) const {
  if (!loanFiguresInForce_ || At(field).origin == Origin::Defaults) return At(field).text;
  return LoanFigureText(field);
}

// An empty loan figure is shown as no text at all.
std::optional<std::string> CostSheet::Shown(Field field) const {
  switch (field) {
    case Field::NetTotal:
      return NetTotalText();
    case Field::GrossTotal:
      return GrossTotalText();
    case Field::EligibleCost:
    case Field::LoanAmount: {
      std::string text = LoanFigureText(field);
      if (text.empty()) return std::nullopt;
      return text;
    }
    default:
      return At(field).text;
  }
}

// Loan figures are compared with the figure text directly, so typing an empty field over an empty
// figure counts as no change, whereas Shown would give no text to compare.
bool CostSheet::Shows(Field field, const std::string& text) const {
  if (field == Field::EligibleCost || field == Field::LoanAmount)
    return text == LoanFigureText(field);
  return text == Shown(field);
}

std::optional<LoanReading> CostSheet::ReadLoan(Refusal& refusal) const {
  if (const std::optional<Refusal> noTotal = TotalsRefusal()) {
    refusal = *noTotal;
    return std::nullopt;
  }
  const std::optional<money::Amount> gross = GrossInForce();
  // The gross total is present here, so no gross total in force means a typed gross that reads as
  // no amount. Reading it again yields the conversion refusal on the gross total field.
  if (!gross) {
    // A typed gross total that is no number.
    float ignored = 0;
    ReadNumber(grossTyped_ ? grossTyped_->text : std::string(), Field::GrossTotal, ignored,
               refusal);
    return std::nullopt;
  }
  LoanReading reading;
  reading.grossBasis = *gross;
  LoanTerms& terms = reading.terms;
  // The area and the eligible cost come first, and have no message of their own.
  if (!ReadNumber(At(Field::CollectorArea).text, Field::CollectorArea, terms.CollectorArea,
                  refusal) ||
      !ReadNumber(LoanFigureText(Field::EligibleCost), Field::EligibleCost, terms.EligibleCost,
                  refusal))
    return std::nullopt;
  const struct {
    Field field;
    float LoanTerms::*term;
    const char* emptyMessage;
  } inputs[] = {
      {Field::LoanPercent, &LoanTerms::SubsidyPercent, "Puste pole wysokość procentowa dotacji!"},
      {Field::LoanAmount, &LoanTerms::LoanAmount, "Puste pole wysokość kredytu!"},
      {Field::InterestRate, &LoanTerms::InterestRate, "Puste pole oprocentowanie kredytu!"},
      {Field::CommissionRate, &LoanTerms::CommissionRate,
       "Puste pole prowizja za udzielenie kredytu!"},
      {Field::OtherLoanCosts, &LoanTerms::OtherCosts, "Puste pole inne koszty udzielenia kredytu!"},
      {Field::LoanMonths, &LoanTerms::LoanMonths, "Puste pole okres kredytowania!"},
      {Field::WaitingMonths, &LoanTerms::WaitingMonths, "Puste pole czas oczekiwania na dotacje!"},
  };
  // Terms are checked in table order, and the first empty or unreadable one is the refusal. The
  // loan amount is read as shown, derived when not typed.
  for (const auto& input : inputs) {
    const std::string text =
        input.field == Field::LoanAmount ? LoanFigureText(Field::LoanAmount) : At(input.field).text;
    if (text.empty()) {
      refusal = {input.emptyMessage, input.field};
      return std::nullopt;
    }
    if (!ReadNumber(text, input.field, terms.*input.term, refusal)) return std::nullopt;
  }
  // A negative tax scale means none was chosen.
  if (taxScale_ < 0) {
    refusal = {"Nie wybrano stosowanej skali podatkowej!", Field::TaxScale};
    return std::nullopt;
  }
  terms.TaxScale = taxScale_;
  return reading;
}

std::optional<Refusal> CostSheet::ComputeLoan() {
  Refusal refusal;
  const std::optional<LoanReading> reading = ReadLoan(refusal);
  if (!reading) return refusal;
  LoanOutcome outcome{*reading, ComputeSubsidisedLoan(reading->terms)};
  // The eligible cost computed with reads in zł and grosze, cut down to the collectors' cap when
  // above it: the user's amount from now on, held against the same gross total.
  const std::string capped = money::Text(money::OfStored(outcome.result.EligibleCost));
  // Holding the eligible cost the loan computed, as text, against the gross basis makes it the
  // user's amount. The stored reading gets the same float, because Loan() re-reads this text, and
  // an unequal reading would drop the outcome at once.
  if (capped != LoanFigureText(Field::EligibleCost)) {
    eligibleTyped_ = HeldAmount{capped, reading->grossBasis};
    Slot(Field::EligibleCost) = {capped, Origin::User};
    outcome.reading.terms.EligibleCost = ReadFloat(capped);
  }
  loan_ = outcome;
  return std::nullopt;
}

// loan_ is kept even when stale. It stands again if the inputs return to the reading it came from.
std::optional<LoanOutcome> CostSheet::Loan() const {
  if (!loan_) return std::nullopt;
  Refusal refusal;
  const std::optional<LoanReading> reading = ReadLoan(refusal);
  if (!reading || !(*reading == loan_->reading)) return std::nullopt;
  return loan_;
}

ComputeReading CostSheet::ReadCompute() const {
  ComputeReading reading;
  Refusal refusal;
  // A refusal drops the warnings gathered so far, so the caller shows only the refusal.
  const auto refuse = [&reading](const Refusal& r) {
    reading.refusal = r;
    reading.warnings.clear();
    return reading;
  };
  const Totals totals = Sums();
  // A net total typed that is no number.
  if (const std::string* typed = NetTyped(); typed && !money::Read(*typed)) {
    float ignored = 0;
    ReadNumber(*typed, Field::NetTotal, ignored, refusal);
    return refuse(refusal);
  }
  if (const std::optional<Refusal> noTotal = TotalsRefusal()) return refuse(*noTotal);
  ComputeInputs in;
  in.net = net_;
  in.npv = Ticked(Option::Npv);
  in.ticked = options_;
  in.heatingType = heating_.type;

  // The fuel data, under the chosen radio.
  const Field priceField = net_ ? Field::FuelPriceNet : Field::FuelPriceGross;
  FuelData fuel;
  // An empty fuel field leaves its value unset, so CheckFuelData can tell missing from zero.
  const auto readFuel = [&](Field field, std::optional<float>& value) {
    if (At(field).text.empty()) return true;
    float number = 0;
    if (!ReadNumber(At(field).text, field, number, refusal)) return false;
    value = number;
    return true;
  };
  if (!readFuel(priceField, fuel.Price) || !readFuel(Field::Efficiency, fuel.Efficiency) ||
      !readFuel(Field::CalorificValue, fuel.CalorificValue))
    return refuse(refusal);
  switch (CheckFuelData(heating_.type, fuel)) {
    case FuelDataFault::None:
      break;
    case FuelDataFault::Price:
      return refuse({"Nie podano kosztu zakupu paliwa lub energii !!!", priceField});
    case FuelDataFault::HeatPumpCop:
      return refuse({"Współczynnik COP musi być wiekszy od 0 !!!", Field::Efficiency});
    case FuelDataFault::Efficiency:
      return refuse({"Sprawność procesu musi być większa od 0 !!!", Field::Efficiency});
    case FuelDataFault::CalorificValue:
      return refuse({"Wartość opałowa musi być większa od 0 !!!", Field::CalorificValue});
  }
  in.fuelPrice = *fuel.Price;
  in.efficiency = *fuel.Efficiency;
  in.calorificValue = fuel.CalorificValue;

  const std::string& life = At(Field::ServiceLife).text;
  if (!life.empty() && !ReadNumber(life, Field::ServiceLife, in.serviceLife, refusal))
    return refuse(refusal);
  // The negated comparison also refuses a NaN life. An empty life keeps ComputeInputs' initial
  // value, which must pass the same test.
  if (!(in.serviceLife > 0))
    return refuse(
        {"Nie można wykonać obliczeń dla okresu eksploatacji równego 0 lat !", Field::ServiceLife});

  // The investment: the net total, or the gross total in force (one typed over it too).
  if (net_) {
    in.investment = totals.net;
  } else if (!totals.grossInForce) {
    float ignored = 0;
    ReadNumber(grossTyped_ ? grossTyped_->text : std::string(), Field::GrossTotal, ignored,
               refusal);
    return refuse(refusal);
  } else {
    in.investment = *totals.grossInForce;
  }

  // An option ticked without its value counts 0, with a notice; one that is no number refuses.
  const auto option = [&](Option box, Field field, float& value, const char* emptyMessage) {
    if (!Ticked(box)) return true;
    if (At(field).text.empty()) {
      reading.warnings.push_back({emptyMessage, field});
      return true;
    }
    // The pump cost reads "b/d" while the design's fittings give no pressure drop: no figure to
    // count, and not the user's typing either.
    if (field == Field::PumpCost && At(field).text == kNoFigure) {
      refusal = {
          "Brak kosztu energii elektrycznej do napędu pompy: popraw dane armatury, wpisz "
          "ten koszt lub odznacz go ",
          field};
      return false;
    }
    return ReadNumber(At(field).text, field, value, refusal);
  };
  float subsidy = 0;
  if (!option(Option::Subsidy, Field::Subsidy, subsidy,
              "Zaznaczono dotację, lecz nie podano jej wartości "))
    return refuse(refusal);
  // The subsidy is kept in grosze from its text. The float is the fallback only when the text
  // reads as a float but not as an amount.
  if (Ticked(Option::Subsidy) && !At(Field::Subsidy).text.empty())
    in.subsidy = money::Read(At(Field::Subsidy).text).value_or(money::OfValue(subsidy));
  // When growth is unticked, the growth rate is read from the inflation field whether or not
  // inflation is ticked, and an unreadable one refuses.
  if (Ticked(Option::Growth)) {
    if (!option(Option::Growth, Field::Growth, in.growth,
                "Zaznaczono inflację cen paliw i energii, lecz nie podano jego wartości "))
      return refuse(refusal);
  } else if (!ReadNumber(At(Field::Inflation).text, Field::Inflation, in.growth, refusal)) {
    // Energy prices follow inflation: its rate is read whether or not inflation is ticked.
    return refuse(refusal);
  }
  if (!option(Option::Upkeep, Field::Upkeep, in.upkeep,
              "Zaznaczono koszt utrzymania instalacji, lecz nie podano jego wartości ") ||
      !option(Option::PumpCost, Field::PumpCost, in.pumpCost,
              "Zaznaczono koszt energii elektrycznej do napędu pompy, lecz nie podano jego "
              "wartości ") ||
      !option(Option::Discount, Field::Discount, in.discount,
              "Zaznaczono dyskont, lecz nie podano jego wartości ") ||
      !option(Option::Inflation, Field::Inflation, in.inflation,
              "Zaznaczono inflację pozostałych cen, lecz nie podano jej wartości "))
    return refuse(refusal);

  // A ticked loan whose outcome no longer stands adds no subsidy and causes no refusal. Compute
  // recomputes it before reading again.
  if (Ticked(Option::Loan)) {
    const std::optional<LoanOutcome> loan = Loan();
    if (loan) in.loanSubsidy = loan->result.NetSubsidyAmount;
  }
  reading.inputs = in;
  return reading;
}

// Prices are compared by their bits, so 0.0 and -0.0 differ, and a NaN price equals itself.
bool CostSheet::TypedItem::operator==(const TypedItem& o) const {
  // Prices compared by their bits: the price the text gave, not one equal to it.
  return text == o.text && std::memcmp(&price, &o.price, sizeof price) == 0 && refused == o.refused;
}

// A typed item shows only while the design's price has exactly the bits the text gave. at throws
// for an item outside the array.
const CostSheet::TypedItem* CostSheet::ItemTyped(int item, float price) const {
  const std::optional<TypedItem>& typed = items_.at(size_t(item));
  if (!typed || std::memcmp(&typed->price, &price, sizeof price) != 0) return nullptr;
  return &*typed;
}

void CostSheet::HoldResults(const ComputeInputs& inputs, const CostResults& results) {
  results_ = HeldResults{inputs, results};
}

// Held results count only while the inputs read now equal those they were computed from. Any
// changed text, tick or loan subsidy hides them.
std::optional<CostResults> CostSheet::Results() const {
  if (!results_) return std::nullopt;
  const ComputeReading now = ReadCompute();
  if (!now.inputs || *now.inputs != results_->inputs) return std::nullopt;
  return results_->results;
}

// The loan and the results compare by their readings and inputs only, not by the figures computed
// from them.
bool CostSheet::operator==(const CostSheet& o) const {
  return inputs_ == o.inputs_ && options_ == o.options_ && net_ == o.net_ &&
         taxScale_ == o.taxScale_ && heating_ == o.heating_ && netTyped_ == o.netTyped_ &&
         grossTyped_ == o.grossTyped_ && eligibleTyped_ == o.eligibleTyped_ &&
         loanTyped_ == o.loanTyped_ && items_ == o.items_ &&
         loanFiguresInForce_ == o.loanFiguresInForce_ && netTotal_ == o.netTotal_ &&
         collectors_ == o.collectors_ && area_ == o.area_ &&
         (loan_.has_value() == o.loan_.has_value()) &&
         (!loan_ || loan_->reading == o.loan_->reading) &&
         results_.has_value() == o.results_.has_value() &&
         (!results_ || results_->inputs == o.results_->inputs);
}

// The flag marks the money amounts, the subsidy and upkeep, which are written in shortest form.
// The rates are written from the stored float with 4 as its second argument.
const std::array<RecordAssumption, 5>& RecordAssumptions() {
  static const std::array<RecordAssumption, 5> assumptions = {{
      {Field::Growth, &CKoszty::IleRocznyWzrost, false},
      {Field::Subsidy, &CKoszty::IleDotacja, true},
      {Field::Upkeep, &CKoszty::IleEksploatacja, true},
      {Field::Discount, &CKoszty::IleDyskont, false},
      {Field::Inflation, &CKoszty::IleInflacja, false},
  }};
  return assumptions;
}

const std::array<RecordOption, 8>& RecordOptions() {
  static const std::array<RecordOption, 8> options = {{
      {Option::Growth, &CKoszty::WzrostCenTakNie},
      {Option::Subsidy, &CKoszty::DotacjaTakNie},
      {Option::Upkeep, &CKoszty::EksploatacjaTakNie},
      {Option::PumpCost, &CKoszty::KosztPompyTakNie},
      {Option::Discount, &CKoszty::DyskontTakNie},
      {Option::Inflation, &CKoszty::InflationOn},
      {Option::Npv, &CKoszty::NPVTakNie},
      {Option::Loan, &CKoszty::NfosigwSubsidyOn},
  }};
  return options;
}

// Texts go in with Origin::File, so fuel prices and empty loan figures follow Set's file rules.
// Any flag other than 1 leaves its box unticked.
void TakeCostRecord(CostSheet& sheet, const CKoszty& record) {
  for (const RecordAssumption& a : RecordAssumptions()) {
    const float value = record.*a.value;
    sheet.Set(a.field, a.amount ? ShortestText(value) : StoredFloatText(value, 4), Origin::File);
  }
  for (const RecordOption& o : RecordOptions()) sheet.Tick(o.option, record.*o.flag == 1);
}

// Writes 1 or 0 for each box, so a record's other flag values do not survive a commit.
void CommitOptions(const CostSheet& sheet, CKoszty& record) {
  for (const RecordOption& o : RecordOptions()) record.*o.flag = sheet.Ticked(o.option) ? 1 : 0;
}

// Falls back to the recorded value whenever the field's text does not read as a float, an empty
// text included.
float ValueOr(const CostSheet& sheet, Field field, float recorded) {
  const std::string& text = sheet.At(field).text;
  return ReadsAsFloat(text) ? ReadFloat(text) : recorded;
}

}  // namespace costs
