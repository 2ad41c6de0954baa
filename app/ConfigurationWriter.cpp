#include "app/CApplication.h"
#include "app/ConfigurationSchema.h"
#include "app/XmlDocument.h"

namespace lagwell {

void CApplication::SaveConfigurationFile(const std::filesystem::path& File) {
    // After a partial load the collections lack some of the user's entries,
    // and writing would drop them from the file.
    if (!mbConfigurationLoaded) return;
    XmlDocument document;
    if (!document.Load(File)) return;
    XmlElement root = document.Root();
    if (!root || !root.HasOnlyElements()) return;
    const auto& sections = configuration::Sections();
    for (XmlElement section : root.Children()) {
        for (const configuration::Section& s : sections) {
            if (s.name != section.Name() || !s.rewrite) continue;
            if (!s.rewrite(*this, section, true)) return;
            break;
        }
    }
    document.Save(File);
}

}  // namespace lagwell
