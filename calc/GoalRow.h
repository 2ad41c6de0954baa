#pragma once
// The goal row of a calculation found on its values instead of in the
// results grid, for runs whose rows nobody sees: the thickness table's
// calculations of every size at eight temperatures.

#include <cstdint>
#include <string>

#include "app/CApplication.h"
#include "app/InsulationPageValue.h"

namespace lagwell {

// A surface temperature (°F) as the goal search reads it from the grid: shown
// to the tenth of a degree (°C in SI) and read back. The same value as
// formatting the cell and reading it, without the text.
float ShownSurfaceTemperature(float fahrenheit, bool si);

// The first-column label of the row that a calculation of `page`, on the
// page of `pageCode`, marks as the first to meet its goal: every row solved
// as the calculation solves it and judged on its surface temperature as
// MarkGoalRow judges the grid's, and only the label of that row formatted.
// Empty where the calculation marks no row or does not run (its inputs
// fail their checks or the engine fails). For the goals judged on the
// surface temperature: Personnel Protection, Condensation Control and the
// Insulation Thickness Table; any other calculation type gives empty.
std::string GoalRowLabel(CApplication& app, const InsulationPageValue& page, int16_t pageCode);

}  // namespace lagwell
