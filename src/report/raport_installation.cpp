// The report's installation chapters: a data sheet of every selected device and the fittings.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/fittings_sheet.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/number_format.h"
#include "report/craport.h"
#include "report/raport_chapters.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// A titled block of boxed rows, label left and value right; returns the y below its last row.
float WriteBlock(CRaport& report, float y, const std::string& title, float gap, const Rows& rows) {
  // y counts from the top edge. The heading goes at y, the first row gap points below it, and each
  // further row RowHeight below the last. With RowHeight 14, the collector block at 140 with gap
  // 20 puts its 12 rows at 160 to 314 and returns 328. That leaves 30 points above the tank
  // heading at 358.
  report.DrawSectionHeading(report.LeftMargin, y, title);
  y += gap;
  for (const auto& row : rows) {
    report.WriteBoxedRow(y, row.first, row.second);
    y += report.RowHeight;
  }
  return y;
}

Rows CollectorRows(const CKolektor& c) {
  // The collector counts as certified only when its certificate text is not empty and is not
  // "brak".
  const bool certified = !c.Certyfikat.empty() && c.Certyfikat != "brak";
  return {
      {"Nazwa Producenta", c.NazwaProducenta},
      {"Typ", c.RodzajKolektora},
      {"Liniowy wskaźnik  [W/m2*K]", ReportGeneral(c.WspolczynnikLiniowy, 2)},
      {"Kwadratowy wskaźnik [W/m2*K2]", ReportGeneral(c.WspolczynnikKwadratowy, 2)},
      {"Sprawność optyczna [%]", ReportGeneral(c.SprawnoscOptyczna, 4)},
      {"Jednostkowe natężenie przepływu [l/h]", ReportGeneral(c.JednostkoweNatezenie, 4)},
      {"Jednostkowy spadek ciśnienia [mbar]", ReportGeneral(c.JednostkoweCisnienie, 4)},
      {"Pojemność absorbera [l]", ReportGeneral(c.PojemnoscAbsorbera, 4)},
      {"Powierzchnia efektywna [m2]", ReportGeneral(c.PowierzchniaKolektora, 4)},
      {"Cena netto", MoneyText(c.Cena, DotFormatSettings)},
      {"Strona producenta", c.StronaProducenta},
      {"Certyfikat", certified ? "Tak" : "Nie"},
  };
}

// Both tanks print with the same formats: numbers to 5 digits, the price as money.
Rows TankRows(const CZasobnik& t) {
  // The tank fields are floats. Every one goes through ReportGeneral with 5 digits.
  const auto number = [](float value) { return ReportGeneral(value, 5); };
  return {
      {"Nazwa Producenta", t.NazwaProducenta},
      {"Rodzaj", t.RodzajZasobnika},
      {"Pojemność zasobnika [l]", number(t.PojemnoscZasobnika)},
      {"Straty ciśnienia [mbar]", number(t.StratyCisnienia)},
      {"Pojemność wymienika solarnego [l]", number(t.PojemnoscWymiennika)},
      {"Maksymalna temperatura wody [° C]", number(t.TemperaturaWody)},
      // The working pressure is held in bar.
      {"Maksymalne ciśnienie pracy [bar]", number(t.CisnieniePracy)},
      {"Wysokość zasobnika [mm]", number(t.WysokoscZasobnika)},
      {"Średnica zasobnika [mm]", number(t.SrednicaZasobnika)},
      {"Grubość izolacji [mm]", number(t.GruboscIzolacji)},
      {"Cena netto", MoneyText(t.Cena, DotFormatSettings)},
      {"Strona producenta", t.StronaProducenta},
  };
}

Rows ControllerRows(const CSterownik& s) {
  return {
      {"Nazwa Producenta", s.NazwaProducenta},
      {"Liczba zasobnikow", std::to_string(s.IleZasobnikow)},
      {"Zastosowanie CWU+CO", s.CWCCO},
      {"Programowalny próg temperatury", s.ProgramatorTemperatury},
      {"Ochrona przed przegrzaniem", s.OchronaPrzedPrzegrzaniem},
      {"Liczba czujników temperatury", std::to_string(s.LiczbaCzujnikow)},
      {"Liczba obiegów", std::to_string(s.LiczbaObiegow)},
      {"Liczba wyjść", std::to_string(s.LiczbaWyjsc)},
      {"Czujnik temperatury", s.CzujnikTemperatury},
      {"Cena netto", MoneyText(s.Cena, DotFormatSettings)},
      {"Strona producenta", s.StronaProducenta},
  };
}

Rows PumpRows(const CPompaObiegowa& p) {
  return {
      {"Nazwa Producenta", p.NazwaProducenta},
      {"Maksymalna wysokość podnoszenia [m]", ReportGeneral(p.MaksymalnaWysokosc, 5)},
      {"Liczba zaworów odcinających", std::to_string(p.LiczbaZaworow)},
      // The valve's opening pressure is held in bar.
      {"Ciśnienie reakcji zaworu [bar]", ReportGeneral(p.CisnienieZaworu, 5)},
      {"Zakres regulacji [l/h]", p.ZakresRegulacji},
      {"Cena netto", MoneyText(p.Cena, DotFormatSettings)},
      {"Strona producenta", p.StronaProducenta},
  };
}

Rows VesselRows(const CNaczynie& n) {
  return {
      {"Nazwa producenta", n.NazwaProducenta},
      {"Dopuszczalna temperatura pracy [° C]", ReportGeneral(n.DopuszczalnaTemperatura, 4)},
      {"Dopuszczalne ciśnienie pracy [bar]", ReportGeneral(n.DopuszczalneCisnienie, 4)},
      {"Ciśnienie wstępne [bar]", ReportGeneral(n.CisnienieWstepne, 4)},
      {"Pojemność [l]", ReportGeneral(n.Pojemnosc, 4)},
      {"Cena netto", MoneyText(n.Cena, DotFormatSettings)},
      {"Strona producenta", n.StronaProducenta},
  };
}

