/*
 * Turns RTF source into plain text or a QTextDocument, and text into RTF source or Windows-1252
 * bytes. Reader goes through the source once, keeping the state of the open groups on a stack; it
 * gathers characters into a run and hands that to a Sink before the format, paragraph or group
 * changes. PlainSink keeps text and line breaks, DocumentSink also applies the formats, so both
 * results come from the same parse. The functions that write RTF use escapes that Reader takes
 * back.
 */
#include "platform/Rtf.h"

#include <QFont>
#include <QFontDatabase>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "platform/PageLayout.h"

namespace lagwell::platform {

namespace {

// Windows-1252 0x80 to 0x9F; the five unassigned codes stand for themselves.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F a byte is its own code: 0xE9 is U+00E9, while 0x93 takes entry 19 of the
// table, U+201C.
QChar FromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kHighControls[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

// The Windows-1252 byte of a character, or -1 when it has none.
int ToWindows1252(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    // What is left has to be searched for: U+20AC is entry 0 and gives 0x80, U+0081 finds itself
    // at entry 1, and U+0080 is in no entry and gives -1.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

// The format that goes with a piece of text, resolved for the sink: a family name (empty when the
// font is unknown) instead of a font number, and points instead of half-points.
struct Run {
    QString family;
    bool fixedPitch = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double pointSize = 12.0;
};

// Receives the document in reading order. The alignment comes with the call that ends a paragraph,
// after its text, because control words can still change it until then.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void Text(const QString& text, const Run& run) = 0;
    virtual void Paragraph(Qt::Alignment align) = 0;
    virtual void End(Qt::Alignment align) = 0;
};

// The defaults are what \plain goes back to: 24 half-points are 12 points, and font -1 stands for
// the document's default font.
struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    int font = -1;
};

enum class Destination { Text, FontTable, Skip };

// What an opening brace saves and the closing brace brings back. Anything that must outlive its
// group, such as the font table, is kept in Reader itself.
struct Group {
    CharFormat format;
    Qt::Alignment align = Qt::AlignLeft;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

struct Font {
    QString name;
    bool fixedPitch = false;
};

// Destinations whose content is not body text and would otherwise end up in the result; they are
// dropped even without \* before them.
const std::set<QString>& SkippedDestinations() {
    static const std::set<QString> names = {
        "colortbl",     "stylesheet",        "info",    "pict",      "object",   "header",    "headerl",
        "headerr",      "headerf",           "footer",  "footerl",   "footerr",  "footerf",   "fldinst",
        "listtable",    "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
        "latentstyles", "datastore",         "filetbl", "revtbl",    "pgdsctbl", "bkmkstart", "bkmkend",
        "footnote",     "annotation"};
    return names;
}

// Good for one Read, since nothing is reset between calls. Source and sink are held by reference
// and must outlive the reader.
class Reader {
public:
    Reader(const QString& source, Sink& sink) : mSrc(source), mSink(sink) {}

    void Read() {
        const int n = static_cast<int>(mSrc.size());
        int depth = 0;
        for (int i = 0; i < n; ++i) {
            const QChar c = mSrc[i];
            if (c == QLatin1Char('{')) {
                Flush();
                // The new group goes on with a copy of the outer state, so in {\fonttbl{\f0 ...}}
                // the inner group still reads as font table.
                mStack.push_back(mState);
                ++depth;
                // A brace ends the count of fallback characters, even when fewer have come than
                // announced.
                mFallback = 0;
            } else if (c == QLatin1Char('}')) {
                // Must come before the state is restored: the run still has the inner group's
                // format.
                Flush();
                mFallback = 0;
                // A closing brace without an open group ends the reading, as does the one closing
                // the outermost group; what follows is ignored.
                if (mStack.empty()) break;
                mState = mStack.back();
                mStack.pop_back();
                if (--depth == 0) break;
            } else if (c == QLatin1Char('\\')) {
                // ControlAt returns the next index to read, and the loop adds one itself. For "\b
                // x" at 0 it returns 3, i becomes 2, and reading goes on at the x.
                i = ControlAt(i + 1) - 1;
            } else if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
                // These go one at a time, because Char counts off the fallback, collects font
                // names and drops skipped content.
                if (mFallback > 0 || mState.destination != Destination::Text) {
                    Char(c);
                    continue;
                }
                // A run of text goes in whole, up to the next character
                // that means more than itself.
                int end = i + 1;
                while (end < n && !IsSpecial(mSrc[end])) ++end;
                mRun += QStringView(mSrc).sliced(i, end - i);
                i = end - 1;
            }
        }
        // Source that ends without its closing brace can still have text waiting.
        Flush();
        mSink.End(mState.align);
    }

private:
    static bool IsSpecial(QChar c) {
        return c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('\\') || c == QLatin1Char('\r') ||
               c == QLatin1Char('\n');
    }

