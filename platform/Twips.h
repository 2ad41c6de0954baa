#pragma once
// Sizes in the windows' designs are in twips (1/1440 inch); the screen is taken
// at 96 dots per inch, 15 twips to the pixel, whatever the monitor reports, so
// a layout is the same on every machine.

#include <cmath>
#include <cstdint>

namespace lagwell::platform {

constexpr int32_t kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline int32_t PixelsToTwips(int pixels) { return static_cast<int32_t>(pixels) * kTwipsPerPixel; }

}  // namespace lagwell::platform
