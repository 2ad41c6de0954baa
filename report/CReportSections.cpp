#include "report/CReport.h"

namespace lagwell {

void CReport::WriteCoverSection() {}
void CReport::WriteGeneralEconomicSection() {}
void CReport::WriteEconomicSection() {}
void CReport::WriteEconomicEngineerSection() {}
void CReport::WriteEnvironmentalSection() {}
void CReport::WriteEnvironmentalEngineerSection() {}
void CReport::AppendDisclaimer() {}

}  // namespace lagwell
