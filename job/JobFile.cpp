/*
 * Turns the XML text of a job into a Job and a Job back into XML, with one table of element names
 * and forms driving both directions. Reading goes from file to bytes, through tests on the raw
 * text, to a parsed tree whose elements are handed one by one to a Reader that fills the Job; the
 * first failure ends it. Reading judges the document alone, so whether positions and IDs fit the
 * current lists is a separate check to run afterwards. Saving reads its own output back and
 * compares it before it touches the disk.
 */
#include "job/JobFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <system_error>

#include "app/XmlCharacters.h"
#include "app/XmlDocument.h"
#include "app/XmlValue.h"
#include "model/NumberText.h"

namespace lagwell::job {

namespace fs = std::filesystem;

// A row's place is its Element value and also its place in a written file, so rows and enumerators
// must keep the same order. The row without a name holds the spot where base metal, insulation
// layers and jacket are written.
const std::array<ElementSpec, kElementCount> kElements = {{
    {"CurrentCategory", Form::Whole16},
    {"CurrentMenuItem", Form::Whole16},
    {"Units", Form::Keyword},
    {"UserName", Form::Text},
    {"CompanyName", Form::Text},
    {"Address", Form::Text},
    {"CityStateZip", Form::Text},
    {"PhoneNumber", Form::Text},
    {"ItemDescription", Form::Text},
    {"InsulationThicknessCalculationType", Form::Position},
    {"ProcessTemp", Form::Text},
    {"AmbientTemp", Form::Text},
    {"WindSpeed", Form::Text},
    {"PipeSize", Form::Position},
    {"DuctWidth", Form::Text},
    {"DuctDepth", Form::Text},
    {"MaxSurfaceTemp", Form::Text},
    {"SurfaceGeometry", Form::Position},
    {"HeatFlowLimit", Form::Text},
    {"WetBulbTemperature", Form::Humidity},
    {"RelativeHumidity", Form::Humidity},
    {"DewPoint", Form::Humidity},
    {"HoursPerYear", Form::Text},
    {"", Form::Layers},
    {"Fuel", Form::ItemValue},
    {"HeatContent", Form::Text},
    {"FuelCost", Form::Text},
    {"ConversionEfficiency", Form::Text},
    {"JobName", Form::Text},
    {"Path", Form::Text},
    {"PrintReport", Form::Flag},
    {"ReportUnits", Form::Position},
    {"ReportName", Form::Text},
    {"ProjectNumber", Form::Text},
    {"System", Form::Text},
    {"Date", Form::Text},
    {"Location", Form::Text},
    {"Engineer", Form::Text},
    {"Contact", Form::Text},
    {"Phone", Form::Text},
    {"HotSurface", Form::Flag},
    {"NewApplication", Form::Flag},
    {"ReportFuel", Form::Position},
    {"ReportFuelCost", Form::Text},
    {"ReportHeatingValue", Form::Text},
    {"ReportEfficiency", Form::Text},
    {"ChillerCondensorFactor", Form::Text},
    {"ChillerCoefficientOfPerformance", Form::Text},
    {"ChillerWetBulbTemperature", Form::Text},
    {"ChillerRelativeHumidity", Form::Text},
    {"ChillerMakeUpWaterCost", Form::Text},
    {"ChillerMakeUpWaterInflationRate", Form::Text},
    {"ReportAnnualInflationRate", Form::Text},
    {"InterestRate", Form::Text},
    {"TaxRate", Form::Text},
    {"PlantDepreciationPeriod", Form::Text},
    {"NewInsulationDepreciationPeriod", Form::Text},
    {"InvestmentRate", Form::Text},
    {"InsulationMaintenancePercent", Form::Text},
    {"FuelMaintenancePercent", Form::Text},
    {"AnnualOperation", Form::Text},
    {"AnnualAverageTemp", Form::Text},
    {"AnnualAverageWindSpeed", Form::Text},
    {"PaybackReferenceThickness", Form::Text},
    {"ReportAllSurfaces", Form::Flag},
    {"EngineeringReport", Form::Flag},
    {"FEA", Form::Flag},
    {"PreviousCostData", Form::Flag},
    {"UserSuppliedCostData", Form::Flag},
    {"ReportStartingTemperature", Form::Text},
    {"ReportTemperatureIncrement", Form::Text},
    {"ReportInsulationMaterial", Form::Position},
    {"ReportInstallationComplexity", Form::Position},
    {"ReportJacketMaterial", Form::Position},
    {"ReportPipeInsulationPrice", Form::Text},
    {"ReportBoardInsulationPrice", Form::Text},
    {"ReportLaborRate", Form::Text},
    {"ReportRegionalProductivity", Form::Position},
    {"ReportExistingInsulationMaterial", Form::Position},
    {"ReportExistingInsulationThickness", Form::Text},
}};

namespace {

// These three are not rows of kElements: the reader tests for them before it looks a name up, and
// the writer emits them at the Form::Layers row.
constexpr const char* kBaseMetal = "BaseMetal";
constexpr const char* kInsulation = "Insulation";
constexpr const char* kJacket = "Jacket";
// Recognised and skipped: older files carry it, the writer never writes it.
constexpr const char* kDryBulb = "DryBulbTemperature";
// A job file is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;

// Failure numbers: the classic ones where there is one, our own otherwise.
enum : int32_t {
    // Failure::Message prints the number before the description, so changing a value here changes
    // message text.
    errOverflow = 6,
    errSubscript = 9,
    errTypeMismatch = 13,
    errFileAccess = 75,
    errInvalidValue = 380,
    errNotWellFormed = 1000,
    errNotFirstNode = 1001,
    errNoVersion = 1002,
    errNotElement = 1003,
    errMissingAttribute = 1004,
    errLayerCount = 1005,
    errLock = 1006,
    errNotInLibrary = 1007,
    errLayerOrder = 1008,
    errRepeatedAttribute = 1009,
    errNested = 1010,
    errCharacter = 1011,
};

// Built once, on first use. The Layers row is left out because it has no name to be found by.
const std::map<std::string_view, Element>& ElementsByName() {
    static const std::map<std::string_view, Element> byName = [] {
        std::map<std::string_view, Element> m;
        for (int e = 0; e < kElementCount; ++e)
            if (kElements[e].Kind != Form::Layers) m.emplace(kElements[e].Name, static_cast<Element>(e));
        return m;
    }();
    return byName;
}

Failure Fault(int32_t number, std::string description) { return Failure{number, std::move(description)}; }

// Not a number, or a number too large for its width.
Failure NumberFault(std::string_view text, std::string_view name) {
    // Called after a whole-number parse has failed, to tell the two causes apart. Text that still
    // parses as a number was too large: 40000 in a 16-bit element is an overflow, while "abc" is a
    // type mismatch.
    double value = 0.0;
    if (!TryParseNumber(text, value)) return Fault(errTypeMismatch, "Type mismatch in " + std::string(name) + ".");
    return Fault(errOverflow, "Overflow in " + std::string(name) + ".");
}

// The document must begin with its root element: a declaration, comment or
// processing instruction before it is refused.
bool StartsWithElement(std::string_view xml) {
    // A UTF-8 byte order mark may come first, then blanks. After that "<Job" passes, while "<?xml"
    // and "<!--" do not. The raw text is tested because the parse options used later drop a
    // declaration from the tree without a trace.
    if (xml.substr(0, 3) == "\xEF\xBB\xBF") xml.remove_prefix(3);
    const size_t start = xml.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || xml[start] != '<') return false;
    return start + 1 < xml.size() && xml[start + 1] != '?' && xml[start + 1] != '!';
}

// pugixml keeps attributes of the same name side by side and reports no error, so each pair is
// compared here.
bool HasRepeatedAttribute(pugi::xml_node node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
            if (std::string_view(a.name()) == b.name()) return true;
    return false;
}

// Collects one document into a Job: Element for each child of the root in document order, then
// Finish once. The grid flag and the last layer number carry over between calls, so a second
// document needs a new Reader. After a failure the Job is left partly filled.
class Reader {
public:
    explicit Reader(Job& job) : mJob(job) {}

