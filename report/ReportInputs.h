#pragma once
// The report wizard's and the user information page's fields as the report
// needs them: the boxes' texts as shown, numbers also in English units, the
// lists' choices, the options, the cost page's rows and the surface
// selection. The wizard gives and takes this value; the job window code and
// the input handlers go through it, and ApplyReportInputs copies it into the
// report object. Member names follow the job file's element names.

#include <array>
#include <optional>
#include <string>

#include "app/InsulationPageValue.h"
#include "report/ReportRun.h"

namespace lagwell {

class CReport;

// A number box: its text as shown, and its value in English units; nothing
// when the text is no number the report can take (the report then keeps
// what it had).
struct ReportNumber {
    std::string Text;
    std::optional<float> English;
};

// One row of the cost page: a thickness (in the units shown) and its
// installed cost.
struct ReportCostRow {
    ReportNumber Thickness;
    ReportNumber Cost;
};

struct ReportInputs {
    static constexpr int kCostRows = 18;

    bool SI = false;

    // User information
    std::string UserName;
    std::string CompanyName;
    std::string Address;
    std::string CityStateZip;
    std::string PhoneNumber;

    // Job Information
    std::string JobName;
    std::string ReportName;
    std::string ProjectNumber;
    std::string System;
    std::string Date;
    std::string Location;
    std::string Engineer;
    std::string Contact;
    std::string Phone;
    std::string Path;
    ListChoice ReportUnits;
    bool HotSurface = true;      // optHot, else optCold
    bool NewApplication = true;  // optNew, else optRetrofit
    bool PrintReport = false;    // optPrint, else optSave

    // Fuel Information
    ListChoice ReportFuel;
    ReportNumber ReportFuelCost;
    ReportNumber ReportHeatingValue;
    ReportNumber ReportEfficiency;
    ReportNumber ReportAnnualInflationRate;

    // Economic Information
    ReportNumber InterestRate;
    ReportNumber TaxRate;
    ReportNumber PlantDepreciationPeriod;
    ReportNumber NewInsulationDepreciationPeriod;
    ReportNumber InvestmentRate;
    ReportNumber InsulationMaintenancePercent;
    ReportNumber FuelMaintenancePercent;
    ReportNumber AnnualOperation;
    ReportNumber AnnualAverageTemp;
    ReportNumber AnnualAverageWindSpeed;
    ReportNumber PaybackReferenceThickness;

    // Reporting Options
    bool UserSuppliedCostData = false;
    bool PreviousCostData = false;
    bool FEA = false;
    bool EngineeringReport = false;  // optEngineeringReport, else optTablesReport
    bool ReportAllSurfaces = false;  // optReportAllSurfaces, else optReportSelectSurfaces
    ReportNumber ReportStartingTemperature;
    ReportNumber ReportTemperatureIncrement;

    // Insulation System
    ListChoice ReportInsulationMaterial;
    ListChoice ReportJacketMaterial;
    ListChoice ReportExistingInsulationMaterial;
    ReportNumber ReportExistingInsulationThickness;
    ListChoice ReportInstallationComplexity;
    ListChoice ReportRegionalProductivity;
    ReportNumber ReportLaborRate;
    ReportNumber ReportPipeInsulationPrice;
    ReportNumber ReportBoardInsulationPrice;

    // Cost and Thickness Data of the surface shown: single, double, triple
    // layer, six rows each.
    std::array<ReportCostRow, kCostRows> CostRows;

    // Chiller Information
    ReportNumber ChillerCondensorFactor;
    ReportNumber ChillerCoefficientOfPerformance;
    ReportNumber ChillerWetBulbTemperature;
    ReportNumber ChillerRelativeHumidity;
    ReportNumber ChillerMakeUpWaterCost;
    ReportNumber ChillerMakeUpWaterInflationRate;

    // Select Surfaces, with the Reporting Options' choice of all surfaces.
    ReportSurfaces Surfaces;
};

// Copies the texts, numbers and options into the report, and the cost rows
// into its cost grid at the surface shown. A number without an English value
// leaves its member. The lists reach the report through their own handlers,
// which look their entries up in the library.
void ApplyReportInputs(const ReportInputs& inputs, CReport& report);

// The same for one field of the value; a field without a report member (the
// two cost sources other than the estimate, the sizing standard) does
// nothing.
void ApplyReportInput(const ReportInputs& inputs, std::string ReportInputs::*field, CReport& report);
void ApplyReportInput(const ReportInputs& inputs, ReportNumber ReportInputs::*field, CReport& report);
void ApplyReportInput(const ReportInputs& inputs, bool ReportInputs::*field, CReport& report);
// The report's member of a number field, in English units; none for a field
// without one.
std::optional<float> ReportValue(const CReport& report, ReportNumber ReportInputs::*field);
// One cost row, 0 to kCostRows - 1; a text without a number is 0 there.
void ApplyReportCostRow(const ReportInputs& inputs, int row, CReport& report);

}  // namespace lagwell
