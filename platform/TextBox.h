#pragma once
// Text boxes with the windows' event rules: Change runs whenever the text changes,
// from code too, and only when it really changes; Leave runs when the user
// moves the focus elsewhere, never because code set the text.

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <optional>
#include <string>

#include "platform/Control.h"
#include "platform/KeptEntry.h"

namespace lagwell::platform {

class TextBox : public Control<QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(const std::string& name, QWidget* parent = nullptr);

    std::string Text() const;
    // Runs OnChange (before returning) when the text differs from the box's;
    // a failure of the handler reaches the caller.
    void SetText(const std::string& text);

    // While set, the box shows a text written in place of this entry.
    const std::optional<KeptEntry>& Kept() const { return mKept; }
    // Writes `text` as SetText does (OnChange runs) and keeps `entered`
    // behind it until the next entry.
    void ShowInPlaceOf(const std::string& text, KeptEntry entered);

    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }

    std::function<void()> OnChange;
    std::function<void()> OnLeave;
    // The typed character's code; Enter is 13, Escape 27, Backspace 8.
    std::function<void(int keyAscii)> OnKeyPress;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Write(const std::string& text);
    void TextChangedByQt(const QString& text);

    QString mLast;
    bool mFromCode = false;
    std::optional<KeptEntry> mKept;
};

// The multi-line box with a vertical scroll bar, for the fixed texts of the
// small windows.
class MultiLineTextBox : public Control<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit MultiLineTextBox(const std::string& name, QWidget* parent = nullptr);

    // Line breaks read as CR LF, as in every other text of the program.
    std::string Text() const;
    void SetText(const std::string& text);

    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool locked) { setReadOnly(locked); }
};

// Whether a focus change is the user leaving a control: a popup opening or
// another application taking the focus does not count.
bool IsUserLeave(const QFocusEvent* event);

}  // namespace lagwell::platform
