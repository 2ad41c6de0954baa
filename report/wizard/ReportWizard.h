#pragma once
// The report wizard: eight page frames fraData(11) to fraData(18) of the main
// panel and their controls. The controls are members of the wizard itself,
// not of their pages, because the wizard's buttons and handlers read fields
// of several pages at once.

#include <QFrame>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/TextBox.h"
#include "report/CReport.h"
#include "report/ReportInputs.h"
#include "report/wizard/ReportInputHandlers.h"
#include "report/wizard/ReportWizardButtons.h"

namespace lagwell {

class CApplication;
class CFuel;

namespace wizard {
struct Field;
}

enum WizardPageNumber : int {
    JobInformationPage = 11,
    FuelInformationPage = 12,
    EconomicInformationPage = 13,
    ReportingOptionsPage = 14,
    InsulationSystemPage = 15,
    CostAndThicknessDataPage = 16,
    ChillerInformationPage = 17,
    SelectSurfacesPage = 18,
};

// A page frame with its caption drawn at its top left.
class WizardPage : public QFrame {
    Q_OBJECT
public:
    WizardPage(int number, const std::string& caption, QWidget* parent);

    int Number() const { return mNumber; }
    std::string Caption() const { return mCaption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mNumber;
    std::string mCaption;
};

class ReportWizard {
public:
    static constexpr int kFirstPage = JobInformationPage;
    static constexpr int kLastPage = SelectSurfacesPage;
    static constexpr int kSurfaceCount = 29;
    static constexpr int kCostRows = 18;

    // The pages are children of parent (the main panel) and start hidden.
    explicit ReportWizard(QWidget* parent);
    ReportWizard(const ReportWizard&) = delete;
    ReportWizard& operator=(const ReportWizard&) = delete;

    // Page 11 to 18; nullptr for any other number.
    QFrame* Page(int n) const;
    void ApplyLayout();

    // The fields as shown (report/wizard/WizardFields), the numbers also in
    // English units from the unit system si, with the user information
    // page's boxes when they are attached.
    ReportInputs Value(bool si) const;
    // Sets every control from the value in the job file's order, running
    // the controls' handlers as a user's entries would.
    void SetValue(const ReportInputs& value);
    // One field: the value's entry into its control, its control into the
    // value.
    void SetField(const ReportInputs& value, const wizard::Field& field);
    void ReadField(ReportInputs& value, const wizard::Field& field) const;
    // One row of the cost page, 0 to kCostRows - 1, as Value() reads it.
    ReportCostRow CostRowValue(int row, bool si) const;

    // The wizard's part of the switch between English and SI units. Every
    // unit caption for the unit system, and the captions of the 26 pipe
    // surfaces of the surface page (from start-up on, not only after a
    // switch).
    void WriteUnitCaptions(const CApplication& app, bool si);
    // The fuel page's captions of the price and the heating value for the
    // fuel at list position `position` (nullptr: none chosen); in English
    // they name the fuel's own units.
    void WriteFuelCaptions(const CFuel* fuel, int position, bool si);
    // Converts the values of the boxes into `si`'s system; with write false
    // it only reads them. A box that holds something other than a number
    // (an empty box is fine) throws units::Refusal with the field's name,
    // before anything is written. With keptOnly only the boxes that keep an
    // entry of si's system get it back.
    void ConvertUnitValues(bool si, bool write, bool keptOnly = false);

    // Buttons of every page: cmdNext(i) and cmdFinish(i) are on page 11 + i;
    // cmdBack 0 to 5 on pages 11 to 16, 7 on page 17, 8 on page 18 (element 6
    // is the calculation pages' Back button, which is not the wizard's).
    platform::ControlArray<platform::Button> cmdNext{"cmdNext"};
    platform::ControlArray<platform::Button> cmdFinish{"cmdFinish"};
    platform::ControlArray<platform::Button> cmdBack{"cmdBack"};
    // 0, 1 on page 12; 2 to 8 on page 13; 9 to 12 on page 15.
    platform::ControlArray<platform::Button> cmdContextHelp{"cmdContextHelp"};
    // Static captions of all pages.
    platform::ControlArray<platform::Label> Label4{"Label4"};

