#pragma once
// The characters of the program's XML files: UTF-8 text of XML 1.0 only.
// The parser takes more than XML allows (bytes that are not UTF-8, control
// characters, "&#0;", undefined entities left as text), and what it takes
// could be written back in a form no parser reads, so every file is checked
// before it is parsed and every value before it is written.

#include <optional>
#include <string>
#include <string_view>

namespace lagwell {

// What makes the document's text not well-formed UTF-8 XML 1.0 at the level
// of its characters, in words for a message (bytes that are not UTF-8, a
// character XML does not allow, raw or as a reference, an undefined entity,
// an '&' that begins no reference, '<' in an attribute value); nothing when
// the text is sound. A UTF-8 byte order mark at the start is allowed.
std::optional<std::string> XmlCharacterFault(std::string_view document);

// Whether a value (text or attribute) can be written so that it reads back
// as itself: UTF-8 holding XML characters only.
bool IsXmlValue(std::string_view value);

}  // namespace lagwell
