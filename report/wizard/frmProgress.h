#pragma once
// The progress window of a report run: "Report Progress" with a bar and a
// label, shown without modality; each step lets pending window events run so
// it repaints while the run works.

#include <QDialog>

#include <cstdint>
#include <string>

#include "report/ReportRun.h"

class QLabel;
class QProgressBar;

namespace lagwell {

class frmProgress : public QDialog, public ReportProgress {
public:
    explicit frmProgress(QWidget* parent = nullptr);

    void Start(const std::string& label, int32_t maximum) override;
    void Step() override;
    void Close() override;

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;
};

}  // namespace lagwell
