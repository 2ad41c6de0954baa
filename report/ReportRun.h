#pragma once
// What a report run takes from the window, as plain values and small
// interfaces, so the analysis and the writers run and are tested headless.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace lagwell {

// The surfaces a report covers, read once when the run starts: a selection
// changed during the run must not make the analysis and the writers disagree.
struct ReportSurfaces {
    static constexpr int32_t kCount = 29;

    bool All = false;                    // "Report on ALL Surfaces ..."
    std::array<bool, kCount> Checked{};  // element s - 1: surface s

    bool Reported(int32_t s) const { return s >= 1 && s <= kCount && (All || Checked[static_cast<size_t>(s - 1)]); }
    int32_t Count() const {
        int32_t n = 0;
        for (int32_t s = 1; s <= kCount; ++s) n += Reported(s) ? 1 : 0;
        return n;
    }
};

// Where the report's logic sends a failure message for the user, at the
// moment it has one: the window shows it (platform::MsgBox). The logic shows
// no window itself.
using ReportMessages = std::function<void(const std::string& message)>;

// The progress window of a report run.
class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    // Sets the bar's maximum, its value to 0 and the label; shows the window
    // when it is not shown yet.
    virtual void Start(const std::string& label, int32_t maximum) = 0;
    // Adds 1 to the bar's value and lets pending window events run.
    virtual void Step() = 0;
    virtual void Close() = 0;
};

// For runs without a window.
class NoReportProgress : public ReportProgress {
public:
    void Start(const std::string&, int32_t maximum) override {
        Maximum = maximum;
        Value = 0;
    }
    void Step() override { ++Value; }
    void Close() override {}
    int32_t Maximum = 0;
    int32_t Value = 0;
};

}  // namespace lagwell
