#include <string_view>

#include "app/CApplication.h"
#include "app/ConfigurationSchema.h"
#include "app/XmlDocument.h"
#include "app/XmlValue.h"

namespace lagwell {

namespace {

struct LoadFailure {};

int32_t Whole(std::string_view text) {
    const auto value = XmlWhole(text);
    if (!value) throw LoadFailure{};
    return *value;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

std::string CApplication::LoadConfigurationFile(const std::filesystem::path& File) {
    mbConfigurationLoaded = false;
    bool complete = false;
    try {
        ReadConfiguration(File);
        complete = true;
    } catch (...) {}  // any failure is the one load message below
    mbConfigurationLoaded = complete;
    return complete ? std::string() : std::string(kLoadFailedMessage);
}

void CApplication::ReadConfiguration(const std::filesystem::path& File) {
    XmlDocument document;
    if (!document.Load(File)) throw LoadFailure{};
    const XmlElement root = document.Root();
    if (!root) throw LoadFailure{};

    // The header ID carries over from item to item, across sections too.
    int32_t headerID = 0;
    const auto readHeaderText = [&](const XmlElement& section) {
        const bool onlyElements = section.ForEachChild([&](const XmlElement& item) {
            if (const auto id = item.Attribute("ID")) headerID = Whole(*id);
            const int32_t category = headerID / 100;
            const int32_t menuItem = (headerID - 100 * category) / 10;
            const int32_t selection = headerID - 100 * category - 10 * menuItem;
            // A cell outside the table raises, which fails the load.
            msHeaderText[HeaderIndex(category, menuItem, selection)] = Trimmed(item.Text());
        });
        if (!onlyElements) throw LoadFailure{};
    };

    const auto& sections = configuration::Sections();
    const bool onlyElements = root.ForEachChild([&](const XmlElement& section) {
        const std::string_view name = section.Name();
        if (name == "HeaderText") {
            readHeaderText(section);
            return;
        }
        for (const configuration::Section& s : sections) {
            if (s.name != name) continue;
            if (!s.read(*this, section)) throw LoadFailure{};
            return;
        }
    });
    if (!onlyElements) throw LoadFailure{};
}

}  // namespace lagwell