    std::optional<Failure> Element(pugi::xml_node node) {
        // Comments and processing instructions arrive here as nodes because ReadJobText asks the
        // parser to keep them, so they are refused along with stray text.
        if (node.type() != pugi::node_element)
            return Fault(errNotElement, "The job holds something other than elements.");
        if (HasRepeatedAttribute(node))
            return Fault(errRepeatedAttribute, std::string("An attribute of ") + node.name() + " is repeated.");
        // A value may be made of text and CDATA. A child element or a comment inside it ends the
        // read instead of being dropped from the value.
        for (pugi::xml_node child : node.children())
            if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata)
                return Fault(errNested, std::string(node.name()) + " holds more than its text.");
        const XmlElement element(node);
        const std::string_view name = element.Name();
        const std::string text = element.Text();
        if (name == kBaseMetal || name == kJacket) {
            // Any one of the three grid elements sets this, and Finish then demands at least one
            // layer.
            mGrid = true;
            const std::optional<int32_t> id = WholeNumber(text);
            if (!id) return NumberFault(text, name);
            (name == kBaseMetal ? mJob.BaseMetalId : mJob.JacketId) = *id;
            return std::nullopt;
        }
        if (name == kInsulation) return Insulation(element, text);
        if (name == kDryBulb) return std::nullopt;
        const auto found = ElementsByName().find(name);
        // An unknown name is no failure, but nothing of it is stored, so it is gone when the job
        // is written again.
        if (found == ElementsByName().end()) return std::nullopt;
        // The enum needs its namespace here because the method's own name, Element, hides it
        // inside the class.
        const job::Element e = found->second;
        switch (kElements[e].Kind) {
        case Form::Whole16:
        case Form::Position: {
            const std::optional<int16_t> value = SmallWholeNumber(text);
            if (!value) return NumberFault(text, name);
            // Positions may go down to -1, so -2 is refused here. The upper end depends on the
            // lists and is left to CheckJob, as is a negative value in the Whole16 elements.
            if (kElements[e].Kind == Form::Position && *value < -1)
                return Fault(errInvalidValue, "Invalid property value in " + std::string(name) + ".");
            break;
        }
        case Form::ItemValue:
            // This form has the full 32-bit range, unlike the 16-bit forms above.
            if (!WholeNumber(text)) return NumberFault(text, name);
            break;
        case Form::Humidity: {
            // The attribute must be present, but its content is not policed: anything other than
            // exactly "True", even "true", counts as not selected and is written back as "False".
            const std::optional<std::string_view> selected = element.Attribute("Selected");
            if (!selected) return MissingAttribute(name, "Selected");
            mJob.Selected[e] = *selected == "True";
            break;
        }
        // Text, keywords and flags are taken as they stand, with no test of their content.
        default:
            break;
        }
        // The text is stored, not the parsed number, so the writer can give back the same
        // spelling. If an element occurs twice, the later one wins.
        mJob.Values[e] = text;
        return std::nullopt;
    }

