/*
 * Loads the library and the page header texts from an XML file into the application.
 * LoadConfigurationFile reads the bytes, parses them and hands the document to ReadConfiguration,
 * which stores header texts itself and passes other sections to the matching reader in Sections().
 * Faults travel as exceptions to a single catch; after it, whether or not the load succeeded, the
 * snapshot for the next save and the loaded flag are set.
 */
#include <fstream>
#include <iterator>
#include <string_view>

#include "app/CApplication.h"
#include "app/ConfigurationSchema.h"
#include "app/XmlDocument.h"
#include "app/XmlValue.h"

namespace lagwell {

namespace {

// Carries no detail, because LoadConfigurationFile turns every exception into the same message.
struct LoadFailure {};

int32_t Whole(std::string_view text) {
    const auto value = XmlWhole(text);
    if (!value) throw LoadFailure{};
    return *value;
}

// The result is a view into the argument, so it must be copied while that text still lives. Text
// that is all blank gives an empty view.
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
    std::string text;
    try {
        std::ifstream in(File, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        XmlDocument document;
        if (!in.is_open() || in.bad() || !document.LoadText(text)) throw LoadFailure{};
        ReadConfiguration(document);
        complete = true;
    } catch (...) {}  // any failure is the one load message below
    // What was read, even in part, is what the write-back compares with.
    mLibraryState =
        std::make_shared<configuration::LibraryState>(configuration::StateOf(*this, complete ? text : std::string()));
    mbConfigurationLoaded = complete;
    return complete ? std::string() : std::string(kLoadFailedMessage);
}

void CApplication::ReadConfiguration(const XmlDocument& document) {
    const XmlElement root = document.Root();
    if (!root) throw LoadFailure{};

    // The header ID carries over from item to item, across sections too.
    int32_t headerID = 0;
    const auto readHeaderText = [&](const XmlElement& section) {
        const bool onlyElements = section.ForEachChild([&](const XmlElement& item) {
            // An item without an ID overwrites the cell of the item before it; an ID that is not a
            // whole number fails the load.
            if (const auto id = item.Attribute("ID")) headerID = Whole(*id);
            // ID 123 gives category 1, menu item (123 - 100) / 10 = 2 and selection 123 - 100 - 20
            // = 3.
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
        // A section whose name matches no entry is passed over without failing the load.
        for (const configuration::Section& s : sections) {
            if (s.name != name) continue;
            if (!s.read(*this, section)) throw LoadFailure{};
            return;
        }
    });
    if (!onlyElements) throw LoadFailure{};
}

}  // namespace lagwell
