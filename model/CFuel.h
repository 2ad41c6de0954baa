#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/CPollutant.h"
#include "model/Collection.h"
namespace lagwell {

// A fuel with its price, heating value and emission factors (English units).
class CFuel {
public:
    Collection<CPollutant> Pollutants;
    float UnitCostFactor = 0.0f;
    bool ConversionEfficiencyChange = false;
    float ConversionEfficiency = 0.0f;  // percent
    std::string BTUUnits;
    float BTU = 0.0f;
    std::string CostUnits;
    float Cost = 0.0f;
    int32_t ID = 0;
    std::string CreatedBy;
    std::string Name;
    bool Active = false;
};

}  // namespace lagwell
