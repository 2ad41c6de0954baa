/*
 * Checks a document's bytes in two passes before a parser sees them. The first decodes the whole
 * text as UTF-8 and tests each character against XML's allowed set; the second steps through the
 * markup and looks at references, attribute values and stray section ends. Both passes share one
 * cursor convention: a helper takes the position by reference and moves it past what it accepted.
 * The first fault found is returned as words for a message, and an empty optional means none was
 * found. Single values go through the first pass alone.
 */
#include "app/XmlCharacters.h"

#include <algorithm>
#include <cstdio>

namespace lagwell {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One UTF-8 sequence from `at`, which moves past it; nothing for bytes that
// are no sequence (cut short, overlong, a surrogate, beyond U+10FFFF).
std::optional<char32_t> Decode(std::string_view s, size_t& at) {
    // Plain char may be signed, in which case a lead byte such as 0xE2 would be negative and pass
    // the ASCII test below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int follow = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        follow = 1, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        follow = 2, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        follow = 3, code = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // The lead byte needs `follow` more bytes: E2 82 at the end of the text leaves 2, which is not
    // more than 2, so it is refused before any read past the end.
    if (s.size() - at <= static_cast<size_t>(follow)) return std::nullopt;
    for (int i = 1; i <= follow; ++i) {
        const unsigned char b = byte(at + static_cast<size_t>(i));
        if ((b & 0xC0) != 0x80) return std::nullopt;
        // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (b & 0x3F);
    }
    // `least` catches overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence must
    // reach.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    at += static_cast<size_t>(follow) + 1;
    return code;
}

// XML 1.0's Char production.
bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

std::string CodeText(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::optional<std::string> CharactersFault(std::string_view text, size_t from) {
    for (size_t at = from; at < text.size();) {
        // The message needs the sequence's first byte, counted from the start of the text,
        // including any byte order mark.
        const size_t start = at;
        const std::optional<char32_t> c = Decode(text, at);
        if (!c) return "bytes that are not UTF-8 (at byte " + std::to_string(start) + ")";
        if (!IsXmlChar(*c)) return "a character XML does not allow (" + CodeText(*c) + ")";
    }
    return std::nullopt;
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ':';
}

// The reference that begins with the '&' at `at`, which moves past it.
std::optional<std::string> ReferenceFault(std::string_view d, size_t& at) {
    constexpr size_t kLongest = 40;
    // The ';' must lie within the 40 bytes after the '&', so a stray '&' does not pair with a
    // distant semicolon.
    const size_t length = d.substr(at + 1, kLongest).find(';');
    if (length == std::string_view::npos) return "an '&' that begins no reference";
    const std::string_view name = d.substr(at + 1, length);
    at += length + 2;
    if (!name.empty() && name[0] == '#') {
        // Only a lower-case x marks hexadecimal; in "&#X41;" the X fails as a decimal digit.
        const bool hex = name.size() > 1 && name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return "an '&' that begins no reference";
        char32_t code = 0;
        for (char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return "an '&' that begins no reference";
            // Anything past the last character is as bad as the last one.
            code = std::min<char32_t>(code * (hex ? 16 : 10) + static_cast<char32_t>(digit), 0x110000);
        }
        if (!IsXmlChar(code)) return "a character XML does not allow (&" + std::string(name) + ";)";
        return std::nullopt;
    }
    // Just XML's five predefined names pass. Entities declared in a document type declaration are
    // not collected, so references to them are reported as undefined.
    if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") return std::nullopt;
    if (name.empty() || (name[0] >= '0' && name[0] <= '9') || name[0] == '-' || name[0] == '.')
        return "an '&' that begins no reference";
    // Bytes from 0x80 up count as name characters, so a non-ASCII name is reported as an undefined
    // entity.
    for (char c : name)
        if (!IsNameCharacter(c) && static_cast<unsigned char>(c) < 0x80) return "an '&' that begins no reference";
    return "an undefined entity (&" + std::string(name) + ";)";
}

// Where the text from `at` on first holds `what`; the end when it never does
// (the parser then refuses the document itself).
size_t After(std::string_view d, size_t at, std::string_view what) {
    const size_t found = d.find(what, at);
    return found == std::string_view::npos ? d.size() : found + what.size();
}

}  // namespace

std::optional<std::string> XmlCharacterFault(std::string_view d) {
    const size_t first = d.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    // Runs first because the scan below compares single bytes: in valid UTF-8 a '<' or '&' byte is
    // never part of a longer sequence.
    if (auto fault = CharactersFault(d, first)) return fault;

    // References stand in text and attribute values; comments, character
    // data sections and processing instructions hold none.
    size_t at = first;
    // The order of the tests matters: comments and character data sections also begin with "<!",
    // and all markup begins with '<'.
    while (at < d.size()) {
        const std::string_view rest = d.substr(at);
        if (rest.substr(0, 4) == "<!--") {
            // Searching after the opening four bytes keeps "<!-->" from closing itself with its
            // own dashes.
            at = After(d, at + 4, "-->");
        } else if (rest.substr(0, 9) == "<![CDATA[") {
            at = After(d, at + 9, "]]>");
        } else if (rest.substr(0, 2) == "<?") {
            at = After(d, at + 2, "?>");
        } else if (rest.substr(0, 2) == "<!") {
            // A document type declaration, over any internal subset.
            int depth = 0;
            // In `<!DOCTYPE a [<!ENTITY b "c">]>` the first '>' comes at depth 1 and is passed
            // over; the last comes at depth 0 and ends the declaration.
            for (++at; at < d.size(); ++at) {
                if (d[at] == '[') ++depth;
                if (d[at] == ']') --depth;
                if (d[at] == '>' && depth <= 0) break;
            }
            ++at;
        } else if (rest[0] == '<') {
            for (++at; at < d.size() && d[at] != '>';) {
                const char quote = d[at];
                if (quote != '"' && quote != '\'') {
                    ++at;
                    continue;
                }
                // Quoted values are consumed whole, so a '>' inside one does not end the tag.
                for (++at; at < d.size() && d[at] != quote;) {
                    if (d[at] == '<') return std::string("'<' in an attribute value");
                    if (d[at] != '&') {
                        ++at;
                    } else if (auto fault = ReferenceFault(d, at)) {
                        return fault;
                    }
                }
                ++at;
            }
            // An unclosed quote or tag can leave `at` beyond the end; the outer loop's condition
            // then stops before substr, which would throw.
            ++at;
        } else if (rest[0] == '&') {
            if (auto fault = ReferenceFault(d, at)) return fault;
        } else if (rest.substr(0, 3) == "]]>") {
            return std::string("']]>' in text");
        } else {
            ++at;
        }
    }
    return std::nullopt;
}

// Markup characters such as '&' and '<' pass, since escaping them is the writer's work; an empty
// value passes too.
bool IsXmlValue(std::string_view value) { return !CharactersFault(value, 0); }

}  // namespace lagwell
