#pragma once
// The quantities a user may see in either unit system. A quantity knows its
// unit in each system, its conversion both ways and the pattern its values
// are shown with, so a box, its unit switch, the job code and the reports
// that show one quantity cannot disagree about it. The engine and the report
// object hold English units; a value is converted only on its way to or from
// the user.
//
// The fuel quantities depend on the fuel: their conversions take the fuel's
// list position (model/FuelUnits.h), which the others ignore.

#include <cstdint>
#include <string>

namespace lagwell::units {

class Quantity {
public:
    using Conversion = float (*)(double value, int32_t fuel);
    using ShownConversion = double (*)(double value);

    // A quantity whose unit switch converts shown values otherwise than
    // the stored ones gives the switch's pair last.
    constexpr Quantity(const char* englishUnit, const char* siUnit, Conversion toSI, Conversion toEnglish,
                       const char* englishPattern, const char* siPattern, ShownConversion shownToSI = nullptr,
                       ShownConversion shownToEnglish = nullptr)
        : mEnglishUnit(englishUnit),
          mSIUnit(siUnit),
          mToSI(toSI),
          mToEnglish(toEnglish),
          mEnglishPattern(englishPattern),
          mSIPattern(siPattern),
          mShownToSI(shownToSI),
          mShownToEnglish(shownToEnglish) {}

    // A number that is the same in both systems (a percentage, a rate).
    bool Converts() const { return mToSI != nullptr; }
    const char* Unit(bool si) const { return si ? mSIUnit : mEnglishUnit; }
    const char* Pattern(bool si) const { return si ? mSIPattern : mEnglishPattern; }

    // Single-precision results; EngineError where the conversion cannot
    // hold the result. A quantity that does not convert narrows the value.
    float ToSI(double english, int32_t fuel = -1) const;
    float ToEnglish(double si, int32_t fuel = -1) const;
    // A value of the other system in si's.
    float Into(bool si, double value, int32_t fuel = -1) const {
        return si ? ToSI(value, fuel) : ToEnglish(value, fuel);
    }
    // A value shown in si's system, in English units.
    float English(bool si, double shown, int32_t fuel = -1) const;
    // A shown value of the other system, as the unit switch writes it in
    // si's.
    double Switched(bool si, double shown, int32_t fuel = -1) const;
    // A value shown in si's system, by the quantity's pattern.
    std::string Text(bool si, double shown) const;

private:
    const char* mEnglishUnit;
    const char* mSIUnit;
    Conversion mToSI;
    Conversion mToEnglish;
    const char* mEnglishPattern;
    const char* mSIPattern;
    ShownConversion mShownToSI;
    ShownConversion mShownToEnglish;
};

// Temperatures, °F and °C: to a tenth of a degree, and the whole degrees of
// the report wizard's temperatures.
extern const Quantity Temperature;
extern const Quantity WholeTemperature;
// A temperature step, without the offset.
extern const Quantity TemperatureDifference;
// Lengths: inches and millimetres to a tenth, the layer grid's thicknesses
// to a hundredth; feet and metres.
extern const Quantity Length;
extern const Quantity LayerThickness;
extern const Quantity LengthInFeet;
extern const Quantity WindSpeed;
// Heat flow per foot of pipe and per square foot of surface.
extern const Quantity HeatFlowPerLength;
extern const Quantity HeatFlowPerArea;
// Prices: per foot and per square foot of insulation, per 1000 gallons of
// water, per million Btu per hour of plant capacity.
extern const Quantity PricePerLength;
extern const Quantity PricePerArea;
extern const Quantity WaterPrice;
extern const Quantity CapacityPrice;
// A fuel's heating value and price per its unit (model/FuelUnits.h); a fuel
// without SI units keeps its values. The heating value shows in scientific
// form in SI.
extern const Quantity FuelHeatingValue;
extern const Quantity FuelPrice;
// Any number that is the same in both systems.
extern const Quantity Number;

}  // namespace lagwell::units
