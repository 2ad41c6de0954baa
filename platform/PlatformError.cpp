/*
 * Maps each error number of the controls to its fixed text and throws the two together as one
 * EngineError, so a caller passes only the number and the wording stays in one place.
 */
#include "platform/PlatformError.h"

#include "model/EngineError.h"

namespace lagwell::platform {

namespace {

const char* Description(PlatformErrorNumber number) {
    switch (number) {
    case errFileNotFound:
        return "File not found";
    case errFileAccess:
        return "Path/File access error";
    case errInvalidFileFormat:
        return "Invalid file format";
    case errNoSuchElement:
        return "Control array element doesn't exist";
    case errAlreadyLoaded:
        return "Object already loaded";
    case errInvalidPropertyValue:
        return "Invalid property value";
    case errTextReadOnly:
        return "'Text' property is read-only";
    case errBadIndex:
        return "Subscript out of range";
    case errPrinter:
        return "Printer error";
    case errInvalidRow:
        return "Invalid Row value";
    case errInvalidCol:
        return "Invalid Col value";
    case errLastNonFixedRow:
        return "Cannot remove last non-fixed row";
    }
    // Every enumerator has a case above, so this text is reached only by a number cast to the
    // enum, for example 5.
    return "Application-defined or object-defined error";
}

}  // namespace

void Raise(PlatformErrorNumber number) { throw EngineError(number, Description(number)); }

}  // namespace lagwell::platform
