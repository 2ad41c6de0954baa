#pragma once
// Placement of controls by their design positions and sizes in twips, for
// every page and window: the designs give twips, Qt takes pixels.

#include <QWidget>

#include <cstdint>

#include "platform/Twips.h"

namespace lagwell::platform {

inline void Place(QWidget& w, double left, double top, double width, double height) {
    w.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}
inline void Place(QWidget* w, double left, double top, double width, double height) {
    Place(*w, left, top, width, height);
}

inline int32_t LeftOf(const QWidget* w) { return PixelsToTwips(w->x()); }
inline int32_t TopOf(const QWidget* w) { return PixelsToTwips(w->y()); }
inline int32_t WidthOf(const QWidget* w) { return PixelsToTwips(w->width()); }
inline int32_t HeightOf(const QWidget* w) { return PixelsToTwips(w->height()); }
inline int32_t WidthTwips(const QWidget& w) { return WidthOf(&w); }
inline int32_t HeightTwips(const QWidget& w) { return HeightOf(&w); }

inline void SetLeft(QWidget& w, double twips) { w.move(TwipsToPixels(twips), w.y()); }
inline void SetWidth(QWidget* w, double twips) { w->resize(TwipsToPixels(twips), w->height()); }
inline void SetHeight(QWidget* w, double twips) { w->resize(w->width(), TwipsToPixels(twips)); }

}  // namespace lagwell::platform
