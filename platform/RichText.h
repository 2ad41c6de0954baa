#pragma once
// Rich-text content without a window, for code that must not depend on
// widgets. Its rich-text source is what it holds: TextRTF gives back exactly
// what was loaded or set, so a tag replaced in the source is replaced as
// written; the plain text is read from that source when it is asked for,
// paragraphs separated by CR LF.

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace lagwell::platform {

class RichText {
public:
    RichText();

    // The file's content replaces this one. Throws 53 for a missing file, 75
    // for one that cannot be read, 321 for one that is not rich text.
    void LoadFile(const std::string& path);
    // The content as a rich-text file holds it. Files are written through
    // the safe replacement, which lies above this layer.
    std::string FileBytes() const;

    // The content becomes that of `from`, its source shared until either
    // changes; OnChanged stays this one's.
    void SetContent(const RichText& from);

    std::string TextRTF() const { return mSource.toStdString(); }
    // A text that is not rich text becomes the plain text.
    void SetTextRTF(const std::string& rtf);
    std::string Text() const;
    // The content becomes this plain text in one fixed-pitch format; CR LF,
    // CR and LF each end a paragraph.
    void SetText(const std::string& text);
    // The same as SetText(Text() + text), without reading the content again
    // when it is such a plain text already: a long text built by appending
    // costs its length, not its square.
    void AppendText(const std::string& text);

    // Tag replacement, every occurrence from left to right; the inserted text
    // is not scanned again and a tag that does not occur changes nothing.
    // A text value goes into the source escaped, so it reads back as itself
    // whatever braces, backslashes or accented letters it holds.
    void ReplaceTag(const std::string& tag, const std::string& value);
    // A fragment of RTF source made by the program itself (\par, \b, \b0),
    // inserted as it stands.
    void ReplaceTagRaw(const std::string& tag, const std::string& fragment);
    // Replaced in the plain text, which becomes the whole content: the
    // formatting is gone from then on and every CR is a line break.
    void ReplaceTagInText(const std::string& tag, const std::string& text);

    // A text as RTF source that reads back as itself, for a writer that
    // builds a fragment around texts.
    static std::string Escaped(const std::string& text);

    const QString& Source() const { return mSource; }
    // Runs after every change of the content.
    std::function<void()> OnChanged;

private:
    void SetSource(QString source, bool plain = false);
    // Every occurrence of key in the source becomes value().
    void Replace(const QString& key, const std::function<QString()>& value);
    void Changed(bool plain);

    QString mSource;
    // Whether mSource is a plain text in the fixed-pitch format, as SetText
    // writes it, which a text can be appended to.
    bool mPlainSource = false;
    mutable std::string mPlain;
    mutable bool mPlainStale = true;
};

}  // namespace lagwell::platform
