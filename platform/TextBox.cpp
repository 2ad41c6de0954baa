/*
 * Gives Qt's single-line and multi-line edits text in std::string form and calls the program's
 * handlers on change, key press and leaving. In TextBox, changes from code go through Write and
 * those from the user through TextChangedByQt; both compare with mLast, so OnChange runs only when
 * the text differs from what was last recorded.
 */
#include "platform/TextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

namespace lagwell::platform {

// A popup menu opening or the user switching windows takes the focus too, but the user has not
// left the box.
bool IsUserLeave(const QFocusEvent* event) {
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

TextBox::TextBox(const std::string& name, QWidget* parent) : Control(name, parent) {
    connect(this, &QLineEdit::textChanged, this, &TextBox::TextChangedByQt);
}

std::string TextBox::Text() const { return FromQt(text()); }

void TextBox::SetText(const std::string& value) {
    mKept.reset();
    Write(value);
}

// Kept before the write: the change handler reads the entry behind the text,
// and one that rewrites the box makes an entry of its own.
void TextBox::ShowInPlaceOf(const std::string& value, KeptEntry entered) {
    mKept = std::move(entered);
    Write(value);
}

void TextBox::Write(const std::string& value) {
    const QString q = ToQt(value);
    if (q == text()) return;
    {
        // setText emits textChanged at once; the guard makes TextChangedByQt ignore it, so
        // OnChange is not run twice.
        FromCode guard(mFromCode);
        setText(q);
    }
    // The box may have cut the text to its maximum length.
    if (text() == mLast) return;
    // Recorded before the handler runs, so a handler that writes to the box compares with the
    // current text.
    mLast = text();
    if (OnChange) OnChange();
}

void TextBox::TextChangedByQt(const QString& value) {
    if (mFromCode || value == mLast) return;
    // Once the user edits the text, the entry kept behind it no longer belongs to it.
    mKept.reset();
    mLast = value;
    RunUserHandler(OnChange);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (IsUserLeave(event)) RunUserHandler(OnLeave);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    int keyAscii = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        keyAscii = 13;
        break;
    case Qt::Key_Escape:
        keyAscii = 27;
        break;
    case Qt::Key_Backspace:
        keyAscii = 8;
        break;
    default:
        if (!event->text().isEmpty()) keyAscii = event->text().at(0).unicode();
    }
    // Runs before Qt handles the key, so the handler still sees the old text. Keys without a
    // character, such as the arrows, leave 0 and are not reported.
    if (keyAscii != 0 && OnKeyPress) RunUserHandler([&] { OnKeyPress(keyAscii); });
    QLineEdit::keyPressEvent(event);
}

MultiLineTextBox::MultiLineTextBox(const std::string& name, QWidget* parent) : Control(name, parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

std::string MultiLineTextBox::Text() const {
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return FromQt(text);
}

void MultiLineTextBox::SetText(const std::string& value) {
    QString text = ToQt(value);
    // CR LF has to go first; otherwise its CR would become a second line break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(text);
}

}  // namespace lagwell::platform
