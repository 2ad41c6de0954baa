/*
 * Gives Qt's basic widgets handlers that windows can assign, and setters that code can call. Mouse
 * and button events from Qt run the handlers through RunUserHandler, which stops exceptions. The
 * SetValue methods call OnClick directly after a change, so a failure there reaches the caller,
 * and setting the value already held runs nothing. The picture controls keep the path of the last
 * load beside the picture, and setting a picture directly clears that path.
 */
#include "platform/Controls.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "platform/PlatformError.h"

namespace lagwell::platform {

namespace {

void PaintBackground(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
    // Without auto-fill, a plain child widget would let its parent's background show through and
    // the new color would stay unseen.
    widget->setAutoFillBackground(true);
}

bool IsClick(const QWidget* widget, const QMouseEvent* event) {
    // The release must fall inside the widget, so pressing, dragging out and letting go is no
    // click.
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

// QPixmap::load reports a missing or broken file by a null picture.
QPixmap ReadPicture(const std::string& path) {
    QPixmap picture;
    if (!path.empty()) picture.load(ToQt(path));
    return picture;
}

}  // namespace

Label::Label(const std::string& name, QWidget* parent) : Control(name, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void Label::SetBackColor(const QColor& color) { PaintBackground(this, QPalette::Window, color); }

void Label::SetForeColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The label takes the release itself; left ignored, it would go on to the parent, which could
    // answer the same click.
    event->accept();
    if (IsClick(this, event)) RunUserHandler(OnClick);
}

void Label::SetElided(bool elided) {
    mElided = elided;
    // Cutting measures the text as a single line, so wrapping has to be off. Passing false later
    // does not turn it on again.
    if (elided) setWordWrap(false);
    update();
}

bool Label::IsCut() const {
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // With a contents area 100 wide and a margin of 2, 96 remain, so a text 120 wide counts as
    // cut.
    return fontMetrics().horizontalAdvance(text()) > area.width();
}

void Label::paintEvent(QPaintEvent* event) {
    if (!mElided || !IsCut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is bypassed for a cut text, so the frame has to be drawn here too.
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

// The tool tip follows the caption at the moment it is asked for, so a
// caption set later needs no bookkeeping.
bool Label::event(QEvent* event) {
    // A tool tip set explicitly takes precedence and goes to QLabel below.
    if (event->type() == QEvent::ToolTip && mElided && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (IsCut()) QToolTip::showText(help->globalPos(), text(), this);
        else QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

// With tracking on, mouse moves arrive even while no button is held down.
Frame::Frame(const std::string& name, QWidget* parent) : Control(name, parent) { setMouseTracking(true); }

void Frame::SetBackColor(const QColor& color) { PaintBackground(this, QPalette::Window, color); }

void Frame::mouseMoveEvent(QMouseEvent* event) {
    QGroupBox::mouseMoveEvent(event);
    event->accept();
    RunUserHandler(OnMouseMove);
}

Button::Button(const std::string& name, QWidget* parent) : Control(name, parent) {
    connect(this, &QPushButton::clicked, this, [this] { RunUserHandler(OnClick); });
}

OptionButton::OptionButton(const std::string& name, QWidget* parent) : Control(name, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        // The signal also fires on the button that loses the selection; testing checked leaves one
        // run, for the newly chosen button.
        if (checked && !mFromCode) RunUserHandler(OnClick);
    });
}

void OptionButton::SetValue(bool value) {
    if (value == isChecked()) return;
    if (!value) {
        // Qt refuses to clear the selected button of an exclusive group.
        FromCode guard(mFromCode);
        // Exclusivity is lifted just for the clearing and restored at once, so the button rejoins
        // its group. The guard is not needed to silence OnClick for false, but marks the change as
        // made by code.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        return;
    }
    {
        FromCode guard(mFromCode);
        setChecked(true);
    }
    if (OnClick) OnClick();
}

CheckBox::CheckBox(const std::string& name, QWidget* parent) : Control(name, parent) {
    // Qt emits clicked for a user's click but not for setCheckState, so SetValue needs no guard
    // against a second run.
    connect(this, &QCheckBox::clicked, this, [this] { RunUserHandler(OnClick); });
}

int16_t CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        return vbChecked;
    case Qt::PartiallyChecked:
        return vbGrayed;
    default:
        return vbUnchecked;
    }
}

void CheckBox::SetValue(int16_t value) {
    if (value < vbUnchecked || value > vbGrayed) Raise(errInvalidPropertyValue);
    if (value == Value()) return;
    setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    if (OnClick) OnClick();
}

// Qt calls this on a click. The user only switches between checked and unchecked; a grayed box
// becomes checked, and gray is set from code alone.
void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

PictureBox::PictureBox(const std::string& name, QWidget* parent) : Control(name, parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
}

bool PictureBox::LoadPicture(const std::string& path) {
    mPicture = ReadPicture(path);
    // The path is kept even when the load fails; the return value tells whether there is a
    // picture.
    mPath = path;
    update();
    return !mPicture.isNull();
}

void PictureBox::ClearPicture() { SetPicture(QPixmap()); }

void PictureBox::SetPicture(const QPixmap& picture) {
    mPicture = picture;
    mPath.clear();
    update();
}

void PictureBox::SetBackColor(const QColor& color) { PaintBackground(this, QPalette::Window, color); }

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (mPicture.isNull()) return;
    QPainter painter(this);
    // Drawn at its own size from the top left corner; what exceeds the widget is clipped.
    painter.drawPixmap(0, 0, mPicture);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    event->accept();
    if (IsClick(this, event)) RunUserHandler(OnClick);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    QFrame::mouseMoveEvent(event);
    event->accept();
    RunUserHandler(OnMouseMove);
}

ImageBox::ImageBox(const std::string& name, QWidget* parent) : Control(name, parent) { setMouseTracking(true); }

bool ImageBox::LoadPicture(const std::string& path) {
    const QPixmap picture = ReadPicture(path);
    // Unlike PictureBox, the picture is handed to QLabel, which paints it; a failed load passes a
    // null picture and so removes the old one.
    setPixmap(picture);
    mPath = path;
    return !picture.isNull();
}

void ImageBox::ClearPicture() { SetPicture(QPixmap()); }

void ImageBox::SetPicture(const QPixmap& picture) {
    setPixmap(picture);
    mPath.clear();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (IsClick(this, event)) RunUserHandler(OnClick);
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    event->accept();
    RunUserHandler(OnMouseMove);
}

}  // namespace lagwell::platform