    // Reads the control word or symbol starting at i; returns where reading goes on.
    int ControlAt(int i) {
        const int n = static_cast<int>(mSrc.size());
        if (i >= n) return i;
        const QChar c = mSrc[i];
        if (!c.isLetter() || c.unicode() > 0x7F) return Symbol(c, i + 1);
        int end = i;
        while (end < n && mSrc[end].unicode() < 0x80 && mSrc[end].isLetter()) ++end;
        // Views, not copies: a report is read word by word.
        const QStringView word = QStringView(mSrc).mid(i, end - i);
        bool hasParam = false;
        int param = 0;
        int p = end;
        if (p < n && (mSrc[p] == QLatin1Char('-') || mSrc[p].isDigit())) {
            int q = p + (mSrc[p] == QLatin1Char('-') ? 1 : 0);
            while (q < n && mSrc[q].isDigit()) ++q;
            bool ok = false;
            param = QStringView(mSrc).mid(p, q - p).toInt(&ok);
            // A number too large for an int counts as no parameter, but its digits are passed over
            // all the same, so they do not become text.
            hasParam = ok;
            p = q;
        }
        // One space after a control word belongs to the word; a second one is text.
        if (p < n && mSrc[p] == QLatin1Char(' ')) ++p;
        // Binary data is no text, whatever its bytes are.
        if (word == QLatin1String("bin")) return hasParam && param > 0 ? std::min(n, p + param) : p;
        Word(word, hasParam, param);
        return p;
    }

    // Handles the character after a backslash and returns where reading goes on: at next, or two
    // further after a hex escape. Symbols not listed do nothing.
    int Symbol(QChar c, int next) {
        switch (c.unicode()) {
        case '\\':
        case '{':
        case '}':
            Char(c);
            break;
        case '~':
            Char(QChar(0x00A0));
            break;
        case '_':
            Char(QLatin1Char('-'));
            break;
        case '*':
            // Holds until the group closes and the saved destination comes back.
            mState.destination = Destination::Skip;
            break;
        case '\r':
        case '\n':
            // Unlike a bare line end, which Read passes over, one after a backslash is a break.
            // The LF of a CR LF then counts as bare, so the pair makes one break.
            Break();
            break;
        case '\'': {
            bool ok = false;
            const int byte = QStringView(mSrc).mid(next, 2).toInt(&ok, 16);
            // At the very end of the source a single digit would still parse, hence the length
            // check.
            if (ok && next + 2 <= mSrc.size()) {
                Char(FromWindows1252(static_cast<unsigned char>(byte)));
                return next + 2;
            }
            break;
        }
        default:
            break;
        }
        return next;
    }

