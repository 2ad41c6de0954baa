#pragma once
// The configuration file's schema, once for its reader and its writer: each
// library record's attributes and the sections that hold the collections.

#include <functional>
#include <string_view>
#include <vector>

#include "app/XmlSchema.h"

namespace lagwell {

class CApplication;

namespace configuration {

// The file's mark of a shipped entry; every other entry is the user's.
inline constexpr std::string_view kSystem = "System";

// A section of library records. The writer rewrites only the sections that
// hold user entries.
struct Section {
    std::string_view name;
    // Appends the section's items to the collection; false when an item is
    // damaged (the items before it stay).
    std::function<bool(CApplication&, const XmlElement& section)> read;
    // Drops the section's user items and, when `withEntries`, appends the
    // collection's user entries; false when the section cannot be rewritten
    // (an item without CreatedBy, a node other than an element). Unset for
    // sections the writer leaves alone.
    std::function<bool(const CApplication&, XmlElement& section, bool withEntries)> rewrite;
};

// Every section of records, in no particular order; the header texts are
// the reader's own.
const std::vector<Section>& Sections();

}  // namespace configuration
}  // namespace lagwell
