#pragma once
// A small rich-text reader and writer: enough of RTF for the report templates
// (text runs, \par, \tab, bold, italic, underline, font sizes, the font
// table, alignment, \'hh escapes in Windows-1252 and \u characters). Unknown
// control words are skipped and unknown destinations marked \* are dropped.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace lagwell::platform {

// Whether a text starts as an RTF document does ("{\rtf").
bool LooksLikeRtf(const QString& source);

// The document's text, paragraphs separated by CR LF.
QString RtfPlainText(const QString& source);

// Appends the document with its character and paragraph formats.
void RtfToDocument(const QString& source, QTextDocument& document);

// An RTF document holding the text in one fixed-pitch format; CR LF, CR and
// LF each end a paragraph.
QString PlainTextToRtf(const QString& text);
// What PlainTextToRtf writes for the text between its header and its closing
// brace, appended to out.
void AppendPlainTextBody(QString& out, const QString& text);

// The text as RTF source that reads back as exactly this text: backslash and
// braces escaped, characters beyond ASCII as \'hh (Windows-1252) or \uN?,
// line breaks as \par and tabs as \tab.
QString RtfEscape(const QString& text);

// RTF files are 8-bit text in Windows-1252; characters outside it are written
// as \u escapes.
QString DecodeWindows1252(const QByteArray& bytes);
QByteArray EncodeRtfBytes(const QString& source);
// Plain Windows-1252 bytes of a text; a character outside it becomes '?'.
QByteArray EncodeWindows1252(const QString& text);

}  // namespace lagwell::platform
