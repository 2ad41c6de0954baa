#pragma once
// Common ground of our controls: the name the windows and tests find them by,
// Visible and Enabled as the control's own setting (not whether its parents
// happen to be shown), and the guard around user-driven handlers.

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

namespace lagwell::platform {

// Runs a handler that Qt's event delivery called. An exception must not unwind
// through Qt's frames, so a handler that fails ends there, as the windows'
// handlers end on a failure they do not handle.
void RunUserHandler(const std::function<void()>& handler);

inline QString ToQt(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQt(const QString& s) { return s.toStdString(); }

template <class W>
class Control : public W {
public:
    Control(const std::string& name, QWidget* parent) : W(parent) { this->setObjectName(ToQt(name)); }

    std::string Name() const { return FromQt(this->objectName()); }

    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool visible) { this->setVisible(visible); }
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
};

// Sets a flag for the lifetime of the scope; marks changes made by code so the
// signal that Qt emits for them does not run the handler a second time.
class FromCode {
public:
    explicit FromCode(bool& flag) : mFlag(flag), mOld(flag) { mFlag = true; }
    ~FromCode() { mFlag = mOld; }
    FromCode(const FromCode&) = delete;
    FromCode& operator=(const FromCode&) = delete;

private:
    bool& mFlag;
    bool mOld;
};

}  // namespace lagwell::platform
