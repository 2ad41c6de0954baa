/*
 * Turns library entries and their detail items into cell texts, whose order must match the
 * headings of the grid they are written to.
 */
#include "ui/library/LibraryRows.h"

namespace lagwell::library {

// The insulation type appears as its number, not as a name.
std::vector<std::string> RowCells(const CInsulation& m) {
    return {m.Name, FlagText(m.Active), m.CreatedBy, WholeText(m.InsulationType), NumberText(m.MaxTemp)};
}

// A cost of 3.5 reads "3.50" unless General is asked for; BTU takes the general form either way.
std::vector<std::string> RowCells(const CFuel& f, CostText cost) {
    return {f.Name,      FlagText(f.Active),
            f.CreatedBy, cost == CostText::General ? NumberText(f.Cost) : FormatNumber(f.Cost, "0.00"),
            f.CostUnits, NumberText(f.BTU),
            f.BTUUnits};
}

std::vector<std::string> DetailCells(const CPollutant& p) { return {WholeText(p.ID), p.Name, NumberText(p.Amount)}; }

std::vector<std::string> DetailCells(const CTemperaturePoint& p) {
    return {WholeText(p.Row), NumberText(p.Temperature), NumberText(p.Conductivity)};
}

}  // namespace lagwell::library
