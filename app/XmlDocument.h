#pragma once
// A small DOM over pugixml for the program's XML files (configuration, jobs).
// Whitespace-only text between elements is layout and is not kept; a saved
// file has no XML declaration and keeps attributes in insertion order.

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace lagwell {

class XmlElement {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = XmlElement;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = XmlElement;

        Iterator() = default;
        explicit Iterator(pugi::xml_node node) : mNode(SkipToElement(node)) {}
        XmlElement operator*() const { return XmlElement(mNode); }
        Iterator& operator++() {
            mNode = SkipToElement(mNode.next_sibling());
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& other) const { return mNode == other.mNode; }

    private:
        static pugi::xml_node SkipToElement(pugi::xml_node node) {
            while (node && node.type() != pugi::node_element) node = node.next_sibling();
            return node;
        }
        pugi::xml_node mNode;
    };

    struct Range {
        Iterator first;
        Iterator begin() const { return first; }
        Iterator end() const { return Iterator(); }
    };

    XmlElement() = default;
    explicit XmlElement(pugi::xml_node node) : mNode(node) {}

    explicit operator bool() const { return mNode.type() == pugi::node_element; }
    std::string_view Name() const { return mNode.name(); }

    // The attribute's text, or nothing when the element has no such attribute.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    // Sets an existing attribute in place, otherwise appends a new one.
    void SetAttribute(std::string_view name, std::string_view value);
    // Calls f(name, value) for each attribute in document order.
    template <typename F>
    void ForEachAttribute(F&& f) const {
        for (pugi::xml_attribute a : mNode.attributes()) f(std::string_view(a.name()), std::string_view(a.value()));
    }

    // Text of the element and all its descendants, as it stands in the file.
    std::string Text() const;
    // Replaces the element's content by one text.
    void SetText(std::string_view text);

    XmlElement Parent() const { return XmlElement(mNode.parent()); }
    // Child elements in document order.
    Range Children() const { return Range{Iterator(mNode.first_child())}; }
    // Calls f(child) for each child element in document order. Stops and
    // returns false at the first child that is not an element (a comment, a
    // processing instruction, character data).
    template <typename F>
    bool ForEachChild(F&& f) const {
        for (pugi::xml_node child : mNode.children()) {
            if (child.type() != pugi::node_element) return false;
            f(XmlElement(child));
        }
        return true;
    }
    // False when a comment, a processing instruction or character data lies
    // among the children.
    bool HasOnlyElements() const;
    XmlElement AppendChild(std::string_view name);
    void RemoveChild(const XmlElement& child);
    // Moves a child of this element to stand just before another child.
    void MoveChildBefore(const XmlElement& moved, const XmlElement& next);

private:
    pugi::xml_node mNode;
};

class XmlDocument {
public:
    // Reads the whole file. A missing, unreadable or not well-formed file
    // (UTF-8 XML 1.0 only, see XmlCharacters.h), or one nested deeper than 64
    // elements or with an attribute name twice in one element, leaves the
    // document empty and returns false.
    bool Load(const std::filesystem::path& file);
    // The same for a document's bytes.
    bool LoadText(std::string_view bytes);

    // The root element: the first element of the document, after any XML
    // declaration, comment or processing instruction. Empty when there is none.
    XmlElement Root() const;
    // Starts a new document with only this root element.
    XmlElement CreateRoot(std::string_view name);

    // The document as a file holds it: UTF-8, indented, no declaration.
    std::string Text() const;

    // Replaces the file atomically (see ReplaceFileContent in SafeFile.h):
    // through a symbolic link, keeping the file's permissions, never a
    // read-only file. On failure the old file is left as it was, false is
    // returned and `reason` (when given) says why.
    bool Save(const std::filesystem::path& file, std::string* reason = nullptr) const;

private:
    pugi::xml_document mDocument;
};

}  // namespace lagwell
