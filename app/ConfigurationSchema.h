#pragma once
// The configuration file's schema, once for its reader and its writer: each
// library record's attributes and the sections that hold the collections.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/XmlSchema.h"

namespace lagwell {

class CApplication;

namespace configuration {

// The file's mark of a shipped entry; every other entry is the user's.
inline constexpr std::string_view kSystem = "System";

// A user entry of a collection as the writer writes it.
struct UserEntry {
    int32_t id = 0;
    std::string name;
    // The item as the file holds it: equal texts, equal entries.
    std::string text;
    // Appends the entry's item, with the entry's ID as it is then.
    std::function<XmlElement(XmlElement& section)> write;
    // Gives the entry in memory another ID.
    std::function<void(int32_t id)> renumber;
};

// A section of library records. The writer writes only the sections that
// hold user entries.
struct Section {
    std::string_view name;
    // Appends the section's items to the collection; false when an item is
    // damaged (the items before it stay).
    std::function<bool(CApplication&, const XmlElement& section)> read;
    // What an entry of the section is called in a message.
    std::string_view entryKind;
    // The collection's user entries, in collection order. Unset for sections
    // the writer leaves alone.
    std::function<std::vector<UserEntry>(const CApplication&)> userEntries;
};

// Every section of records, in no particular order; the header texts are
// the reader's own.
const std::vector<Section>& Sections();

// The user's entries as the file was read or last written, and the file's
// text then, so that the write-back writes only what a run changed.
struct SavedEntry {
    int32_t id = 0;
    std::string name;
    std::string text;
};
struct LibraryState {
    // Empty when the file was not read completely.
    std::string fileText;
    // By position in Sections(); empty for the sections the writer leaves alone.
    std::vector<std::vector<SavedEntry>> entries;
};
LibraryState StateOf(const CApplication& app, std::string fileText);

}  // namespace configuration
}  // namespace lagwell
