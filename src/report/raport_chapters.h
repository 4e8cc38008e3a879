// The chapters of the PDF report, each composed only of CRaport's operations at fixed positions
// on pages of its own: the thermal calculations, the installation data sheets, the payback and
// ecological effect, and the charts.
#pragma once

#include <string>

class CRaport;
class CVindargast2;
class CKoszty;

// Opens a chapter page: a new page, its outline entry under the root and its centred title.
void OpenChapterPage(CRaport& report, const std::string& title);

// "Obliczenia cieplne": one page.
void WriteThermalChapter(CRaport& report, const CVindargast2& design);

// "Informacje o instalacji cz. 1" and "cz. 2", and "cz. 3" with two tanks: the design's devices,
// and its fittings with its pipes as the fittings window shows them.
void WriteInstallationChapters(CRaport& report, const CVindargast2& design);

// The design's economic texts as the cost window and the ecological calculator show them, as the
// payback chapter prints them (UTF-8); a figure of no calculation held for the design reads "b/d".
struct PaybackTexts {
  std::string ESumaKoszt, ESumaVat, ESumaBrutto;
  std::string DotacjaBrutto, KosztyKredytu, PodatekDotacja, DotacjaNetto;
  std::string EKredyt, Edit9, Label1, Edyskont, ElataEksploatacji;
  std::string StaticText13, EKosztZakupu, StaticText27;
  // The efficiency, or the COP of a heat pump, that the next cost calculation counts with.
  std::string ESprawnoscProcesu;
  std::string Edit7, Edit8, Edit3, Edit4, Edit5, Edit6, Edit1, Edit11;
  std::string StaticText77, StaticText65, StaticText67;
  std::string Emissions[8];  // the calculator's CO2, SO2, CO, NOx, dust, TOC, 16 WWA and BaP
  // The design's yearly pump electricity cost, as the cost window shows it; "b/d" before the
  // compute.
  std::string PumpCost;
  std::string Payback;  // the payback period in years
  std::string FuelName;
  // The boxes as ticked ("Tak", "Nie") and the rates and upkeep they count with, as the sheet
  // holds them.
  std::string LoanOn, SubsidyOn, GrowthOn, DiscountOn, UpkeepOn, PumpCostOn;
  float Inflation = 0, Growth = 0, Upkeep = 0;
};

// The texts of the design: its cost sheet, the calculator's sheet and the pump cost. Reading them
// changes nothing.
PaybackTexts PaybackTextsOf(const CVindargast2& design);

// "Zwrot z inwestycji i efekt ekologiczny": one page.
void WritePaybackChapter(CRaport& report, const CKoszty& costs, const PaybackTexts& texts);

// "Wykresy": one page of three monthly bar charts.
void WriteChartsChapter(CRaport& report, const CVindargast2& design);

// Number texts of the report.
std::string ReportGeneral(double value, int digits);
std::string ReportPlain(float value);
