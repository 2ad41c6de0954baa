#include "platform/RichText.h"

#include <QFile>
#include <QSaveFile>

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

void RichText::SaveFile(const std::string& path) const {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) Raise(errFileAccess);
    file.write(EncodeRtfBytes(mSource));
    if (!file.commit()) Raise(errFileAccess);
}

void RichText::SetTextRTF(const std::string& rtf) {
    const QString source = QString::fromStdString(rtf);
    SetSource(LooksLikeRtf(source) ? source : PlainTextToRtf(source));
}

void RichText::SetText(const std::string& text) { SetSource(PlainTextToRtf(QString::fromStdString(text))); }

void RichText::SetSource(const QString& source) {
    mSource = source;
    mPlain = RtfPlainText(source).toStdString();
    if (OnChanged) OnChanged();
}

}  // namespace lagwell::platform