    // Job Information
    platform::TextBox* txtJobName = nullptr;
    platform::TextBox* txtReportName = nullptr;
    platform::TextBox* txtProjectNumber = nullptr;
    platform::TextBox* txtSystem = nullptr;
    platform::TextBox* txtDate = nullptr;
    platform::TextBox* txtLocation = nullptr;
    platform::TextBox* txtEngineer = nullptr;
    platform::TextBox* txtContact = nullptr;
    platform::TextBox* txtPhone = nullptr;
    platform::TextBox* txtPath = nullptr;
    platform::ComboBox* cboReportUnits = nullptr;
    platform::Frame* fraSurfaceService = nullptr;
    platform::OptionButton* optHot = nullptr;
    platform::OptionButton* optCold = nullptr;
    platform::Frame* fraApplication = nullptr;
    platform::OptionButton* optNew = nullptr;
    platform::OptionButton* optRetrofit = nullptr;
    platform::Frame* fraReportOutput = nullptr;
    platform::OptionButton* optPrint = nullptr;
    platform::OptionButton* optSave = nullptr;

    // Fuel Information
    platform::ComboBox* cboReportFuels = nullptr;
    platform::TextBox* txtReportFuelCost = nullptr;
    platform::TextBox* txtReportHeatingValue = nullptr;
    platform::TextBox* txtReportEfficiency = nullptr;
    platform::TextBox* txtReportAnnualInflationRate = nullptr;

    // Economic Information
    platform::TextBox* txtInterestRate = nullptr;
    platform::TextBox* txtTaxRate = nullptr;
    platform::TextBox* txtPlantDepreciationPeriod = nullptr;
    platform::TextBox* txtInsulationDepreciationPeriod = nullptr;
    platform::TextBox* txtInvestmentRate = nullptr;
    platform::TextBox* txtInsulationMaintenancePercent = nullptr;
    platform::TextBox* txtFuelMaintenancePercent = nullptr;
    platform::TextBox* txtAnnualOperation = nullptr;
    platform::TextBox* txtAnnualAverageTemp = nullptr;
    platform::TextBox* txtAnnualAverageWindSpeed = nullptr;
    platform::TextBox* txtPaybackReferenceThickness = nullptr;

    // Reporting Options
    platform::Frame* fraCostSource = nullptr;
    platform::OptionButton* optUserSuppliedThickness = nullptr;
    platform::OptionButton* optPreviousCostDate = nullptr;
    platform::OptionButton* optFEA = nullptr;
    platform::Frame* fraReportType = nullptr;
    platform::OptionButton* optEngineeringReport = nullptr;
    platform::OptionButton* optTablesReport = nullptr;
    platform::Frame* fraReportSurfaces = nullptr;
    platform::OptionButton* optReportSelectSurfaces = nullptr;
    platform::OptionButton* optReportAllSurfaces = nullptr;
    platform::TextBox* txtReportStartingTemperature = nullptr;
    platform::TextBox* txtReportTemperatureIncrement = nullptr;

    // Insulation System
    platform::ComboBox* cboReportInsulationMaterials = nullptr;
    platform::ComboBox* cboReportJacketMaterials = nullptr;
    platform::ComboBox* cboReportExistingInsulationMaterials = nullptr;
    platform::TextBox* txtReportExistingInsulationThickness = nullptr;
    platform::ComboBox* cboReportInstallationComplexity = nullptr;
    platform::ComboBox* cboReportRegionalProductivity = nullptr;
    platform::TextBox* txtReportLaborRate = nullptr;
    platform::TextBox* txtReportPipeInsulationPrice = nullptr;
    platform::TextBox* txtReportBoardInsulationPrice = nullptr;