    std::optional<Failure> Finish() {
        // A job with no grid element at all is accepted; one with a base metal or jacket but no
        // insulation is not.
        if (!mGrid) return std::nullopt;
        if (mJob.Layers.empty()) return Fault(errLayerCount, "The job has no insulation layer.");
        return std::nullopt;
    }

private:
    static Failure MissingAttribute(std::string_view element, const char* attribute) {
        return Fault(errMissingAttribute, std::string(element) + " has no attribute " + attribute + ".");
    }

    std::optional<Failure> Insulation(const XmlElement& element, const std::string& text) {
        mGrid = true;
        // The tests run in a fixed order, ID first, then the three attributes, then the layer
        // number and the lock, and the first to fail gives the message. The thickness must be
        // present but is not parsed.
        const std::optional<int32_t> id = WholeNumber(text);
        if (!id) return NumberFault(text, kInsulation);
        const auto layer = element.Attribute("Layer");
        if (!layer) return MissingAttribute(kInsulation, "Layer");
        const auto locked = element.Attribute("Locked");
        if (!locked) return MissingAttribute(kInsulation, "Locked");
        const auto thickness = element.Attribute("Thickness");
        if (!thickness) return MissingAttribute(kInsulation, "Thickness");
        const std::optional<int32_t> number = WholeNumber(*layer);
        if (!number) return NumberFault(*layer, "Layer");
        // Rising numbers within 1 to kMaxLayers can't exceed the limit anyway. The size test makes
        // a surplus layer with a low number fail for the count instead of the order.
        if (*number < 1 || *number > kMaxLayers || mJob.Layers.size() >= static_cast<size_t>(kMaxLayers))
            return Fault(errLayerCount, "A job holds one to five insulation layers.");
        // Numbers must rise but may leave gaps: 2 then 4 is accepted, 2 then 2 or 4 then 2 is not.
        if (*number <= mLastLayer) return Fault(errLayerOrder, "The insulation layers are out of order.");
        mLastLayer = *number;
        if (*locked != kFix && *locked != kVary) return Fault(errLock, "A layer is neither Fix nor Vary.");
        // The number is kept as text, so a gap or an odd spelling survives a save.
        mJob.Layers.push_back(Layer{*id, std::string(*layer), std::string(*locked), std::string(*thickness)});
        return std::nullopt;
    }

