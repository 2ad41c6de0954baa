#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "app/CApplication.h"
#include "app/ConfigurationSchema.h"
#include "app/XmlCharacters.h"
#include "app/XmlDocument.h"
#include "app/XmlValue.h"

namespace lagwell {

namespace fs = std::filesystem;

namespace {

using configuration::LibraryState;
using configuration::SavedEntry;
using configuration::Section;
using configuration::UserEntry;

// An entry is known by its ID and, in the rare file that repeats an ID, by
// which of the entries with that ID it is.
using EntryKey = std::pair<int32_t, int>;

template <class Entry>
std::vector<EntryKey> KeysOf(const std::vector<Entry>& entries) {
    std::map<int32_t, int> seen;
    std::vector<EntryKey> keys;
    for (const Entry& e : entries) keys.emplace_back(e.id, seen[e.id]++);
    return keys;
}

// What a run did to one entry.
struct Change {
    enum Kind { Added, Edited, Deleted } kind;
    EntryKey key;
    std::string name;
    // The entry in memory; none for a deleted one.
    std::optional<UserEntry> entry;
    // The entry as it was read; none for an added one.
    std::optional<SavedEntry> before;
    // Its text holds a character the file cannot keep, so it is not written.
    bool unwritable = false;
};

struct SectionChanges {
    const Section* section = nullptr;
    size_t index = 0;
    std::vector<Change> changes;
};

std::vector<SectionChanges> ChangesSince(const LibraryState& state, const CApplication& app) {
    std::vector<SectionChanges> all;
    const auto& sections = configuration::Sections();
    for (size_t i = 0; i < sections.size(); ++i) {
        const Section& s = sections[i];
        if (!s.userEntries) continue;
        SectionChanges sc{&s, i, {}};
        const std::vector<UserEntry> now = s.userEntries(app);
        static const std::vector<SavedEntry> kNone;
        const std::vector<SavedEntry>& before = i < state.entries.size() ? state.entries[i] : kNone;
        std::map<EntryKey, const SavedEntry*> saved;
        const std::vector<EntryKey> beforeKeys = KeysOf(before);
        for (size_t j = 0; j < before.size(); ++j) saved.emplace(beforeKeys[j], &before[j]);
        const std::vector<EntryKey> nowKeys = KeysOf(now);
        for (size_t j = 0; j < now.size(); ++j) {
            const UserEntry& e = now[j];
            const auto found = saved.find(nowKeys[j]);
            std::optional<SavedEntry> old;
            if (found != saved.end()) {
                old = *found->second;
                saved.erase(found);
                if (old->text == e.text) continue;
            }
            sc.changes.push_back(Change{old ? Change::Edited : Change::Added, nowKeys[j], e.name, e, std::move(old),
                                        XmlCharacterFault(e.text).has_value()});
        }
        for (size_t j = 0; j < before.size(); ++j) {
            if (saved.count(beforeKeys[j]))
                sc.changes.push_back(Change{Change::Deleted, beforeKeys[j], before[j].name, std::nullopt, before[j]});
        }
        if (!sc.changes.empty()) all.push_back(std::move(sc));
    }
    return all;
}

std::string ListOf(const std::vector<SectionChanges>& all, bool unwritableOnly) {
    std::string list;
    for (const SectionChanges& sc : all) {
        for (const Change& c : sc.changes) {
            if (unwritableOnly && !c.unwritable) continue;
            static constexpr const char* kWhat[] = {"new", "changed", "deleted"};
            list += list.empty() ? "" : ", ";
            list += std::string(sc.section->entryKind) + " \"" + c.name + "\" (" + kWhat[c.kind] + ")";
        }
    }
    return list;
}

std::string NotSavedMessage(const fs::path& file, const std::string& reason, const std::vector<SectionChanges>& all) {
    return "The library could not be saved to " + file.string() + ".\n" + reason +
           "\nThese entries were not saved: " + ListOf(all, false) + ".";
}

// The file's bytes; nothing, with the reason, when it cannot be read.
std::optional<std::string> ReadBytes(const fs::path& file, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        reason = "The file cannot be read.";
        return std::nullopt;
    }
    return bytes;
}

// The user's items of every copy of a section in the file, by entry; the
// shipped ones only lend their IDs.
struct FileSection {
    std::vector<XmlElement> copies;
    std::map<EntryKey, XmlElement> userItems;
    std::set<int32_t> ids;
};

FileSection ItemsOf(const XmlElement& root, std::string_view name) {
    FileSection f;
    std::map<int32_t, int> seen;
    for (XmlElement section : root.Children()) {
        if (section.Name() != name) continue;
        f.copies.push_back(section);
        for (XmlElement item : section.Children()) {
            // An absent ID is the reader's 0; the reader has taken every one.
            const auto idText = item.Attribute("ID");
            const int32_t id = idText ? XmlWhole(*idText).value_or(0) : 0;
            f.ids.insert(id);
            if (item.Attribute("CreatedBy") == configuration::kSystem) continue;
            f.userItems.emplace(EntryKey{id, seen[id]++}, item);
        }
    }
    return f;
}

int32_t NextFreeId(const std::set<int32_t>& taken) {
    if (*taken.rbegin() < INT32_MAX) return std::max(*taken.rbegin(), 0) + 1;
    int32_t id = 1;
    while (taken.count(id)) ++id;
    return id;
}

// Writes the run's changes of one section into the document. A new entry
// whose ID the file gives to another entry meanwhile (another run added one)
// takes the next free ID, so both stay.
void Apply(XmlElement& root, SectionChanges& sc, std::set<int32_t> takenInMemory) {
    FileSection file = ItemsOf(root, sc.section->name);
    std::set<int32_t> taken = file.ids;
    taken.insert(takenInMemory.begin(), takenInMemory.end());
    // Targets first, so removing one item does not move the others' keys.
    std::vector<std::optional<XmlElement>> targets;
    for (const Change& c : sc.changes) {
        const auto found = c.kind == Change::Added ? file.userItems.end() : file.userItems.find(c.key);
        targets.push_back(found == file.userItems.end() ? std::nullopt : std::optional<XmlElement>(found->second));
    }
    for (size_t i = 0; i < sc.changes.size(); ++i) {
        Change& c = sc.changes[i];
        const std::optional<XmlElement>& target = targets[i];
        if (c.unwritable) continue;
        if (c.kind == Change::Deleted) {
            if (target) target->Parent().RemoveChild(*target);
            continue;
        }
        if (target) {
            XmlElement section = target->Parent();
            const XmlElement item = c.entry->write(section);
            section.MoveChildBefore(item, *target);
            section.RemoveChild(*target);
            continue;
        }
        if (file.ids.count(c.entry->id)) {
            const int32_t id = NextFreeId(taken);
            c.entry->renumber(id);
            c.entry->id = id;
        }
        taken.insert(c.entry->id);
        if (file.copies.empty()) file.copies.push_back(root.AppendChild(sc.section->name));
        c.entry->write(file.copies.front());
    }
}

}  // namespace

