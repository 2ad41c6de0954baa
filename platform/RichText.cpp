/*
 * Holds RTF source as the single truth and derives the plain text from it on demand. Every edit
 * ends in Changed, which records whether the source is still in the plain fixed format, marks the
 * cached text stale and only then runs OnChanged, so a handler already reads the new content. The
 * plain flag decides whether AppendText can extend the source or has to rebuild it.
 */
#include "platform/RichText.h"

#include <QFile>

#include <utility>

#include "platform/PlatformError.h"
#include "platform/Rtf.h"

namespace lagwell::platform {

RichText::RichText() { SetSource(PlainTextToRtf(QString()), true); }

// Nothing is stored until every check has passed, so a throw leaves the old content in place.
void RichText::LoadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) Raise(errFileNotFound);
    if (!file.open(QIODevice::ReadOnly)) Raise(errFileAccess);
    const QString source = DecodeWindows1252(file.readAll());
    if (file.error() != QFileDevice::NoError) Raise(errFileAccess);
    if (!LooksLikeRtf(source)) Raise(errInvalidFileFormat);
    SetSource(source);
}

std::string RichText::FileBytes() const { return EncodeRtfBytes(mSource).toStdString(); }

void RichText::SetContent(const RichText& from) { SetSource(from.mSource, from.mPlainSource); }

void RichText::SetTextRTF(const std::string& rtf) {
    const QString source = QString::fromStdString(rtf);
    const bool rich = LooksLikeRtf(source);
    SetSource(rich ? source : PlainTextToRtf(source), !rich);
}

std::string RichText::Text() const {
    if (mPlainStale) {
        mPlain = RtfPlainText(mSource).toStdString();
        mPlainStale = false;
    }
    return mPlain;
}

void RichText::SetText(const std::string& text) { SetSource(PlainTextToRtf(QString::fromStdString(text)), true); }

void RichText::AppendText(const std::string& text) {
    // Loaded RTF or a replaced tag clears the flag; this rebuild sets it again, so the next append
    // takes the short way.
    if (!mPlainSource) {
        SetText(Text() + text);
        return;
    }
    // The text's own paragraphs after the ones already there: Text() ends
    // every paragraph with CR LF, so no break of the text joins one of them.
    QString source = std::move(mSource);
    // The source's last character is its closing brace: it comes off, the new paragraphs go in,
    // and it is put back.
    source.chop(1);
    AppendPlainTextBody(source, QString::fromStdString(text));
    source += QLatin1Char('}');
    SetSource(std::move(source), true);
}

std::string RichText::Escaped(const std::string& text) { return RtfEscape(QString::fromStdString(text)).toStdString(); }

void RichText::ReplaceTag(const std::string& tag, const std::string& value) {
    Replace(QString::fromStdString(tag), [&value] { return RtfEscape(QString::fromStdString(value)); });
}

void RichText::ReplaceTagRaw(const std::string& tag, const std::string& fragment) {
    Replace(QString::fromStdString(tag), [&fragment] { return QString::fromStdString(fragment); });
}

void RichText::Replace(const QString& key, const std::function<QString()>& value) {
    if (key.isEmpty()) return;
    qsizetype at = mSource.indexOf(key);
    if (at < 0) return;
    // Edited in place, each occurrence where it is found; the search goes on
    // after the inserted text, which is not searched again.
    const QString inserted = value();
    // With key x and value xx, axb becomes axxb and the search resumes at b, so the loop ends.
    for (; at >= 0; at = mSource.indexOf(key, at + inserted.size())) mSource.replace(at, key.size(), inserted);
    // The inserted text may carry formatting, so the source no longer counts as plain.
    Changed(false);
}

void RichText::ReplaceTagInText(const std::string& tag, const std::string& text) {
    if (tag.empty()) return;
    std::string plain = Text();
    if (plain.find(tag) == std::string::npos) return;
    for (size_t at = plain.find(tag); at != std::string::npos; at = plain.find(tag, at + text.size())) {
        plain.replace(at, tag.size(), text);
    }
    SetText(plain);
}

void RichText::SetSource(QString source, bool plain) {
    mSource = std::move(source);
    Changed(plain);
}

void RichText::Changed(bool plain) {
    mPlainSource = plain;
    mPlainStale = true;
    if (OnChanged) OnChanged();
}

}  // namespace lagwell::platform
