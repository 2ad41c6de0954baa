/*
 * Runs a handler behind a catch-all: an empty one is skipped, and an exception becomes a logged
 * warning instead of reaching the caller.
 */
#include "platform/Control.h"

#include <QtGlobal>

#include <exception>

namespace lagwell::platform {

void RunUserHandler(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& e) {
        qWarning("A handler ended on a failure it did not handle: %s", e.what());
    } catch (...) {
        qWarning("A handler ended on a failure it did not handle");
    }
}

}  // namespace lagwell::platform
