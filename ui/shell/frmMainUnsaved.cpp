// Unsaved work in the main window: the job last opened or saved, the title
// that names its file and marks changes since, and the question asked before
// a close or an open would throw changes away.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <exception>
#include <filesystem>
#include <string>

#include "app/CApplication.h"
#include "platform/Services.h"
#include "ui/shell/frmMain.h"

namespace lagwell {

namespace {

constexpr const char* kUntitled = "Untitled";
// The pages whose fields the job file keeps: the input page, the report
// wizard's pages and the user information page.
constexpr int16_t kJobPages[] = {0, 11, 12, 13, 14, 15, 16, 17, 18, 30};

std::string JobFileName(const std::string& path) {
    if (path.empty()) return kUntitled;
    const std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? path : name;
}

}  // namespace

std::optional<job::Job> frmMain::ComparableJob() {
    try {
        job::Job job = JobOfWindow();
        job.Values[job::CurrentCategory].reset();
        job.Values[job::CurrentMenuItem].reset();
        return job;
    } catch (const std::exception&) {
        return std::nullopt;  // a window with no job to save compares as such
    }
}

bool frmMain::HasUnsavedChanges() { return mbLoaded && ComparableJob() != mSavedJob; }

void frmMain::MarkJobSaved() {
    mSavedJob = ComparableJob();
    UpdateTitle();
}

void frmMain::UpdateTitle() {
    setWindowTitle(QString::fromStdString(JobFileName(mcApplication()->JobPath) + "[*] - " + platform::kProgramTitle));
    setWindowModified(HasUnsavedChanges());
}

// A burst of changes (a job read, a unit switch) compares once, after it.
void frmMain::NoteJobChange() {
    if (mbJobChangePending) return;
    mbJobChangePending = true;
    QTimer::singleShot(0, this, [this] {
        mbJobChangePending = false;
        setWindowModified(HasUnsavedChanges());
    });
}

void frmMain::WatchJobFields() {
    for (int16_t number : kJobPages) {
        const auto page = fraData.find(number);
        if (page == fraData.end()) continue;
        for (auto* box : page->second->findChildren<QLineEdit*>())
            connect(box, &QLineEdit::textChanged, this, [this] { NoteJobChange(); });
        for (auto* list : page->second->findChildren<QComboBox*>())
            connect(list, &QComboBox::currentIndexChanged, this, [this] { NoteJobChange(); });
        for (auto* button : page->second->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::toggled, this, [this] { NoteJobChange(); });
        for (auto* grid : page->second->findChildren<QTableWidget*>()) {
            QAbstractItemModel* model = grid->model();
            connect(model, &QAbstractItemModel::dataChanged, this, [this] { NoteJobChange(); });
            connect(model, &QAbstractItemModel::rowsInserted, this, [this] { NoteJobChange(); });
            connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { NoteJobChange(); });
        }
    }
}

bool frmMain::SaveChangesFirst() {
    if (!HasUnsavedChanges()) return true;
    const std::string question = "Do you want to save the changes to " + JobFileName(mcApplication()->JobPath) + "?";
    switch (platform::AskToSave(question)) {
    case platform::SaveAnswer::Save:
        if (mcApplication()->JobPath.empty()) return SaveJobWithDialog();
        if (!SaveJob()) return false;
        MarkJobSaved();
        return true;
    case platform::SaveAnswer::Discard:
        return true;
    case platform::SaveAnswer::Cancel:
        break;
    }
    return false;
}

}  // namespace lagwell
