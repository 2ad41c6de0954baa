#pragma once
// The report viewer: shows a saved report, prints it piece by piece (the text
// before each separator line is one printed document) and saves it elsewhere.
// Shown modally by its caller after LoadReport.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/CommonDialog.h"
#include "platform/RichTextBox.h"

class QAction;
class QMenu;
class QMenuBar;

namespace lagwell {

// A line of exactly 65 hyphens ends each printed piece of a report.
inline constexpr int kSeparatorLength = 65;

struct ReportPiece {
    int32_t Start = 0;   // in the bytes of the plain text, a line break two
    int32_t Length = 0;  // up to the separator line
};

// The printed pieces of a plain text (CR LF line breaks), in order: the text
// before each separator line, nothing after the last one. A separator line
// is a whole line of exactly 65 hyphens, also as the text's very end.
std::vector<ReportPiece> ReportPieces(const std::string& text);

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
