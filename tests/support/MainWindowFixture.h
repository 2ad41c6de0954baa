#pragma once
// The main window over a program folder of its own, with the recording
// services installed and modal windows that record instead of waiting. Each
// suite chooses the library it starts with and when it starts the window.

#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/CApplication.h"
#include "platform/FakeServices.h"
#include "report/CReport.h"
#include "report/wizard/ReportWizard.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/Settings.h"
#include "ui/shell/frmMain.h"

namespace lagwell {
class ResultsPage;
}

namespace lagwell::test {

class MainWindowFixture : public ::testing::Test {
protected:
    // Starts as a user who has seen the first-run prompt and turned the
    // disclaimer off.
    MainWindowFixture();
    ~MainWindowFixture() override;

    void SkipStartupPrompts();
    // The shipped library, over any library the folder holds.
    void CopyShippedLibrary();
    // The same with elements added at the end of a section ("Insulations").
    void CopyShippedLibraryWith(const std::string& section, const std::string& elements);
    // The shipped pictures, into the folder's images.
    void CopyShippedPictures();
    void WriteLibrary(std::string_view xml);
    // The shipped default job, over any the folder holds.
    void CopyShippedDefaultJob();
    void WriteDefaultJob(std::string_view xml);
    // A default job of one varied layer of the library's first insulation and
    // nothing else, so the pages start with their own values.
    void WriteOneLayerDefaultJob() {
        WriteDefaultJob(
            "<Job Version=\"4\"><Insulation Layer=\"1\" Locked=\"Vary\" Thickness=\"\">1</Insulation></Job>");
    }

    // Constructs the window and runs its start-up.
    frmMain& StartWindow();

    std::string Folder() const { return mFolder.path().toStdString(); }
    std::string Setting(const std::string& key);
    void SetSetting(const std::string& key, const std::string& value);

    template <class T>
    T* Find(const std::string& name) const {
        return mWindow->findChild<T*>(QString::fromStdString(name));
    }
    // The numbers of the page frames not hidden.
    std::vector<int> ShownPages() const;

    CApplication& App() const { return *mWindow->mcApplication(); }
    InsulationThicknessPage& Input() const { return *mWindow->mInputPage; }
    ResultsPage& Results() const { return *mWindow->mResultsPage; }
    ReportWizard& Wizard() const { return *mWindow->mReportWizard; }
    std::vector<std::string>& Messages() { return mServices.Messages.Shown; }

    platform::FakeServices mServices;
    QTemporaryDir mFolder;
    // The object names of the modal windows shown, in order.
    std::vector<std::string> mModals;
    // Answers each modal window as a user would, when set.
    std::function<void(QDialog&)> mAnswerModal;
    std::unique_ptr<frmMain> mWindow;
};

}  // namespace lagwell::test

namespace lagwell {

// The main window over the shipped library, started as a returning user
// would start it.
class MainWindowTest : public test::MainWindowFixture {
protected:
    MainWindowTest() {
        CopyShippedLibrary();
        WriteOneLayerDefaultJob();
        StartWindow();
    }

    template <class T>
    T& In(int page, const std::string& name) const {
        T* control = mWindow->fraData.at(static_cast<int16_t>(page))->findChild<T*>(QString::fromStdString(name));
        if (!control) throw std::runtime_error("no control " + name + " on page " + std::to_string(page));
        return *control;
    }
    platform::TextBox& Box(int page, const std::string& name) const { return In<platform::TextBox>(page, name); }
    std::string Caption(int page, const std::string& name) const {
        if (auto* check = mWindow->fraData.at(static_cast<int16_t>(page))
                              ->findChild<platform::CheckBox*>(QString::fromStdString(name)))
            return check->Caption();
        return In<platform::Label>(page, name).Caption();
    }
    CReport& Report() const { return *App().Report; }
    platform::Grid& Layers() const { return *Input().flxInsulationLayers; }

    // Every text, caption and selection of the pages, the flag and the menu.
    std::map<std::string, std::string> Everything() const {
        std::map<std::string, std::string> all;
        for (const auto& [number, page] : mWindow->fraData) {
            const std::string at = std::to_string(number) + ":";
            for (auto* box : page->findChildren<platform::TextBox*>()) all[at + box->Name()] = box->Text();
            for (auto* label : page->findChildren<platform::Label*>()) all[at + label->Name()] = label->Caption();
            for (auto* check : page->findChildren<platform::CheckBox*>()) all[at + check->Name()] = check->Caption();
            for (auto* list : page->findChildren<platform::ComboBox*>())
                all[at + list->Name()] = std::to_string(list->ListIndex()) + " " + list->Text();
        }
        for (int r = 0; r < Layers().Rows(); ++r)
            for (int c = 0; c < Layers().Cols(); ++c)
                all["grid " + std::to_string(r) + "," + std::to_string(c)] = Layers().TextMatrix(r, c);
        all["SI"] = App().SI ? "true" : "false";
        all["mnuUnitsEnglish"] = mWindow->mnuUnitsEnglish->isChecked() ? "checked" : "";
        all["mnuUnitsSI"] = mWindow->mnuUnitsSI->isChecked() ? "checked" : "";
        return all;
    }

    void SelectFuel(int position) {
        Input().cboFuelType->SetListIndex(position);
        Wizard().cboReportFuels->SetListIndex(position);
    }
};

}  // namespace lagwell
