#include "app/XmlDocument.h"

#include <fstream>
#include <random>
#include <system_error>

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

fs::path TemporaryPathBeside(const fs::path& file) {
    std::random_device rd;
    const unsigned long long tag = (static_cast<unsigned long long>(rd()) << 32) ^ rd();
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix = ".";
    for (int shift = 60; shift >= 0; shift -= 4) suffix += kHex[(tag >> shift) & 0xF];
    suffix += ".tmp";
    fs::path tmp = file;
    tmp += suffix;
    return tmp;
}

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

bool XmlDocument::Load(const fs::path& file) {
    const pugi::xml_parse_result result = mDocument.load_file(file.c_str(), kParseOptions, pugi::encoding_auto);
    if (!result) {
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

bool XmlDocument::Save(const fs::path& file) const {
    const fs::path tmp = TemporaryPathBeside(file);
    std::error_code ec;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        mDocument.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
        out.flush();
        const bool written = out.good();
        out.close();
        if (!written || out.fail()) {
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace lagwell