Rows StructureRows(const CKonstrukcjaWsporcza& k) {
  return {
      {"Nazwa producenta", k.NazwaProducenta},
      {"Model", k.Model},
      {"Liczba kolektorów", k.LiczbaKolektorow},
      {"Typ kolektora", k.TypKolektora},
      {"Nachylenie [°]", k.Nachylenie},
      {"Nośność [kN]", ReportPlain(k.Nosnosc)},
      {"Montaż na ścianie", k.MontazNaScianie},
      {"Typ pokrycia dachu", k.TypPokryciaDachu},
      {"Cena netto", MoneyText(k.Cena, DotFormatSettings)},
      {"Strona producenta", k.StronaProducenta},
  };
}

void WriteFittings(CRaport& report, const CVindargast2& design) {
  const CFittings& f = design.Armatura;
  report.DrawSectionHeading(report.LeftMargin, 596, "Armatura");
  const auto count = [](int32_t n) { return std::to_string(n); };
  // Unit prices as typed (8.495, not 8.49), so that counts times prices add up to the total.
  const auto price = [](float value) { return UnitPriceText(value, DotFormatSettings); };
  // The pipes and the price are the design's, as the fittings window shows them: the record keeps
  // the length its last "PRZELICZ" or file gave, the design's pipes may have changed since.
  // Fittings that do not read, or a cost too large to compute, have no figure.
  const std::optional<float> fittingsPrice =
      design.FittingsComputed == 1 ? design.FittingsPrice() : design.PriceOf(f);
  const std::string total =
      fittingsPrice ? MoneyText(*fittingsPrice, DotFormatSettings) : std::string("b/d");
  // The first of the ten rows holds the column headings. The rows go through WriteParameterRow as
  // label, value and unit texts.
  const std::string lines[10][3] = {
      {"Nazwa", "Ilość", "Cena netto"},
      {"Zawór odcinający", count(f.ZaworOdcinajacyLiczba), price(f.ZaworOdcinajacyCena)},
      {"Zasuwa odcinająca", count(f.ZasuwaOdcinajacaLiczba), price(f.ZasuwaOdcinajacaCena)},
      {"Zawór zwrotny", count(f.ZaworZwrotnyLiczba), price(f.ZaworZwrotnyCena)},
      {"Kolanko", count(f.KolankoLiczba), price(f.KolankoCena)},
      {"T-przepływ", count(f.TPrzeplywLiczba), price(f.TPrzeplywCena)},
      {"T-rozgałęźnik", count(f.TRozgaleznikLiczba), price(f.TRozgaleznikCena)},
      {"Przewody rurowe [m]", fittings::PipeLengthText(design.PipeLength()), price(f.CenaZaMetr)},
      {"Średnica przewodów [mm]", count(design.SrednicaPrzewodu), ""},
      {"Całkowita cena netto armatury", " ", total},
  };
  // The first row is 15 points below the heading at 596. Rows are 15 apart, so the last row stands
  // at 611 + 9 × 15 = 746.
  float y = 611;
  for (const auto& line : lines) {
    report.WriteParameterRow(y, line[0], line[1], line[2]);
    y += 15;
  }
}

}  // namespace

void WriteInstallationChapters(CRaport& report, const CVindargast2& design) {
  OpenChapterPage(report, "Informacje o instalacji cz. 1");
  // ColumnWidth is set to 190 on each page of this chapter, instead of the default 129. It is not
  // restored, so chapters written afterwards see 190.
  report.ColumnWidth = 190;
  // Each Selected pointer is dereferenced without a check. The chapter needs a selected collector,
  // tank, controller, pump, vessel, structure and, with two tanks, a second tank.
  WriteBlock(report, 140, "Kolektor - " + design.SelectedCollector->Model, 20,
             CollectorRows(*design.SelectedCollector));
  WriteBlock(report, 358, "Zasobnik - " + design.SelectedTank->Model, 10,
             TankRows(*design.SelectedTank));
  WriteBlock(report, 566, "Sterownik - " + design.SelectedController->Model, 10,
             ControllerRows(*design.SelectedController));

  OpenChapterPage(report, "Informacje o instalacji cz. 2");
  report.ColumnWidth = 190;
  // With RowHeight 14, the blocks on this page follow each other with 30 points between them. The
  // pump rows end at 248 before the vessel at 278, the vessel rows at 386 before the structure at
  // 416, and the structure rows at 566 before the fittings heading at 596.
  WriteBlock(report, 140, "Pompa obiegowa - " + design.SelectedPump->Model, 10,
             PumpRows(*design.SelectedPump));
  WriteBlock(report, 278, "Naczynie wzbiorcze - " + design.SelectedVessel->Model, 10,
             VesselRows(*design.SelectedVessel));
  WriteBlock(report, 416, "Konstrukcja wsporcza", 10, StructureRows(*design.SelectedStructure));
  WriteFittings(report, design);

  // The third page opens only when the design has exactly two tanks. It holds the second tank's
  // data sheet.
  if (design.LiczbaZasobnikow != 2) return;
  report.ColumnWidth = 190;
  OpenChapterPage(report, "Informacje o instalacji cz. 3");
  WriteBlock(report, 140, "Zasobnik - " + design.SelectedTank2->Model, 10,
             TankRows(*design.SelectedTank2));
}
