#pragma once
// Failures of the controls, with the classic error numbers and texts of such
// controls, so handlers that show "number: description" show them too.

#include <cstdint>
#include <string>

namespace lagwell::platform {

enum PlatformErrorNumber : int32_t {
    errFileNotFound = 53,
    errFileAccess = 75,
    errInvalidFileFormat = 321,
    errNoSuchElement = 340,
    errAlreadyLoaded = 360,
    errInvalidPropertyValue = 380,
    errTextReadOnly = 383,
    errBadIndex = 381,
    errPrinter = 482,
    errInvalidRow = 30009,
    errInvalidCol = 30010,
    errLastNonFixedRow = 30015,
};

// Throws lagwell::EngineError with the number's text.
[[noreturn]] void Raise(PlatformErrorNumber number);

}  // namespace lagwell::platform
