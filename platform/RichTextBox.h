#pragma once
// The rich-text box: a view of its RichText content (see RichText.h), with a
// selection to print. SelStart and SelLength count in the bytes of Text (a
// line break is two).

#include <QTextEdit>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Control.h"
#include "platform/RichText.h"

namespace lagwell::platform {

class RichTextBox : public Control<QTextEdit> {
    Q_OBJECT
public:
    explicit RichTextBox(const std::string& name, QWidget* parent = nullptr);

    // The content itself, for code that works without widgets; changing it
    // changes the box.
    RichText& Content() { return mContent; }
    const RichText& Content() const { return mContent; }

    void LoadFile(const std::string& path) { mContent.LoadFile(path); }
    std::string TextRTF() const { return mContent.TextRTF(); }
    void SetTextRTF(const std::string& rtf) { mContent.SetTextRTF(rtf); }
    std::string Text() const { return mContent.Text(); }
    void SetText(const std::string& text) { mContent.SetText(text); }

    int32_t SelStart() const { return mSelStart; }
    // Moves the selection's start (kept within the text) and empties it.
    void SetSelStart(int32_t start);
    int32_t SelLength() const { return mSelLength; }
    // Kept within the text after SelStart.
    void SetSelLength(int32_t length);
    // Prints the selection, or everything when nothing is selected, on one
    // sheet through the print dialog. False when the user cancelled; throws
    // 482 with the reason when printing fails.
    bool SelPrint();
    // Prints the parts of the text, each counted as SelStart and SelLength
    // count, each on a sheet of its own, as one print job (as SelPrint).
    bool PrintSheets(const std::vector<std::pair<int32_t, int32_t>>& parts);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ContentChanged();
    void BuildView();
    int DocumentPosition(int32_t textPosition) const;
    void ShowSelection();
    std::unique_ptr<QTextDocument> Part(int32_t start, int32_t length);

    RichText mContent;
    bool mViewStale = true;
    int32_t mSelStart = 0;
    int32_t mSelLength = 0;
};

}  // namespace lagwell::platform