    void Word(QStringView word, bool hasParam, int param) {
        // A switch is on without a parameter and off with 0: \b and \b1 start bold, \b0 ends it.
        const bool on = !hasParam || param != 0;
        if (word == u"par" || word == u"line" || word == u"page" || word == u"sect" || word == u"row") {
            Break();
        } else if (word == u"tab" || word == u"cell") {
            // With cells as tabs and rows as breaks, a table comes out as tab-separated lines.
            Char(QLatin1Char('\t'));
        } else if (word == u"b") {
            Format().bold = on;
        } else if (word == u"i") {
            Format().italic = on;
        } else if (word == u"ul") {
            Format().underline = on;
        } else if (word == u"ulnone") {
            Format().underline = false;
        } else if (word == u"plain") {
            Format() = CharFormat();
        } else if (word == u"fs") {
            Format().halfPoints = hasParam && param > 0 ? param : 24;
        } else if (word == u"f") {
            // Inside the font table \f opens the entry that the following pitch and name belong
            // to; elsewhere it picks the font of the text.
            if (mState.destination == Destination::FontTable) {
                mFontId = param;
                mFontName.clear();
            } else {
                Format().font = param;
            }
        } else if (word == u"fmodern") {
            // This may create the entry before its name is known; Char fills the name in at the
            // semicolon.
            if (mState.destination == Destination::FontTable) mFonts[mFontId].fixedPitch = true;
        } else if (word == u"deff") {
            mDefaultFont = param;
        } else if (word == u"fonttbl") {
            mState.destination = Destination::FontTable;
        } else if (word == u"pard") {
            mState.align = Qt::AlignLeft;
        } else if (word == u"ql" || word == u"qj") {
            mState.align = Qt::AlignLeft;
        } else if (word == u"qc") {
            mState.align = Qt::AlignHCenter;
        } else if (word == u"qr") {
            mState.align = Qt::AlignRight;
        } else if (word == u"uc") {
            mState.unicodeSkip = hasParam && param >= 0 ? param : 1;
        } else if (word == u"u") {
            if (hasParam) {
                mFallback = 0;
                // The parameter is a signed 16-bit number: -3 becomes 65533, which is U+FFFD.
                Char(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
                mFallback = mState.unicodeSkip;
            }
        } else if (SkippedDestinations().count(word.toString())) {
            mState.destination = Destination::Skip;
        }
    }

    // Changes to the character format go through here, because the waiting run has to be sent off
    // first; otherwise it would take on the format that follows it.
    CharFormat& Format() {
        Flush();
        return mState.format;
    }

    void Char(QChar c) {
        if (mFallback > 0) {
            --mFallback;
            return;
        }
        switch (mState.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            if (c == QLatin1Char(';')) {
                // The semicolon ends an entry: after {\f0\fmodern Courier New;} entry 0 has its
                // pitch from \fmodern and its name from here.
                mFonts[mFontId].name = mFontName.trimmed();
                mFontName.clear();
            } else {
                mFontName += c;
            }
            return;
        case Destination::Text:
            mRun += c;
            return;
        }
    }

    void Break() {
        // Breaks in the font table or in skipped content are not paragraphs of the text.
        if (mState.destination != Destination::Text) return;
        Flush();
        mFallback = 0;
        mSink.Paragraph(mState.align);
    }

    void Flush() {
        if (mRun.isEmpty()) return;
        Run run;
        // A group that picked no font uses the one from \deff. The lookup waits until the run is
        // sent, when the font table has normally been read.
        const int id = mState.format.font >= 0 ? mState.format.font : mDefaultFont;
        if (auto it = mFonts.find(id); it != mFonts.end()) {
            run.family = it->second.name;
            run.fixedPitch = it->second.fixedPitch;
        }
        run.bold = mState.format.bold;
        run.italic = mState.format.italic;
        run.underline = mState.format.underline;
        // Half-points allow sizes such as \fs21, which is 10.5 points.
        run.pointSize = mState.format.halfPoints / 2.0;
        mSink.Text(mRun, run);
        mRun.clear();
    }

    const QString& mSrc;
    Sink& mSink;
    Group mState;
    std::vector<Group> mStack;
    // Shared by the whole document, because the font table's group is closed before the text
    // refers to its entries.
    std::map<int, Font> mFonts;
    int mDefaultFont = -1;
    int mFontId = -1;
    QString mFontName;
    int mFallback = 0;
    QString mRun;
};

class PlainSink : public Sink {
public:
    void Text(const QString& text, const Run&) override { mText += text; }
    // The last paragraph is closed by End and gets no line break: {\rtf1 a\par b} gives "a", CR
    // LF, "b".
    void Paragraph(Qt::Alignment) override { mText += QStringLiteral("\r\n"); }
    void End(Qt::Alignment) override {}
    QString mText;
};

class DocumentSink : public Sink {
public:
    // Starting at the end adds to what the document already holds.
    explicit DocumentSink(QTextDocument& document) : mCursor(&document) { mCursor.movePosition(QTextCursor::End); }

