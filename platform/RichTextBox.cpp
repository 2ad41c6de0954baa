/*
 * Shows and prints RTF content through a text document that is rebuilt from the source only when
 * needed. A content change resets the selection and marks the view stale; showing or printing the
 * box brings it up to date. The selection is kept as byte offsets into the UTF-8 plain text, and
 * DocumentPosition translates them into document positions whenever it is shown or a part is cut
 * out for printing.
 */
#include "platform/RichTextBox.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

#include "platform/PlatformError.h"
#include "platform/Printing.h"
#include "platform/Rtf.h"

namespace lagwell::platform {

namespace {

// The reports line up their columns with spaces, so they need a fixed pitch.
QFont ReportFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10.0);
    return font;
}

}  // namespace

RichTextBox::RichTextBox(const std::string& name, QWidget* parent) : Control(name, parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::NoWrap);
    mContent.OnChanged = [this] { ContentChanged(); };
}

void RichTextBox::ContentChanged() {
    mSelStart = 0;
    mSelLength = 0;
    mViewStale = true;
    // A hidden box builds its view only when it is shown or printed: the
    // report writers rewrite hidden boxes many times over.
    if (isVisible()) BuildView();
}

void RichTextBox::BuildView() {
    if (!mViewStale) return;
    QTextDocument* doc = document();
    doc->clear();
    doc->setDefaultFont(ReportFont());
    RtfToDocument(mContent.Source(), *doc);
    // Cleared before ShowSelection, which returns at once while the flag is set.
    mViewStale = false;
    ShowSelection();
}

void RichTextBox::showEvent(QShowEvent* event) {
    BuildView();
    QTextEdit::showEvent(event);
}

void RichTextBox::SetSelStart(int32_t start) {
    if (start < 0) Raise(errInvalidPropertyValue);
    mSelStart = std::min<int32_t>(start, static_cast<int32_t>(Text().size()));
    // Moving the start empties the selection, so the start has to be set before the length.
    mSelLength = 0;
    ShowSelection();
}

void RichTextBox::SetSelLength(int32_t length) {
    if (length < 0) Raise(errInvalidPropertyValue);
    // Cut so that start plus length stays within the text: start 8 and length 5 in 10 bytes keep
    // 2.
    mSelLength = std::min<int32_t>(length, static_cast<int32_t>(Text().size()) - mSelStart);
    ShowSelection();
}

// For é, CR LF, b the bytes are 2, 2 and 1: offset 4 gives position 2, and offset 1, inside é,
// gives 0.
int RichTextBox::DocumentPosition(int32_t textPosition) const {
    const std::string plain = Text();
    size_t end = std::min(static_cast<size_t>(textPosition), plain.size());
    // Back to the start of a character the position may cut.
    while (end > 0 && end < plain.size() && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80) --end;
    const QString prefix = QString::fromUtf8(plain.data(), static_cast<qsizetype>(end));
    int position = 0;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        // CR LF is one paragraph break in the document.
        if (prefix[i] == QLatin1Char('\n') && i > 0 && prefix[i - 1] == QLatin1Char('\r')) continue;
        ++position;
    }
    return position;
}

void RichTextBox::ShowSelection() {
    if (mViewStale) return;
    QTextCursor cursor(document());
    cursor.setPosition(DocumentPosition(mSelStart));
    cursor.setPosition(DocumentPosition(mSelStart + mSelLength), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// Reads the document as it stands, so the view must be built before the call.
std::unique_ptr<QTextDocument> RichTextBox::Part(int32_t start, int32_t length) {
    QTextCursor cursor(document());
    cursor.setPosition(DocumentPosition(start));
    cursor.setPosition(DocumentPosition(start + length), QTextCursor::KeepAnchor);
    auto part = std::make_unique<QTextDocument>();
    part->setDefaultFont(document()->defaultFont());
    QTextCursor(part.get()).insertFragment(cursor.selection());
    return part;
}

bool RichTextBox::SelPrint() {
    BuildView();
    // No selection means the whole text.
    if (mSelLength == 0) return PrintSheets({{0, static_cast<int32_t>(Text().size())}});
    return PrintSheets({{mSelStart, mSelLength}});
}

bool RichTextBox::PrintSheets(const std::vector<std::pair<int32_t, int32_t>>& parts) {
    BuildView();
    std::vector<std::unique_ptr<QTextDocument>> sheets;
    std::vector<const QTextDocument*> pointers;
    for (const auto& [start, length] : parts) {
        // The pointers stay valid as the vector grows, since it moves only the owners; sheets has
        // to live until printing returns.
        sheets.push_back(Part(start, length));
        pointers.push_back(sheets.back().get());
    }
    return platform::PrintSheets(pointers);
}

}  // namespace lagwell::platform
