#include "platform/RichText.h"

#include <QFile>

#include "platform/PlatformError.h"
#include "platform/Rtf.h"

namespace lagwell::platform {

RichText::RichText() { SetSource(PlainTextToRtf(QString())); }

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

void RichText::SetTextRTF(const std::string& rtf) {
    const QString source = QString::fromStdString(rtf);
    SetSource(LooksLikeRtf(source) ? source : PlainTextToRtf(source));
}

void RichText::SetText(const std::string& text) { SetSource(PlainTextToRtf(QString::fromStdString(text))); }

std::string RichText::Escaped(const std::string& text) { return RtfEscape(QString::fromStdString(text)).toStdString(); }

void RichText::ReplaceTag(const std::string& tag, const std::string& value) {
    ReplaceTagRaw(tag, RtfEscape(QString::fromStdString(value)).toStdString());
}

void RichText::ReplaceTagRaw(const std::string& tag, const std::string& fragment) {
    const QString key = QString::fromStdString(tag);
    if (key.isEmpty() || !mSource.contains(key)) return;
    QString source = mSource;
    source.replace(key, QString::fromStdString(fragment));
    SetSource(source);
}

void RichText::ReplaceTagInText(const std::string& tag, const std::string& text) {
    if (tag.empty() || mPlain.find(tag) == std::string::npos) return;
    std::string plain = mPlain;
    for (size_t at = plain.find(tag); at != std::string::npos; at = plain.find(tag, at + text.size())) {
        plain.replace(at, tag.size(), text);
    }
    SetText(plain);
}

void RichText::SetSource(const QString& source) {
    mSource = source;
    mPlain = RtfPlainText(source).toStdString();
    if (OnChanged) OnChanged();
}

}  // namespace lagwell::platform
