#pragma once
// The report viewer: shows a saved report, prints it piece by piece (the text
// before each separator line is one printed document) and saves it elsewhere.
// Shown modally by its caller after LoadReport.

#include <QDialog>

#include <functional>
#include <string>

#include "platform/CommonDialog.h"
#include "platform/RichTextBox.h"
#include "report/ReportPages.h"

class QAction;
class QMenu;
class QMenuBar;

namespace lagwell {

class frmViewReport : public QDialog {
public:
    static constexpr const char* kPrintFailure = "An error has occured while printing report.";
    static constexpr const char* kSaveFailure = "A problem occured while saving report.";

    // `programFolder` is where Save starts; `setReportPath` gets the path of
    // every saved copy (the main window's report-path box).
    frmViewReport(std::string programFolder, std::function<void(const std::string&)> setReportPath,
                  QWidget* parent = nullptr);

    // Shows the file when one exists there; a file that cannot be read
    // leaves the window empty, without a message.
    void LoadReport(const std::string& sPath);

    void mnuFileprint_Click();
    void mnuFileSave_Click();
    void mnuFileClose_Click();

    const std::string& ReportFile() const { return msReportFile; }

    platform::RichTextBox* RichTextBox1 = nullptr;
    platform::CommonDialog CommonDialog1;
    QMenuBar* MenuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileprint = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSpace = nullptr;
    QAction* mnuFileClose = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();

    std::string msProgramFolder;
    std::function<void(const std::string&)> mSetReportPath;
    std::string msReportFile;
};

}  // namespace lagwell
