#include "report/CReport.h"

namespace lagwell {

CReport::CReport() : mbSaveReport(true), mbIsHotSurface(true), mbIsNew(true) {}

}  // namespace lagwell
