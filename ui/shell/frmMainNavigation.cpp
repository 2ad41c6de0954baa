// Categories, menu items and pages of the main window; the input page shows
// the fields of each menu item itself.

#include <QAction>
#include <QBrush>
#include <QPalette>
#include <QPixmap>

#include <exception>

#include "app/CApplication.h"
#include "platform/PlatformError.h"
#include "report/wizard/ReportWizard.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/Placement.h"
#include "ui/shell/frmMain.h"

namespace lagwell {

namespace {

// Category c's picture, or menu item i's of category c: "0on.gif", "31off.gif".
std::string PictureName(int c, const char* suffix) {
    std::string name = std::to_string(c);
    name.append(suffix);
    return name;
}
std::string PictureName(int c, int i, const char* suffix) {
    std::string name = std::to_string(c);
    name.append(std::to_string(i));
    name.append(suffix);
    return name;
}

}  // namespace

platform::ControlArray<platform::ImageBox>& frmMain::MenuImages(int16_t category) {
    switch (category) {
    case 0:
        return imgMenu0;
    case 1:
        return imgMenu1;
    case 2:
        return imgMenu2;
    case 3:
        return imgMenu3;
    default:
        platform::Raise(platform::errBadIndex);
    }
}

void frmMain::SetCalculationCommands(bool visible) {
    cmdBack[6]->SetVisible(visible);
    cmdShowReport->SetVisible(visible);
    mnuFileCalculate->setEnabled(visible);
    mnuFileExportReport->setEnabled(visible);
    mnuFilePrintReport->setEnabled(visible);
}

void frmMain::EnableCalculationCommands() {
    cmdBack[6]->SetEnabled(true);
    cmdShowReport->SetEnabled(true);
    mnuFileCalculate->setEnabled(true);
    mnuFileExportReport->setEnabled(true);
    mnuFilePrintReport->setEnabled(true);
}

void frmMain::SetHeader(const QColor& color, const std::string& text) {
    lblHeader->SetBackColor(color);
    shell::SetBackColor(Image1, color);
    // The strip is wider than the picture: beyond it, the picture's last
    // column repeats, so its band at the foot runs on to the strip's end.
    const QPixmap picture = Image1->Picture();
    if (!picture.isNull()) {
        QPalette palette = Image1->palette();
        palette.setBrush(QPalette::Window, QBrush(picture.copy(picture.width() - 1, 0, 1, picture.height())));
        Image1->setPalette(palette);
    }
    lblHeader->SetCaption(text);
    PlaceHeader();
}

void frmMain::imgCategoryButtons_Click(int16_t Index) {
    EnableCalculationCommands();
    UpdateCategory(Index);
}

void frmMain::UpdateCategory(int16_t Index) {
    try {
        mlCurrentCategory = Index;
        LoadPicture(*imgCategoryButtons[Index], PictureName(Index, "on.gif"));
        SetCalculationCommands(Index != 2 && Index != 3);
        for (int16_t c = 0; c < kCategories; ++c) fraMenu[c]->SetVisible(false);
        if (Index != 3) {
            LoadPicture(*Image1, PictureName(Index, "header.bmp"));
        } else {
            Image1->ClearPicture();
        }
        const QColor pages = fraMenu[Index == 1 ? 1 : 0]->BackColor();
        for (int16_t p : {InputPageNumber, ResultsPageNumber}) shell::SetBackColor(fraData.at(p), pages);
        picLeft->SetBackColor(fraMenu[Index]->BackColor());
        picMain->SetBackColor(fraMenu[Index]->BackColor());
        fraMenu[Index]->SetVisible(true);
        UpdateMenu(0);
    } catch (const std::exception&) {}  // a missing picture or header ends the click; what it showed stays
}

void frmMain::UpdateMenu(int16_t Index) {
    try {
        mlCurrentMenuItem = Index;
        if (mlCurrentCategory < 0 || mlCurrentCategory >= kCategories) return;
        const int16_t category = mlCurrentCategory;
        auto& items = MenuImages(category);
        for (int16_t i = 0; i < kCategoryDesign[category].MenuCount; ++i)
            LoadPicture(*items[i], PictureName(category, i, "off.gif"));
        LoadPicture(*items[mlCurrentMenuItem], PictureName(category, mlCurrentMenuItem, "on.gif"));
        imgBackground->ClearPicture();
        SetHeader(kCategoryDesign[category].HeaderColor,
                  mcApplication()->HeaderText(mlCurrentCategory, mlCurrentMenuItem, 0));

        ApplyPageCode();

        cmdBack[6]->SetEnabled(true);
        ShowPageOfCode();
    } catch (const std::exception&) {}  // a missing picture or header ends the click; what it showed stays
}

// The selection's own settings: the input page's fields, and File > Open for
// the menu item that opens a job.
void frmMain::ApplyPageCode() {
    const int16_t pageCode = static_cast<int16_t>(mlCurrentCategory * 10 + mlCurrentMenuItem);
    mInputPage->ShowFieldsOf(pageCode);
    if (pageCode == 21) mnuFileOpen_Click();
}

// Taken from the members as they are now: File > Open, run by the selection
// step, may have changed them.
void frmMain::ShowPageOfCode() {
    for (auto& [number, frame] : fraData) frame->setVisible(false);
    const int16_t code = static_cast<int16_t>(mlCurrentCategory * 10 + mlCurrentMenuItem);
    int16_t page = code;
    switch (code) {
    case 1:
    case 2:
    case 10:
        page = InputPageNumber;
        break;
    case 20:
        page = JobInformationPage;
        break;
    default:
        break;
    }
    auto it = fraData.find(page);
    if (it == fraData.end()) return;
    it->second->setVisible(true);
    if (page == InputPageNumber) cmdBack[6]->SetEnabled(false);
}

void frmMain::ShowPage(int16_t page) {
    try {
        mlCurrentSelection = page;
        for (auto& [number, frame] : fraData) frame->setVisible(false);
        fraData.at(page)->setVisible(true);
        const QColor color = mlCurrentCategory >= 0 && mlCurrentCategory < kCategories
                                 ? kCategoryDesign[mlCurrentCategory].HeaderColor
                                 : QColor(0, 0, 0);
        SetHeader(color,
                  mcApplication()->HeaderText(static_cast<int16_t>(page / 100), static_cast<int16_t>((page % 100) / 10),
                                              static_cast<int16_t>(page % 10)));
    } catch (const std::exception&) {}  // an unknown page or header text leaves the frames as set so far
}

void frmMain::imgCategoryButtons_MouseMove(int16_t Index) {
    for (int16_t c = 0; c < kCategories; ++c) {
        const bool on = c == Index || c == mlCurrentCategory;
        LoadPicture(*imgCategoryButtons[c], PictureName(c, (on ? "on.gif" : "off.gif")));
    }
}

void frmMain::MenuHover(int16_t category, int16_t Index) {
    auto& items = MenuImages(category);
    for (int16_t i = 0; i < kCategoryDesign[category].MenuCount; ++i) {
        const bool on = i == Index || i == mlCurrentMenuItem;
        LoadPicture(*items[i], PictureName(category, i, (on ? "on.gif" : "off.gif")));
    }
}

// Every menu array but category 1's is compared with the one current menu
// item, whichever category is current.
void frmMain::Form_MouseMove() {
    unsetCursor();
    for (int16_t c = 0; c < kCategories; ++c)
        if (c != mlCurrentCategory) LoadPicture(*imgCategoryButtons[c], PictureName(c, "off.gif"));
    for (int16_t category : {0, 2, 3}) {
        auto& items = MenuImages(category);
        for (int16_t i = 0; i < kCategoryDesign[category].MenuCount; ++i)
            if (i != mlCurrentMenuItem) LoadPicture(*items[i], PictureName(category, i, "off.gif"));
    }
}

void frmMain::fraMenu_MouseMove(int16_t) { unsetCursor(); }
void frmMain::picLeft_MouseMove() { unsetCursor(); }
void frmMain::picMain_MouseMove() { unsetCursor(); }

}  // namespace lagwell
