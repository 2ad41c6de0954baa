#include <set>

#include "app/CApplication.h"
#include "app/ConfigurationSchema.h"
#include "app/XmlDocument.h"

namespace lagwell {

std::string CApplication::SaveConfigurationFile(const std::filesystem::path& File) {
    // After a partial load the collections lack some of the user's entries,
    // and writing would drop them from the file.
    if (!mbConfigurationLoaded) return {};
    XmlDocument document;
    if (!document.Load(File)) return {};
    XmlElement root = document.Root();
    if (!root || !root.HasOnlyElements()) return {};
    const auto& sections = configuration::Sections();
    // A section that comes twice was read twice: its user items all went into
    // one collection, which goes into the first copy only.
    std::set<std::string_view> rewritten;
    for (XmlElement section : root.Children()) {
        for (const configuration::Section& s : sections) {
            if (s.name != section.Name() || !s.rewrite) continue;
            if (!s.rewrite(*this, section, rewritten.insert(s.name).second)) return {};
            break;
        }
    }
    std::string reason;
    if (document.Save(File, &reason)) return {};
    return "The library could not be saved to " + File.string() + ".\n" + reason +
           "\nThe changes made to the library in this session are lost.";
}

}  // namespace lagwell