    // Belongs to the caller and must outlive the Reader.
    Job& mJob;
    bool mGrid = false;
    // Zero lets the first layer carry number 1.
    int32_t mLastLayer = 0;
};

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code ec;
    // The size is tested before anything is loaded. The limit is 16,777,216 bytes, and a file of
    // exactly that size is still read. An empty file gives an empty string, which ReadJobText then
    // refuses.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxFileSize) return std::nullopt;
    // Binary mode keeps the bytes as they are on disk, line ends included.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses stop this line from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

const std::string& Job::Text(Element e) const {
    // An absent value returns this shared empty string, so the reference is valid either way.
    // Callers that must tell absent from empty ask Has first.
    static const std::string empty;
    return Values[e] ? *Values[e] : empty;
}

std::string Failure::Message(const char* sentence) const {
    // Number 6 with "Overflow in PipeSize." gives the sentence followed by "6: Overflow in
    // PipeSize."
    return std::string(sentence) + std::to_string(Number) + ": " + Description;
}

std::string ReadResult::Message() const {
    // Only a Broken result falls through to Error; the other outcomes have fixed texts, or none
    // when the job was read.
    switch (Status) {
    case ReadStatus::Read:
        return {};
    case ReadStatus::NotFound:
        return kNotFoundMessage;
    case ReadStatus::OtherVersion:
        return kVersionMessage;
    case ReadStatus::Broken:
        break;
    }
    return Error.Message(kOpenErrorMessage);
}

std::optional<int32_t> WholeNumber(std::string_view text) { return XmlWhole(text); }

std::optional<int16_t> SmallWholeNumber(std::string_view text) {
    // Parsed at 32 bits and then narrowed, so 32767 passes and 32768 gives nothing. Text that is
    // no number gives nothing too; NumberFault separates the two.
    const std::optional<int32_t> value = XmlWhole(text);
    if (!value || *value < std::numeric_limits<int16_t>::min() || *value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*value);
}

bool IsDefaultJobPath(std::string_view path) {
    const std::string_view name(kDefaultJobName);
    // Compares the tail of the path, letter case included. The length test must come first: with a
    // shorter path the subtraction would wrap round and substr would throw.
    return path.size() >= name.size() && path.substr(path.size() - name.size()) == name;
}

ReadResult ReadJob(const fs::path& file) {
    ReadResult result;
    std::error_code ec;
    // A missing path, a folder and a failed lookup all count as not found. A regular file that
    // can't be opened or is too large gets an Error instead.
    if (!fs::is_regular_file(file, ec)) {
        result.Status = ReadStatus::NotFound;
        return result;
    }
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        result.Error = Fault(errFileAccess, "The file cannot be read.");
        return result;
    }
    return ReadJobText(*bytes);
}

ReadResult ReadJobText(std::string_view xml) {
    ReadResult result;
    // Failures in this function set Error and leave Status at its initial value; it becomes Read
    // only at the very end. Value means something only then.
    if (const std::optional<std::string> fault = XmlCharacterFault(xml)) {
        result.Error = Fault(errNotWellFormed, "The job is not well-formed XML: " + *fault + ".");
        return result;
    }
    if (!StartsWithElement(xml)) {
        result.Error = Fault(errNotFirstNode, "The job does not begin with its root element.");
        return result;
    }
    // A box's text may be blanks only; that text is kept. Blanks between
    // elements are layout and are dropped.
    constexpr unsigned int kOptions =
        pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;
    // The nodes, and the version text taken from them, point into this document, so it has to live
    // until the Reader is done.
    pugi::xml_document document;
    // The encoding is fixed to UTF-8 so that pugixml does not guess another one from the first
    // bytes.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8);
    if (!parsed) {
        result.Error =
            Fault(errNotWellFormed, std::string("The job is not well-formed XML: ") + parsed.description() + ".");
        return result;
    }
    const pugi::xml_node root = document.first_child();
    // A comment, processing instruction or second element after the root shows up as a sibling and
    // is refused.
    if (root.type() != pugi::node_element || root.next_sibling()) {
        result.Error = Fault(errNotFirstNode, "The job does not consist of its root element.");
        return result;
    }
    if (HasRepeatedAttribute(root)) {
        result.Error = Fault(errRepeatedAttribute, "An attribute of the root is repeated.");
        return result;
    }
    const std::optional<std::string_view> version = XmlElement(root).Attribute("Version");
    if (!version) {
        result.Error = Fault(errNoVersion, "The job has no version.");
        return result;
    }
    // An exact text comparison, made before the children are looked at, so a job of another
    // version is reported as such and not for some element in it.
    if (*version != kVersion) {
        result.Status = ReadStatus::OtherVersion;
        return result;
    }
    Reader reader(result.Value);
    for (pugi::xml_node child : root.children()) {
        if (std::optional<Failure> failure = reader.Element(child)) {
            result.Error = *failure;
            return result;
        }
    }
    if (std::optional<Failure> failure = reader.Finish()) {
        result.Error = *failure;
        return result;
    }
    result.Status = ReadStatus::Read;
    return result;
}