    // Cost and Thickness Data: rows 0 to 5 single, 6 to 11 double, 12 to 17
    // triple layer.
    platform::ControlArray<platform::Label> lblSurfaceNumber{"lblSurfaceNumber"};  // element 0
    platform::Label* lblReportPipeSize = nullptr;
    platform::Frame* fraSingleLayer = nullptr;
    platform::Frame* fraDoubleLayer = nullptr;
    platform::Frame* fraTripleLayer = nullptr;
    platform::ControlArray<platform::TextBox> txtThickness{"txtThickness"};
    platform::ControlArray<platform::TextBox> txtCost{"txtCost"};
    // How the rows read in SI: a thickness typed in millimetres is the
    // library's nominal thickness of that metric size, a cost is per metre,
    // or per square metre on a flat surface. Set with the surface shown.
    std::shared_ptr<const Collection<CNominalThickness>> mCostNominals;
    bool mCostSurfaceFlat = false;
    // The unit system the surface was shown in, which its headings name: a
    // unit switch while the page is open leaves it as shown until the next
    // surface.
    bool mCostShownSI = false;

    // Chiller Information
    platform::TextBox* txtChillerCondensorFactor = nullptr;
    platform::TextBox* txtChillerCoefficientOfPerformance = nullptr;
    platform::TextBox* txtChillerWetBulbTemperature = nullptr;
    platform::TextBox* txtChillerRelativeHumidity = nullptr;
    platform::TextBox* txtChillerMakeUpWaterCost = nullptr;
    platform::TextBox* txtChillerMakeUpWaterInflationRate = nullptr;

    // Select Surfaces: element s - 1 stands for report surface s.
    platform::ControlArray<platform::CheckBox> chkSurface{"chkSurface"};

    // The user information page's boxes, which the value includes.
    UserInformationBoxes mUserInformation;
    // The handlers that copy the pages' inputs into the report object.
    ReportInputHandlers mInputHandlers{*this};
    // Next, Back, Finish and the help buttons.
    ReportWizardButtons mButtons{*this};

private:
    void BuildJobInformation(QWidget* page);
    void BuildFuelInformation(QWidget* page);
    void BuildEconomicInformation(QWidget* page);
    void BuildReportingOptions(QWidget* page);
    void BuildInsulationSystem(QWidget* page);
    void BuildCostAndThicknessData(QWidget* page);
    void BuildChillerInformation(QWidget* page);
    void BuildSelectSurfaces(QWidget* page);
    void BuildButtons(QWidget* page, int nextIndex, int backIndex);

    // A page's column of captioned boxes, one row each from the first row
    // down, with an optional help button beside the box.
    // The caption is the field's (report/wizard/WizardFields).
    struct BoxRow {
        const char* Name;
        platform::TextBox** Box;
        int Help = -1;  // the cmdContextHelp element; -1: none
    };
    struct BoxColumns {
        int32_t CaptionWidth;
        int32_t BoxLeft;
        int32_t BoxWidth;
        int32_t HelpLeft;
    };
    // Returns the number of rows laid out.
    int BoxRows(QWidget* page, std::initializer_list<BoxRow> rows, const BoxColumns& columns);

    platform::Label* Caption(QWidget* container, int index, const char* text, int32_t left, int32_t top, int32_t width);
    // The caption of the field whose control has the name, in English.
    platform::Label* FieldCaption(QWidget* container, const char* name, int32_t left, int32_t top, int32_t width);
    platform::TextBox* Box(QWidget* container, const char* name, int32_t left, int32_t top, int32_t width);
    platform::ComboBox* List(QWidget* container, const char* name, int32_t left, int32_t top, int32_t width);
    platform::Button* Help(QWidget* container, int index, int32_t left, int32_t top);

    std::array<WizardPage*, kLastPage - kFirstPage + 1> mPages{};
};

}  // namespace lagwell