std::string CApplication::SaveConfigurationFile(const fs::path& File) {
    static const LibraryState kNothingRead;
    const LibraryState& state = mLibraryState ? *mLibraryState : kNothingRead;
    std::vector<SectionChanges> changes = ChangesSince(state, *this);
    if (changes.empty()) return {};
    const std::string unwritable = ListOf(changes, true);
    const bool anyWritable = std::any_of(changes.begin(), changes.end(), [](const SectionChanges& sc) {
        return std::any_of(sc.changes.begin(), sc.changes.end(), [](const Change& c) { return !c.unwritable; });
    });
    const std::string unwritableMessage =
        unwritable.empty() ? std::string()
                           : "These entries were not saved to " + File.string() +
                                 ": each holds a character that the file cannot keep: " + unwritable + ".";
    if (!anyWritable) return unwritableMessage;

    XmlDocument document;
    std::string reason;
    std::error_code ec;
    const fs::file_status status = fs::status(File, ec);
    if (fs::is_directory(status)) {
        reason = "It is a folder, not a file.";
    } else if (status.type() == fs::file_type::not_found) {
        if (state.fileText.empty() || !document.LoadText(state.fileText))
            reason = "The file is missing, and the library was not read completely at the start.";
    } else if (const std::optional<std::string> bytes = ReadBytes(File, reason)) {
        CApplication check;
        bool readable = document.LoadText(*bytes);
        if (readable) {
            try {
                check.ReadConfiguration(document);
            } catch (...) {
                readable = false;  // whatever the reader refuses is damage
            }
        }
        if (!readable) reason = "The file is damaged: it is not a library that the program can read.";
    }
    if (!reason.empty()) return NotSavedMessage(File, reason, changes);

    XmlElement root = document.Root();
    for (SectionChanges& sc : changes) {
        std::set<int32_t> ids;
        for (const UserEntry& e : sc.section->userEntries(*this)) ids.insert(e.id);
        Apply(root, sc, ids);
    }
    if (!document.Save(File, &reason)) return NotSavedMessage(File, reason, changes);

    // From now on the file holds what was written; an entry that could not
    // be written still counts as changed.
    auto next = std::make_shared<LibraryState>(configuration::StateOf(*this, document.Text()));
    for (const SectionChanges& sc : changes) {
        for (const Change& c : sc.changes) {
            if (!c.unwritable) continue;
            std::vector<SavedEntry>& saved = next->entries[sc.index];
            const std::vector<EntryKey> keys = KeysOf(saved);
            const auto at = std::find(keys.begin(), keys.end(), c.key) - keys.begin();
            if (at == static_cast<std::ptrdiff_t>(keys.size())) continue;
            if (c.before) {
                saved[static_cast<size_t>(at)] = *c.before;
            } else {
                saved.erase(saved.begin() + at);
            }
        }
    }
    mLibraryState = std::move(next);
    return unwritableMessage;
}

}  // namespace lagwell
