#pragma once
// The plain controls: labels, frames, buttons, option buttons, check boxes,
// picture boxes and images. Click handlers of option buttons and check boxes
// run for a set from code as they do for the user (see each class).

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Control.h"

namespace lagwell::platform {

class Label : public Control<QLabel> {
    Q_OBJECT
public:
    explicit Label(const std::string& name, QWidget* parent = nullptr);

    std::string Caption() const { return FromQt(text()); }
    void SetCaption(const std::string& caption) { setText(ToQt(caption)); }
    QColor BackColor() const { return palette().color(QPalette::Window); }
    void SetBackColor(const QColor& color);
    QColor ForeColor() const { return palette().color(QPalette::WindowText); }
    void SetForeColor(const QColor& color);
    // A one-line caption too long for the label ends in "..." and shows in
    // full as the label's tool tip; Caption() keeps the whole text.
    void SetElided(bool elided);

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool IsCut() const;
    bool mElided = false;
};

class Frame : public Control<QGroupBox> {
    Q_OBJECT
public:
    explicit Frame(const std::string& name, QWidget* parent = nullptr);

    std::string Caption() const { return FromQt(title()); }
    void SetCaption(const std::string& caption) { setTitle(ToQt(caption)); }
    QColor BackColor() const { return palette().color(QPalette::Window); }
    void SetBackColor(const QColor& color);

    std::function<void()> OnMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

class Button : public Control<QPushButton> {
    Q_OBJECT
public:
    explicit Button(const std::string& name, QWidget* parent = nullptr);

    std::string Caption() const { return FromQt(text()); }
    void SetCaption(const std::string& caption) { setText(ToQt(caption)); }

    std::function<void()> OnClick;
};

// Option buttons in one container exclude each other. OnClick runs when the
// button becomes selected, by the user or by SetValue(true); selecting the
// button already selected, or clearing it, runs nothing.
class OptionButton : public Control<QRadioButton> {
    Q_OBJECT
public:
    explicit OptionButton(const std::string& name, QWidget* parent = nullptr);

    std::string Caption() const { return FromQt(text()); }
    void SetCaption(const std::string& caption) { setText(ToQt(caption)); }
    bool Value() const { return isChecked(); }
    // false clears the button and leaves its group without a selection.
    void SetValue(bool value);

    std::function<void()> OnClick;

private:
    bool mFromCode = false;
};

enum CheckValue : int16_t { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// OnClick runs when the value changes, by the user or by SetValue. A user's
// click checks an unchecked or grayed box and clears a checked one.
class CheckBox : public Control<QCheckBox> {
    Q_OBJECT
public:
    explicit CheckBox(const std::string& name, QWidget* parent = nullptr);

    std::string Caption() const { return FromQt(text()); }
    void SetCaption(const std::string& caption) { setText(ToQt(caption)); }
    int16_t Value() const;
    // 0, 1 or 2; anything else throws 380.
    void SetValue(int16_t value);

    std::function<void()> OnClick;

protected:
    void nextCheckState() override;
};

// A container that shows a picture at its top left corner over its background.
class PictureBox : public Control<QFrame> {
    Q_OBJECT
public:
    explicit PictureBox(const std::string& name, QWidget* parent = nullptr);

    // A missing or unreadable file shows nothing and returns false.
    bool LoadPicture(const std::string& path);
    void ClearPicture();
    QPixmap Picture() const { return mPicture; }
    void SetPicture(const QPixmap& picture);
    // The file last asked for; empty after ClearPicture or SetPicture.
    std::string PicturePath() const { return mPath; }

    QColor BackColor() const { return palette().color(QPalette::Window); }
    void SetBackColor(const QColor& color);

    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap mPicture;
    std::string mPath;
};

// A picture without a background of its own; Stretch scales it to the box.
class ImageBox : public Control<QLabel> {
    Q_OBJECT
public:
    explicit ImageBox(const std::string& name, QWidget* parent = nullptr);

    // A missing or unreadable file shows nothing and returns false.
    bool LoadPicture(const std::string& path);
    void ClearPicture();
    QPixmap Picture() const { return pixmap(); }
    void SetPicture(const QPixmap& picture);
    std::string PicturePath() const { return mPath; }

    bool Stretch() const { return hasScaledContents(); }
    void SetStretch(bool stretch) { setScaledContents(stretch); }

    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::string mPath;
};

}  // namespace lagwell::platform
