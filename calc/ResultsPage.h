#pragma once
// The results page (fraData(500)): the report frame with the results grid,
// the summary labels the calculation writes after each run, and the audit
// controls.

#include <QFrame>
#include <QWidget>

#include "calc/AuditFile.h"
#include "calc/CalculationDriver.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"
#include "platform/Grid.h"

namespace lagwell {

class ResultsPage : public QFrame {
    Q_OBJECT
public:
    static constexpr int kPageNumber = 500;

    explicit ResultsPage(QWidget* parent);

    // Headings, widths, alignments and row heights of the results grid as
    // start-up gives them.
    void SetupGrid();
    // The page's rows of the window layout: the report frame follows the
    // page's height and the grid follows the frame's.
    void ApplyLayout();

    platform::Frame* fraReport = nullptr;
    platform::Grid* flxResults = nullptr;

    // Captions of the summary: elements 0 to 8, 52 and 60 to 77.
    platform::ControlArray<platform::Label> Label4{"Label4"};

    platform::Label* lblCondensationControlThickness = nullptr;
    platform::ControlArray<platform::Label> lblRelativeHumidity{"lblRelativeHumidity"};  // element 2
    platform::ControlArray<platform::Label> lblDewPoint{"lblDewPoint"};                  // element 2

    platform::Label* lblFuelName = nullptr;
    platform::Label* lblReportHeatContent = nullptr;
    platform::Label* lblReportFuelCost = nullptr;
    platform::Label* lblReportEfficiency = nullptr;
    platform::ControlArray<platform::Label> lblHoursPerYear{"lblHoursPerYear"};  // element 3

    platform::Label* lblDescription = nullptr;
    platform::Label* lblSystemUnits = nullptr;
    platform::Label* lblGeometry = nullptr;
    platform::Label* lblBareSurfaceEmittance = nullptr;
    platform::ControlArray<platform::Label> lblPipeSize{"lblPipeSize"};        // element 1
    platform::ControlArray<platform::Label> lblProcessTemp{"lblProcessTemp"};  // element 2
    platform::ControlArray<platform::Label> lblAmbientTemp{"lblAmbientTemp"};  // element 2
    platform::ControlArray<platform::Label> lblWindSpeed{"lblWindSpeed"};      // element 2
    platform::Label* lblOuterJacketMaterial = nullptr;
    platform::Label* lblOuterSurfaceEmittance = nullptr;

    platform::ControlArray<platform::Label> lblInsulationLayer{"lblInsulationLayer"};          // 0 to 4
    platform::ControlArray<platform::Label> lblInsulationThickness{"lblInsulationThickness"};  // 0 to 4

    platform::Button* cmdAppendToAudit = nullptr;
    platform::Label* lblAuditPath = nullptr;
    platform::Button* cmdAuditBrowse = nullptr;

    // The handlers of the audit buttons.
    AuditFile mAuditFile{*this};
    // The calculation run that fills this page.
    CalculationDriver mCalculation{*this, flxResults};
};

}  // namespace lagwell
