#include "app/XmlDocument.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/SafeFile.h"
#include "app/XmlCharacters.h"

namespace lagwell {

namespace fs = std::filesystem;

namespace {

// Comments and processing instructions are kept so that readers can refuse
// them where the format allows only elements; the declaration is dropped.
constexpr unsigned int kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        switch (child.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            out += child.value();
            break;
        case pugi::node_element:
            AppendText(child, out);
            break;
        default:
            break;
        }
    }
}

// Deeper documents are refused: nothing the program reads nests near this,
// and the walks over a document (text, indented save) grow with the depth.
constexpr int kMaxDepth = 64;

bool HasRepeatedAttribute(pugi::xml_node node) {
    std::vector<std::string_view> names;
    for (pugi::xml_attribute a : node.attributes()) names.emplace_back(a.name());
    if (names.size() < 2) return false;
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

// Whether the document keeps the limits: no element deeper than kMaxDepth and
// no attribute name twice in one element (which is not well-formed XML, though
// the parser takes it). Walks without recursion.
bool WithinLimits(const pugi::xml_document& document) {
    pugi::xml_node node = document.first_child();
    int depth = 1;
    while (node) {
        if (node.type() == pugi::node_element) {
            if (depth > kMaxDepth || HasRepeatedAttribute(node)) return false;
        }
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (depth == 0) return true;
        }
        if (node) node = node.next_sibling();
    }
    return true;
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
    for (pugi::xml_attribute a : mNode.attributes()) {
        if (name == a.name()) return std::string_view(a.value());
    }
    return std::nullopt;
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value) {
    const std::string key(name);
    pugi::xml_attribute a = mNode.attribute(key.c_str());
    if (!a) a = mNode.append_attribute(key.c_str());
    a.set_value(value.data(), value.size());
}

std::string XmlElement::Text() const {
    std::string out;
    AppendText(mNode, out);
    return out;
}

void XmlElement::SetText(std::string_view text) {
    while (pugi::xml_node child = mNode.first_child()) mNode.remove_child(child);
    mNode.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

bool XmlElement::HasOnlyElements() const {
    for (pugi::xml_node child : mNode.children()) {
        if (child.type() != pugi::node_element) return false;
    }
    return true;
}

XmlElement XmlElement::AppendChild(std::string_view name) {
    return XmlElement(mNode.append_child(std::string(name).c_str()));
}

void XmlElement::RemoveChild(const XmlElement& child) { mNode.remove_child(child.mNode); }

void XmlElement::MoveChildBefore(const XmlElement& moved, const XmlElement& next) {
    mNode.insert_move_before(moved.mNode, next.mNode);
}

bool XmlDocument::Load(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        mDocument.reset();
        return false;
    }
    return LoadText(bytes);
}

bool XmlDocument::LoadText(std::string_view bytes) {
    // UTF-8 only: a declaration that names another encoding does not make
    // other bytes readable.
    if (XmlCharacterFault(bytes) ||
        !mDocument.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8) ||
        !WithinLimits(mDocument)) {
        mDocument.reset();
        return false;
    }
    return true;
}

XmlElement XmlDocument::Root() const { return XmlElement(mDocument.document_element()); }

XmlElement XmlDocument::CreateRoot(std::string_view name) {
    mDocument.reset();
    return XmlElement(mDocument.append_child(std::string(name).c_str()));
}

std::string XmlDocument::Text() const {
    StringWriter out;
    mDocument.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    // The writer escapes a carriage return in an attribute but writes it raw
    // in text, where reading turns it into a line feed; as a reference it
    // reads back as itself. Raw ones come from text values only: reading
    // turns every raw one into a line feed.
    std::string text;
    text.reserve(out.text.size());
    for (char c : out.text) {
        if (c == '\r') {
            text += "&#13;";
        } else {
            text += c;
        }
    }
    return text;
}

bool XmlDocument::Save(const fs::path& file, std::string* reason) const {
    std::string why = ReplaceFileContent(file, Text());
    if (reason) *reason = why;
    return why.empty();
}

}  // namespace lagwell
