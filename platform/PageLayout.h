#pragma once
// The one page every report is laid out on, printed or saved: half-inch
// margins all round, lines of up to 84 columns of 10 pt Courier New. The 504
// pt of such a line fit the line of Letter (540 pt) and of A4 (523 pt) alike.
// Saved files are on Letter; printing uses the paper the print dialog chose.

namespace lagwell::platform {

inline constexpr int kPageColumns = 84;
inline constexpr double kPageFontPoints = 10.0;
inline constexpr const char* kPageFontFamily = "Courier New";
inline constexpr double kPageMarginPoints = 36.0;

// The same page in the RTF document's own terms (twips, 20 to the point), as
// the saved reports and the templates carry it.
inline constexpr int kPageMarginTwips = 720;
static_assert(kPageMarginTwips == kPageMarginPoints * 20);
inline constexpr const char* kRtfPageSettings = "\\paperw12240\\paperh15840\\margl720\\margr720\\margt720\\margb720";

}  // namespace lagwell::platform