std::optional<Failure> CheckJob(const Job& job, const JobLimits& limits) {
    // Category and menu item are checked first, then list positions, and each of these stops at
    // the first fault. IDs come last and are gathered into one message.
    const int32_t categories = static_cast<int32_t>(limits.MenuItems.size());
    std::optional<int16_t> category;
    if (job.Has(CurrentCategory)) {
        category = SmallWholeNumber(job.Text(CurrentCategory));
        if (!category || *category < 0 || *category >= categories)
            return Fault(errSubscript, "Subscript out of range in CurrentCategory.");
    }
    if (job.Has(CurrentMenuItem)) {
        int32_t items = 0;
        if (category) {
            // The category passed its range test above, so it can serve as an index.
            items = limits.MenuItems[*category];
        } else {
            // Without a category the longest menu sets the limit. With counts 3, 2, 2 and 5, items
            // 0 to 4 pass; had category 1 been given, only 0 and 1 would.
            for (int16_t n : limits.MenuItems) items = std::max<int32_t>(items, n);
        }
        const std::optional<int16_t> item = SmallWholeNumber(job.Text(CurrentMenuItem));
        if (!item || *item < 0 || *item >= items)
            return Fault(errSubscript, "Subscript out of range in CurrentMenuItem.");
    }
    for (int e = 0; e < kElementCount; ++e) {
        // PipeSize is passed over, so no list count applies to it here.
        if (kElements[e].Kind != Form::Position || e == PipeSize || !job.Has(static_cast<Element>(e))) continue;
        const std::optional<int16_t> position = SmallWholeNumber(job.Text(static_cast<Element>(e)));
        // A list of 2 entries accepts -1, 0 and 1; an empty list accepts only -1.
        if (!position || *position < -1 || *position >= limits.ListCounts[e])
            return Fault(errInvalidValue, std::string("Invalid property value in ") + kElements[e].Name + ".");
    }
    std::string missing;
    auto note = [&missing](const char* what, int32_t id) {
        // The first missing ID opens the sentence and later ones extend it: "The library has no
        // base metal of ID 9, no jacket material of ID 20", with the full stop added at the end.
        missing += missing.empty() ? "The library has no " : ", no ";
        missing += what;
        missing += " of ID " + std::to_string(id);
    };
    if (job.BaseMetalId && !Contains(limits.BaseMetalIds, *job.BaseMetalId)) note("base metal", *job.BaseMetalId);
    for (const Layer& layer : job.Layers)
        if (!Contains(limits.InsulationIds, layer.InsulationId))
            note(("insulation (layer " + layer.Number + ")").c_str(), layer.InsulationId);
    if (job.JacketId && !Contains(limits.JacketIds, *job.JacketId)) note("jacket material", *job.JacketId);
    if (!missing.empty()) return Fault(errNotInLibrary, missing + ".");
    return std::nullopt;
}

