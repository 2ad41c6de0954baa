#pragma once
// Placement of controls by their design sizes in twips.

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cstdint>

#include "platform/Twips.h"

namespace lagwell::shell {

inline void Place(QWidget* w, double left, double top, double width, double height) {
    using platform::TwipsToPixels;
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

inline int32_t LeftOf(const QWidget* w) { return platform::PixelsToTwips(w->x()); }
inline int32_t TopOf(const QWidget* w) { return platform::PixelsToTwips(w->y()); }
inline int32_t WidthOf(const QWidget* w) { return platform::PixelsToTwips(w->width()); }
inline int32_t HeightOf(const QWidget* w) { return platform::PixelsToTwips(w->height()); }

inline void SetWidth(QWidget* w, double twips) { w->resize(platform::TwipsToPixels(twips), w->height()); }
inline void SetHeight(QWidget* w, double twips) { w->resize(w->width(), platform::TwipsToPixels(twips)); }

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
