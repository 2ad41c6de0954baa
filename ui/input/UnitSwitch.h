#pragma once
// The switch between English and SI units: the flag, the Units menu's check
// marks, every unit caption of the input page and the report wizard, the
// pipe-size list, and, when the system really changes, every entered value
// converted in place.

#include <functional>
#include <string>

class QAction;

namespace lagwell {

class CApplication;
class InsulationThicknessPage;

// What the switch reaches in the main window; frmMain gives it.
struct UnitSwitchContext {
    std::function<CApplication&()> Application;
    InsulationThicknessPage* InputPage = nullptr;
    // The report wizard's own part: its captions for the unit system, and
    // the conversion of its boxes (with write false only read; throws where
    // the real run would stop).
    std::function<void(bool si)> WriteReportCaptions;
    // With keptOnly it only gives boxes that keep an entry of si's system
    // their entry back.
    std::function<void(bool si, bool write, bool keptOnly)> ConvertReportValues;
    // Refills cboPipeSize for the geometry, the sizing standard and the units.
    std::function<void()> LoadPipeSizes;
    QAction* mnuUnitsEnglish = nullptr;
    QAction* mnuUnitsSI = nullptr;
};

class UnitSwitch {
public:
    explicit UnitSwitch(UnitSwitchContext context);

    // "SI" (exactly) selects SI, any other text English. A switch that
    // could not convert every value is refused before anything changes:
    // half-converted values under new captions would be read in the wrong
    // units by the next calculation.
    void UnitsChange(const std::string& UnitSystem);

private:
    void SetMenuChecks(bool si);
    // `was` is the system in force before the switch.
    void WriteCaptions(bool was, bool si);
    void WriteFuelCaptions(bool si);
    enum class Conversion {
        All,
        // Only the boxes that show an entry of `si`'s system in the other
        // one: they get the entry back.
        KeptOnly,
    };
    // Converts every entered value from the other system into `si`'s; with
    // `write` false it only reads and converts, and throws where the real
    // run would stop.
    void ConvertValues(bool si, bool write, Conversion conversion);

    UnitSwitchContext mContext;
    // The thickness heading last shown in English ([0]) and in SI ([1]).
    std::string mHeading[2];
};

}  // namespace lagwell
