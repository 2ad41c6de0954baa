#pragma once
// The shell's windows place their controls with the platform's twips
// placement, and paint their own backgrounds.

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/Placement.h"

namespace lagwell::shell {

using platform::HeightOf;
using platform::LeftOf;
using platform::Place;
using platform::SetHeight;
using platform::SetWidth;
using platform::TopOf;
using platform::WidthOf;

// The background colour of a widget that paints its own background.
inline void SetBackColor(QWidget* w, const QColor& color) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, color);
    // Captions and labels on a dark page stay legible.
    const bool dark = color.lightnessF() < 0.45;
    palette.setColor(QPalette::WindowText, dark ? QColor(245, 245, 245) : QColor(20, 20, 20));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

}  // namespace lagwell::shell
