#include "platform/RichText.h"

#include <QFile>

#include <algorithm>
#include <utility>

#include "platform/PlatformError.h"
#include "platform/Rtf.h"

namespace lagwell::platform {

RichText::RichText() { SetSource(PlainTextToRtf(QString()), true); }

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
    if (!mPlainSource) {
        SetText(Text() + text);
        return;
    }
    // The text's own paragraphs after the ones already there: Text() ends
    // every paragraph with CR LF, so no break of the text joins one of them.
    QString source = std::move(mSource);
    source.chop(1);
    AppendPlainTextBody(source, QString::fromStdString(text));
    source += QLatin1Char('}');
    SetSource(std::move(source), true);
}

std::string RichText::Escaped(const std::string& text) { return RtfEscape(QString::fromStdString(text)).toStdString(); }

void RichText::ReplaceTag(const std::string& tag, const std::string& value) {
    Replace(QString::fromStdString(tag), [&value] { return RtfEscape(QString::fromStdString(value)); });
}

namespace {

bool IsBracketedTag(const QString& key) {
    return key.size() >= 2 && key.front() == QLatin1Char('<') && key.back() == QLatin1Char('>') &&
           QStringView(key).sliced(1, key.size() - 2).indexOf(QLatin1Char('<')) < 0 &&
           QStringView(key).sliced(1, key.size() - 2).indexOf(QLatin1Char('>')) < 0;
}

bool HasBracket(const QString& text) { return text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')); }

}  // namespace

void RichText::ReplaceTags(const std::vector<std::pair<std::string, std::string>>& tagValues) {
    std::vector<std::pair<QString, QString>> pairs;
    pairs.reserve(tagValues.size());
    bool onePass = true;
    for (const auto& [tag, value] : tagValues) {
        pairs.emplace_back(QString::fromStdString(tag), RtfEscape(QString::fromStdString(value)));
        onePass = onePass && IsBracketedTag(pairs.back().first) && !HasBracket(pairs.back().second);
    }
    // Such values hold no tag, and such tags cannot meet across a value: a
    // tag reaching over an inserted value would need a '<' left open before
    // the one replaced.
    QString source;
    bool replaced = false;
    qsizetype from = 0;
    for (qsizetype open = mSource.indexOf(QLatin1Char('<')); onePass && open >= 0;) {
        const qsizetype close = mSource.indexOf(QLatin1Char('>'), open + 1);
        const qsizetype next = mSource.indexOf(QLatin1Char('<'), open + 1);
        if (next >= 0 && (close < 0 || next < close)) {
            onePass = false;
            break;
        }
        if (close < 0) break;
        const QStringView candidate = QStringView(mSource).sliced(open, close + 1 - open);
        const auto match =
            std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == candidate; });
        if (match != pairs.end()) {
            source += QStringView(mSource).sliced(from, open - from);
            source += match->second;
            from = close + 1;
            replaced = true;
        }
        open = next;
    }
    if (!onePass) {
        for (const auto& [key, value] : pairs) Replace(key, [&value = value] { return value; });
        return;
    }
    if (!replaced) return;
    source += QStringView(mSource).sliced(from);
    SetSource(std::move(source));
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
    for (; at >= 0; at = mSource.indexOf(key, at + inserted.size())) mSource.replace(at, key.size(), inserted);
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