    void Text(const QString& text, const Run& run) override {
        QTextCharFormat format;
        if (!run.family.isEmpty()) {
            QStringList families{run.family};
            // The system's fixed font steps in when the named family is not installed, so columns
            // still line up.
            if (run.fixedPitch) families << QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
            format.setFontFamilies(families);
        }
        if (run.fixedPitch) format.setFontStyleHint(QFont::TypeWriter);
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        format.setFontUnderline(run.underline);
        format.setFontPointSize(run.pointSize);
        mCursor.insertText(text, format);
    }
    void Paragraph(Qt::Alignment align) override {
        // The alignment belongs to the paragraph being closed, so it is set before insertBlock
        // moves the cursor on. The new block inherits it until its own end sets another.
        End(align);
        mCursor.insertBlock();
    }
    void End(Qt::Alignment align) override {
        QTextBlockFormat block = mCursor.blockFormat();
        block.setAlignment(align);
        mCursor.setBlockFormat(block);
    }

private:
    QTextCursor mCursor;
};

}  // namespace

bool LooksLikeRtf(const QString& source) { return source.trimmed().startsWith(QLatin1String("{\\rtf")); }

QString RtfPlainText(const QString& source) {
    PlainSink sink;
    Reader(source, sink).Read();
    return sink.mText;
}

void RtfToDocument(const QString& source, QTextDocument& document) {
    DocumentSink sink(document);
    Reader(source, sink).Read();
}

QString PlainTextToRtf(const QString& text) {
    // The report page, in one fixed-pitch font.
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}") +
                  QLatin1String(kRtfPageSettings) + QStringLiteral("\\f0\\fs20 ");
    AppendPlainTextBody(out, text);
    out += QLatin1Char('}');
    return out;
}

// Copies stretches of ordinary characters in one piece. For "a{b" the brace at 1 first writes out
// "a", then its escape, and moves run to 2; the last flush adds "b".
void AppendPlainTextBody(QString& out, const QString& text) {
    const int n = static_cast<int>(text.size());
    int run = 0;  // start of the characters that stand for themselves
    const auto flush = [&](int end) {
        if (end > run) out += QStringView(text).sliced(run, end - run);
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '\\':
            flush(i);
            out += QStringLiteral("\\\\");
            break;
        case '{':
            flush(i);
            out += QStringLiteral("\\{");
            break;
        case '}':
            flush(i);
            out += QStringLiteral("\\}");
            break;
        case '\t':
            flush(i);
            out += QStringLiteral("\\tab ");
            break;
        case '\r':
            flush(i);
            // Stepping onto the LF makes CR LF one line end and keeps the LF out of the next
            // stretch.
            if (i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            out += QStringLiteral("\\par\r\n");
            break;
        case '\n':
            flush(i);
            out += QStringLiteral("\\par\r\n");
            break;
        default:
            // Skips the update of run below, so the stretch goes on growing.
            continue;
        }
        run = i + 1;
    }
    flush(n);
}

QString RtfEscape(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        switch (u) {
        case '\\':
        case '{':
        case '}':
            out += QLatin1Char('\\');
            out += c;
            continue;
        case '\t':
            // The space ends the control word, which would otherwise take in a letter that
            // follows; Reader drops it again.
            out += QStringLiteral("\\tab ");
            continue;
        case '\r':
            if (i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            out += QStringLiteral("\\par ");
            continue;
        case '\n':
            out += QStringLiteral("\\par ");
            continue;
        default:
            break;
        }
        if (u < 0x80) {
            out += c;
            continue;
        }
        const int byte = ToWindows1252(c);
        if (byte >= 0) {
            out += QStringLiteral("\\'") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u") + QString::number(static_cast<int16_t>(u)) + QLatin1Char('?');
        }
    }
    return out;
}

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) text += FromWindows1252(static_cast<unsigned char>(b));
    return text;
}

QByteArray EncodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the basic plane is one '?' for both of its halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        const int b = ToWindows1252(c);
        bytes += b >= 0 ? static_cast<char>(b) : '?';
    }
    return bytes;
}

QByteArray EncodeRtfBytes(const QString& source) {
    QByteArray bytes;
    bytes.reserve(source.size());
    for (const QChar c : source) {
        const int b = ToWindows1252(c);
        if (b >= 0) {
            bytes += static_cast<char>(b);
        } else {
            bytes += "\\u" + QByteArray::number(static_cast<int16_t>(c.unicode())) + "?";
        }
    }
    return bytes;
}

}  // namespace lagwell::platform
