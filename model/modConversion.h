#pragma once
// Conversions between the English units the engine works in and the SI units
// the user may type or read. Each name says both units; the factor is a named
// constant in the .cpp so that a conversion and its inverse visibly share it.
//
// Most callers hand over the raw text of an input box, so every conversion
// that takes a value also takes a text: a text that does not read as a number
// (an empty box, letters) converts to 0 without an error, and so does a value
// or text beyond the single range ("1e39"). Results are single precision; a
// result beyond the single range raises EngineError (overflow).

#include <string_view>

namespace lagwell {

float CubicFeetToCubicMeters(double x);
float CubicFeetToCubicMeters(std::string_view text);
float CubicMetersToCubicFeet(double x);
float CubicMetersToCubicFeet(std::string_view text);
float BtuToJoules(double x);
float BtuToJoules(std::string_view text);
float JoulesToBtu(double x);
float JoulesToBtu(std::string_view text);
float TonsToTonnes(double x);
float TonsToTonnes(std::string_view text);
float TonnesToTons(double x);
float TonnesToTons(std::string_view text);
float FahrenheitToCelsius(double x);
float FahrenheitToCelsius(std::string_view text);
float CelsiusToFahrenheit(double x);
float CelsiusToFahrenheit(std::string_view text);
float MphToMetersPerSecond(double x);
float MphToMetersPerSecond(std::string_view text);
float MetersPerSecondToMph(double x);
float MetersPerSecondToMph(std::string_view text);
float BtuPerHourFootToWattsPerMeter(double x);
float BtuPerHourFootToWattsPerMeter(std::string_view text);
float WattsPerMeterToBtuPerHourFoot(double x);
float BtuPerHourSquareFootToWattsPerSquareMeter(double x);
float BtuPerHourSquareFootToWattsPerSquareMeter(std::string_view text);
float WattsPerSquareMeterToBtuPerHourSquareFoot(double x);
float WattsPerSquareMeterToBtuPerHourSquareFoot(std::string_view text);
float FeetToMeters(double x);
float FeetToMeters(std::string_view text);
float MetersToFeet(double x);
float MetersToFeet(std::string_view text);
float SquareFeetToSquareMeters(double x);
float SquareFeetToSquareMeters(std::string_view text);
float SquareMetersToSquareFeet(double x);
float SquareMetersToSquareFeet(std::string_view text);
float InchesToMillimeters(double x);
float InchesToMillimeters(std::string_view text);
float MillimetersToInches(double x);
float MillimetersToInches(std::string_view text);

// These five are only ever given a text.
float YardsToCentimeters(std::string_view text);
float CentimetersToYards(std::string_view text);
float SquareCentimetersToSquareYards(std::string_view text);
float LitersToGallons(std::string_view text);
float GallonsToLiters(std::string_view text);

// A temperature difference: degrees without the 32-degree offset.
float FahrenheitDegreesToCelsiusDegrees(double x);
float CelsiusDegreesToFahrenheitDegrees(double x);

// Prices per unit of the thing priced, the other way round from the unit:
// a price per metre is a price per foot divided by 0.3048. A result beyond
// the single range raises EngineError, whatever x is.
float DollarsPerFootToDollarsPerMeter(double x);
float DollarsPerMeterToDollarsPerFoot(double x);
float DollarsPerSquareFootToDollarsPerSquareMeter(double x);
float DollarsPerSquareMeterToDollarsPerSquareFoot(double x);
// Per million Btu per hour and per million joules per hour.
float DollarsPerMillionBtuToDollarsPerMillionJoules(double x);
float DollarsPerMillionJoulesToDollarsPerMillionBtu(double x);
// Per 1000 gallons and per 1000 litres; like the text conversions above, a
// value beyond the single range converts to 0.
float DollarsPerGallonToDollarsPerLiter(double x);
float DollarsPerLiterToDollarsPerGallon(double x);

// The unit switch's conversions of a shown price: the value divided by the
// single-precision factor of the other way, in double precision. Stored
// values go through the conversions above; the texts a switch writes have
// always been computed so, and their last digits depend on it.
double ShownDollarsPerFootInDollarsPerMeter(double x);
double ShownDollarsPerMeterInDollarsPerFoot(double x);
double ShownDollarsPerSquareFootInDollarsPerSquareMeter(double x);
double ShownDollarsPerSquareMeterInDollarsPerSquareFoot(double x);
double ShownDollarsPerMillionBtuInDollarsPerMillionJoules(double x);
double ShownDollarsPerMillionJoulesInDollarsPerMillionBtu(double x);

// Btu·in/(hr·ft²·°F) to W/(m·K).
float ConductivityToSI(float k);

// Cuts a displayed value of 1 or more to four significant digits (half up),
// and from 1,000,000 up to a step of 10,000; smaller values stay as they are.
// Rounds x in place and returns it.
float RoundSignificant(float& x);

}  // namespace lagwell
