/*
 * Builds a main window over a temporary folder of its own and gives tests short ways to reach what
 * it holds. The constructor first lays out the folder's two files and the settings, then creates
 * and loads the window, so a test body starts with a loaded one. The accessors look controls up by
 * page number and object name, and Everything flattens the visible state into one map that a test
 * can compare before and after an action.
 */
#pragma once
// The main window over a program folder holding the shipped library, started
// as a returning user would start it, with recording services.

#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/CApplication.h"
#include "platform/FakeServices.h"
#include "report/wizard/ReportWizard.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/Settings.h"
#include "ui/shell/frmMain.h"

namespace lagwell {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        std::filesystem::copy_file(LAGWELL_SHIPPED_CONFIG,
                                   std::filesystem::path(mFolder.path().toStdString()) / "TarvoConfig.xml");
        // A default job of one varied layer of the library's first insulation
        // and nothing else, so the pages start with their own values.
        {
            // The inner block closes the stream, so the job is on disk before Load runs below.
            std::ofstream job(std::filesystem::path(mFolder.path().toStdString()) / "Default.lgw");
            job << "<Job Version=\"4\"><Insulation Layer=\"1\" Locked=\"Vary\" Thickness=\"\">1</Insulation></Job>";
        }
        using namespace settings;
        mServices.Settings.SaveSetting(kApp, kSection, kShowDisclaimer, kFalse);
        mServices.Settings.SaveSetting(kApp, kSection, kFirstRun, kFalse);
        ShellEnvironment environment;
        environment.ProgramFolder = mFolder.path().toStdString();
        // Returns at once, since a real modal loop would wait for a user.
        environment.ShowModal = [](QDialog&) {};
        mWindow = std::make_unique<frmMain>(environment);
        mWindow->Load();
    }

    template <class T>
    T& In(int page, const std::string& name) const {
        // An unknown page throws from at and an unknown name from the check below, so a mistyped
        // name fails the test instead of dereferencing null.
        T* control = mWindow->fraData.at(static_cast<int16_t>(page))->findChild<T*>(QString::fromStdString(name));
        if (!control) throw std::runtime_error("no control " + name + " on page " + std::to_string(page));
        return *control;
    }
    platform::TextBox& Box(int page, const std::string& name) const { return In<platform::TextBox>(page, name); }
    std::string Caption(int page, const std::string& name) const {
        // A caption may sit on a check box or a label. Check boxes are tried first, and a name
        // that is neither ends in the exception thrown by In.
        if (auto* check = mWindow->fraData.at(static_cast<int16_t>(page))
                              ->findChild<platform::CheckBox*>(QString::fromStdString(name)))
            return check->Caption();
        return In<platform::Label>(page, name).Caption();
    }
    CApplication& App() const { return *mWindow->mcApplication(); }
    CReport& Report() const { return *App().Report; }
    InsulationThicknessPage& Input() const { return *mWindow->mInputPage; }
    ReportWizard& Wizard() const { return *mWindow->mReportWizard; }
    platform::Grid& Layers() const { return *Input().flxInsulationLayers; }

    // Every text, caption and selection of the pages, the flag and the menu.
    std::map<std::string, std::string> Everything() const {
        std::map<std::string, std::string> all;
        for (const auto& [number, page] : mWindow->fraData) {
            // Keys look like "0:txtProcessTemp"; the page number keeps equal names on different
            // pages apart.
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

    // Both lists take the same position, so the input page and the wizard convert by the same
    // fuel.
    void SelectFuel(int position) {
        Input().cboFuelType->SetListIndex(position);
        Wizard().cboReportFuels->SetListIndex(position);
    }

    platform::FakeServices mServices;
    QTemporaryDir mFolder;
    // Declared last, so it is destroyed first, while the folder and the services still exist.
    std::unique_ptr<frmMain> mWindow;
};

}  // namespace lagwell
