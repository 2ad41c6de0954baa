#pragma once
// What was entered in a box or cell that now shows the same value in the
// other unit system. The program writes that text in place of the entry and
// keeps the entry itself, so switching back restores it exactly and the
// readers of the value take the entry, not the rounded text shown. The next
// entry (typed by the user, or set from code, even to the same text) ends it.

#include <string>

namespace lagwell::platform {

struct KeptEntry {
    std::string Text;
    // The unit system the text was entered in.
    bool SI = false;
};

}  // namespace lagwell::platform
