// The window layout: panels and pages follow the window's size, and each page
// then lays out its own frames and grids.

#include <QResizeEvent>
#include <QStatusBar>

#include <algorithm>
#include <exception>

#include "calc/ResultsPage.h"
#include "report/wizard/ReportWizard.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/library/BaseMetalsPage.h"
#include "ui/library/FuelTypesPage.h"
#include "ui/library/InsulationMaterialPage.h"
#include "ui/library/JacketMaterialsPage.h"
#include "ui/library/UserInformationPage.h"
#include "ui/shell/Placement.h"
#include "ui/shell/frmMain.h"

namespace lagwell {

namespace {

constexpr int32_t kHeaderTop = 60;
constexpr int32_t kHeaderHeight = 540;
constexpr int32_t kHeaderButtonWidth = 1080;
constexpr int32_t kHeaderButtonHeight = 390;
constexpr int32_t kHeaderGap = 60;
// The header picture's caption, at its left end, stays uncovered.
constexpr int32_t kHeaderCaptionWidth = 3000;

}  // namespace

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ResizeControls();
}

// The header strip spans the main panel above it: the picture at its left,
// the header text over the rest but for the two buttons at its right end
// while they are shown.
void frmMain::PlaceHeader() {
    using shell::Place;
    const int32_t left = shell::LeftOf(picMain);
    const int32_t width = shell::WidthOf(picMain);
    Place(Image1, left, kHeaderTop, width, kHeaderHeight);
    const int32_t buttonTop = kHeaderTop + (kHeaderHeight - 60 - kHeaderButtonHeight) / 2;
    const int32_t showReportLeft = left + width - kHeaderGap - kHeaderButtonWidth;
    const int32_t backLeft = showReportLeft - kHeaderGap - kHeaderButtonWidth;
    Place(cmdShowReport, showReportLeft, buttonTop, kHeaderButtonWidth, kHeaderButtonHeight);
    Place(cmdBack[6], backLeft, buttonTop, kHeaderButtonWidth, kHeaderButtonHeight);
    // The picture's lowest rows are a band of the panel colour; the text's
    // background ends above it.
    const int32_t textLeft = Image1->Picture().isNull() ? left : left + kHeaderCaptionWidth;
    const int32_t textRight = cmdShowReport->isHidden() ? left + width : backLeft - kHeaderGap;
    Place(lblHeader, textLeft, kHeaderTop, std::max<int32_t>(0, textRight - textLeft), kHeaderHeight - 60);
    lblHeader->raise();
    cmdBack[6]->raise();
    cmdShowReport->raise();
}

void frmMain::ResizeControls() {
    if (isMinimized()) return;
    try {
        using namespace shell;
        // The window keeps 800 by 600 pixels at least (Qt enforces the
        // minimum size set at construction; this covers a platform that
        // ignores it).
        if (width() < 800 || height() < 600) resize(std::max(width(), 800), std::max(height(), 600));

        // In the coordinates of the window's surface, whose bottom is the
        // status bar's top.
        const int32_t statusBarTop = HeightOf(centralWidget());
        const int32_t formWidth = WidthOf(this);
        SetHeight(picLeft, statusBarTop - 135 - 540);
        SetHeight(picMain, statusBarTop - 135 - 540);
        SetWidth(picMain, formWidth - 135 - 2940);
        SetWidth(imgBackground, WidthOf(picMain));
        SetHeight(imgBackground, HeightOf(picMain));
        for (auto& [number, page] : fraData) {
            SetWidth(page, WidthOf(picMain) - 180);
            SetHeight(page, HeightOf(picMain) - 180);
        }
        PlaceHeader();

        mInputPage->ApplyLayout();
        mResultsPage->ApplyLayout();
        mReportWizard->ApplyLayout();
        mUserInformationPage->ApplyLayout();
        mInsulationMaterialPage->ApplyLayout();
        mFuelTypesPage->ApplyLayout();
        mJacketMaterialsPage->ApplyLayout();
        mBaseMetalsPage->ApplyLayout();
    } catch (const std::exception&) {}  // a resize never stops the window; pages keep their last layout
}

}  // namespace lagwell