namespace {

void BuildJob(XmlElement root, const Job& job) {
    root.SetAttribute("Version", kVersion);
    // Elements come out in table order, whatever order they were read in.
    for (int e = 0; e < kElementCount; ++e) {
        const ElementSpec& spec = kElements[e];
        if (spec.Kind == Form::Layers) {
            if (job.BaseMetalId) root.AppendChild(kBaseMetal).SetText(std::to_string(*job.BaseMetalId));
            for (const Layer& layer : job.Layers) {
                XmlElement element = root.AppendChild(kInsulation);
                element.SetText(std::to_string(layer.InsulationId));
                element.SetAttribute("Layer", layer.Number);
                element.SetAttribute("Locked", layer.Locked);
                element.SetAttribute("Thickness", layer.Thickness);
            }
            if (job.JacketId) root.AppendChild(kJacket).SetText(std::to_string(*job.JacketId));
            continue;
        }
        // An absent element is left out, while one with empty text is written, so the two stay
        // different after reading back.
        if (!job.Has(static_cast<Element>(e))) continue;
        XmlElement element = root.AppendChild(spec.Name);
        element.SetText(job.Text(static_cast<Element>(e)));
        if (spec.Kind == Form::Humidity) element.SetAttribute("Selected", job.Selected[e] ? "True" : "False");
    }
}

// The box an element's text comes from, in words: its element name with a
// blank before each inner capital ("ItemDescription" gives "Item Description").
std::string BoxName(const char* element) {
    std::string name;
    for (const char* c = element; *c; ++c) {
        // A capital that follows a capital gets no blank, so "FEA" stays whole while
        // "CityStateZip" gives "City State Zip". The test against the first character also keeps
        // c[-1] from reading before the string.
        if (c != element && *c >= 'A' && *c <= 'Z' && !(c[-1] >= 'A' && c[-1] <= 'Z')) name += ' ';
        name += *c;
    }
    return name;
}

Failure CharacterFault(const std::string& what) {
    return Fault(errCharacter, "The " + what + " holds a character that a job file cannot keep.");
}

// The first text of the job that a file cannot hold, by the box it comes from.
std::optional<Failure> UnwritableText(const Job& job) {
    for (int e = 0; e < kElementCount; ++e) {
        if (kElements[e].Kind == Form::Layers) {
            for (size_t i = 0; i < job.Layers.size(); ++i) {
                // The message counts layers by their place in the list, from 1, not by their
                // stored number. The ID needs no test, being written from an integer.
                const Layer& layer = job.Layers[i];
                if (!IsXmlValue(layer.Thickness) || !IsXmlValue(layer.Number) || !IsXmlValue(layer.Locked))
                    return CharacterFault("thickness of insulation layer " + std::to_string(i + 1));
            }
            continue;
        }
        if (job.Has(static_cast<Element>(e)) && !IsXmlValue(job.Text(static_cast<Element>(e))))
            return CharacterFault(BoxName(kElements[e].Name) + " box");
    }
    return std::nullopt;
}

}  // namespace

std::string JobText(const Job& job) {
    // Nothing is checked here; WriteJob tests the texts before it relies on this result.
    XmlDocument document;
    BuildJob(document.CreateRoot("Job"), job);
    return document.Text();
}

std::optional<Failure> WriteJob(const Job& job, const fs::path& file) {
    // Comes before the read-back so that the message can name the box at fault instead of quoting
    // the parser.
    if (std::optional<Failure> fault = UnwritableText(job)) return fault;
    // Never write what the reader would not give back as it stands.
    const ReadResult back = ReadJobText(JobText(job));
    // No file is opened and the current version has just been written, so a refusal here carries
    // its reason in Error.
    if (back.Status != ReadStatus::Read) return back.Error;
    Job expected = job;
    // Selected has a place in the file only on a humidity element that is present. A mark set
    // anywhere else would come back false, so it is cleared first and does not count as a
    // difference.
    for (int e = 0; e < kElementCount; ++e)
        if (kElements[e].Kind != Form::Humidity || !job.Has(static_cast<Element>(e))) expected.Selected[e] = false;
    if (!(back.Value == expected)) return Fault(errInvalidValue, "The job holds a value the file cannot keep.");

    // Refuses an empty path and one that ends in a separator, before any permission is touched.
    if (file.empty() || !file.has_filename()) return Fault(errFileAccess, "Path/File access error.");
    XmlDocument document;
    BuildJob(document.CreateRoot("Job"), job);

    // A job file marked read-only is replaced all the same, and stays
    // read-only: the user's own permission bits are put back either way.
    std::error_code ec;
    // Taken before anything changes, because these bits are what is put back later. For a file
    // that does not exist yet, readOnly below is false.
    const fs::file_status status = fs::status(file, ec);
    // Read-only means that none of the three write bits is set; one of them is enough to leave the
    // permissions alone.
    const bool readOnly =
        !ec && fs::is_regular_file(status) &&
        (status.permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
            fs::perms::none;
    if (readOnly) fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
    std::string reason;
    const bool saved = document.Save(file, &reason);
    // Runs before the result is looked at, so a failed save restores the bits too: 0444 becomes
    // 0644 for the save and then 0444 again. An error here does not turn a finished save into a
    // failure.
    if (readOnly) fs::permissions(file, status.permissions(), fs::perm_options::replace, ec);
    if (!saved) return Fault(errFileAccess, reason.empty() ? "Path/File access error." : reason);
    return std::nullopt;
}

}  // namespace lagwell::job
