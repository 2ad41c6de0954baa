#pragma once
// The two per-user settings of the program.

namespace lagwell::settings {

inline constexpr const char* kApp = "Lagwell";
inline constexpr const char* kSection = "Application";
inline constexpr const char* kShowDisclaimer = "ShowDisclaimer";
inline constexpr const char* kFirstRun = "FirstRun";
inline constexpr const char* kTrue = "TRUE";
inline constexpr const char* kFalse = "FALSE";

}  // namespace lagwell::settings
