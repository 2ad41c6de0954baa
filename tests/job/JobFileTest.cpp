// The job file on its own: reading, checking, writing and the round trip,
// without a window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "job/JobFile.h"
#include "tests/app/TestFiles.h"

namespace lagwell::job {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// A job with every single-valued element, three layers and SI units.
Job FullJob() {
    Job job;
    // Walks the whole element table by index, so an element added to kElements gets a value here
    // from its Kind. A new Form without a case below would leave its elements unset, and the
    // round-trip test would then not cover them.
    for (int e = 0; e < kElementCount; ++e) {
        const Element element = static_cast<Element>(e);
        switch (kElements[e].Kind) {
        case Form::Whole16:
        case Form::Position:
            job.Set(element, "1");
            break;
        case Form::ItemValue:
            job.Set(element, "3");
            break;
        case Form::Flag:
            // Parity of the index decides the value, so element 4 would get "False" and element 5
            // "True". With flags of both parities, both spellings pass through writer and reader.
            job.Set(element, e % 2 ? "True" : "False");
            break;
        case Form::Keyword:
            job.Set(element, "SI");
            break;
        case Form::Humidity:
            job.Set(element, "12.5");
            break;
        case Form::Text:
            // The element's own name makes the texts differ, so two elements swapped by writer or
            // reader fail the comparison. The tail holds characters that must be escaped in XML
            // and a letter that takes two bytes in UTF-8.
            job.Set(element, std::string(kElements[e].Name) + " <&> ü");
            break;
        // Base metal, layers and jacket are not kept as element texts but in BaseMetalId, Layers
        // and JacketId, which are set after the loop.
        case Form::Layers:
            break;
        }
    }
    job.Selected[RelativeHumidity] = true;
    // These four replace what the loop set, so they have to come after it. Surrounding blanks, an
    // empty text, blanks alone and a non-number must all survive as typed: the file keeps the text
    // of a box, not a parsed value.
    job.Set(ProcessTemp, "  176.7 ");
    job.Set(HeatFlowLimit, "");
    job.Set(DuctWidth, "   ");
    job.Set(ReportLaborRate, "not a number");
    job.BaseMetalId = 1;
    // The fields are insulation ID, layer number, lock and thickness. The numbers must run 1, 2, 3
    // from the inside out, because layers out of order are refused; the IDs 12, 7 and 3 are in no
    // order on purpose of the check, so sorting by ID would show.
    job.Layers = {{12, "1", "Fix", "25"}, {7, "2", "Fix", "40.0"}, {3, "3", "Vary", ""}};
    job.JacketId = 4;
    return job;
}

// Writes the full job, looks for the elements in the raw text, reads the file back and writes it a
// second time. Comparing both the job and the bytes catches a loss that writer and reader would
// otherwise hide from each other.
TEST(JobFile, WritesEveryElementInOrderAndReadsItBack) {
    TempFolder folder;
    const Job job = FullJob();
    // WriteJob returns an optional Failure, so an empty result means the job was written. The same
    // holds for CheckJob below: false is the good outcome.
    ASSERT_FALSE(WriteJob(job, folder / "a.lgw"));
    const std::string text = ReadFile(folder / "a.lgw");
    // rfind with position 0 can match at the start alone, which makes it a test for a prefix. The
    // root must be the very first thing in the file, as the reader refuses a declaration or
    // comment before it with 1001.
    EXPECT_EQ(text.rfind("<Job Version=\"4\">", 0), 0u) << text.substr(0, 40);

    // Each search starts behind the previous hit, so finding all the names proves their order and
    // not just their presence. The names are sought without the closing bracket because elements
    // such as Insulation carry attributes.
    size_t at = 0;
    for (const char* name :
         {"CurrentCategory", "Units", "HoursPerYear", "BaseMetal", "Insulation", "Insulation", "Insulation", "Jacket",
          "Fuel", "HeatContent", "JobName", "ReportExistingInsulationThickness"}) {
        const size_t next = text.find(std::string("<") + name, at);
        ASSERT_NE(next, std::string::npos) << name;
        // One step past the "<" is enough to make the next search find a later element, which is
        // what lets the three Insulation entries match three different layers.
        at = next + 1;
    }
    EXPECT_NE(text.find("<Insulation Layer=\"3\" Locked=\"Vary\" Thickness=\"\">3</Insulation>"), std::string::npos);
    EXPECT_NE(text.find("<RelativeHumidity Selected=\"True\">12.5</RelativeHumidity>"), std::string::npos);
    EXPECT_NE(text.find("<DewPoint Selected=\"False\">"), std::string::npos);
    EXPECT_EQ(text.find("DryBulbTemperature"), std::string::npos);

    const ReadResult back = ReadJob(folder / "a.lgw");
    ASSERT_EQ(back.Status, ReadStatus::Read) << back.Message();
    EXPECT_EQ(back.Value, job);
    // Saving what was read gives the same file.
    ASSERT_FALSE(WriteJob(back.Value, folder / "b.lgw"));
    EXPECT_EQ(ReadFile(folder / "b.lgw"), text);
}

TEST(JobFile, ReaderTakesOtherOrdersNamesAndLayout) {
    // The root's name is free, its version is not. Unknown elements are passed over, and blanks
    // and line breaks between elements do not count as text among them.
    const ReadResult r = ReadJobText(
        "<Other Version=\"4\">\n  <Units>SI</Units><DryBulbTemperature>x</DryBulbTemperature>"
        "<Unknown>y</Unknown>\n<ProcessTemp>100</ProcessTemp><ProcessTemp>120</ProcessTemp></Other>");
    ASSERT_EQ(r.Status, ReadStatus::Read) << r.Message();
    EXPECT_TRUE(r.Value.IsSI());
    // ProcessTemp stands twice in the text, as 100 and then 120: the later one wins.
    EXPECT_EQ(r.Value.Text(ProcessTemp), "120");
    EXPECT_FALSE(r.Value.Has(AmbientTemp));
    EXPECT_TRUE(r.Value.Layers.empty());
}

TEST(JobFile, BrokenFilesAreRefusedWithTheirMessage) {
    const std::string open = kOpenErrorMessage;
    struct Case {
        const char* what;
        std::string xml;
        ReadStatus status;
        std::string message;  // start of the message
    };
    // A base metal with one valid layer. The case that puts a bad jacket ID behind it thereby
    // passes the checks on the layers and fails on the number itself, with 13 instead of 1005.
    const std::string layers =
        "<BaseMetal>1</BaseMetal><Insulation Layer=\"1\" Locked=\"Vary\" Thickness=\"\">3</Insulation>";
    // Each text breaks one rule, and the number after the common opening tells which. The version
    // is compared as text, so "4.0" and "04" count as other versions although they equal 4 as
    // numbers; that refusal has its own status and a message without a number.
    const Case cases[] = {
        {"not well-formed", "<Job Version=\"4\"><Units>SI</Job>", ReadStatus::Broken, open + "1000: "},
        {"declaration first", "<?xml version=\"1.0\"?><Job Version=\"4\"/>", ReadStatus::Broken, open + "1001: "},
        {"comment first", "<!-- x --><Job Version=\"4\"/>", ReadStatus::Broken, open + "1001: "},
        {"empty", "", ReadStatus::Broken, open + "1001: "},
        {"version 4.0", "<Job Version=\"4.0\"/>", ReadStatus::OtherVersion, kVersionMessage},
        {"version 04", "<Job Version=\"04\"/>", ReadStatus::OtherVersion, kVersionMessage},
        {"no version", "<Job/>", ReadStatus::Broken, open + "1002: "},
        {"comment among elements", "<Job Version=\"4\"><!-- x --></Job>", ReadStatus::Broken, open + "1003: "},
        {"text among elements", "<Job Version=\"4\">x<Units>SI</Units></Job>", ReadStatus::Broken, open + "1003: "},
        {"category not a number", "<Job Version=\"4\"><CurrentCategory>a</CurrentCategory></Job>", ReadStatus::Broken,
         open + "13: "},
        {"category too large", "<Job Version=\"4\"><CurrentCategory>40000</CurrentCategory></Job>", ReadStatus::Broken,
         open + "6: "},
        {"position below -1", "<Job Version=\"4\"><SurfaceGeometry>-2</SurfaceGeometry></Job>", ReadStatus::Broken,
         open + "380: "},
        {"fuel not a number", "<Job Version=\"4\"><Fuel></Fuel></Job>", ReadStatus::Broken, open + "13: "},
        {"no Selected", "<Job Version=\"4\"><DewPoint>3</DewPoint></Job>", ReadStatus::Broken, open + "1004: "},
        {"no Locked", "<Job Version=\"4\"><Insulation Layer=\"1\" Thickness=\"\">3</Insulation></Job>",
         ReadStatus::Broken, open + "1004: "},
        {"layer 0", "<Job Version=\"4\"><Insulation Layer=\"0\" Locked=\"Fix\" Thickness=\"1\">3</Insulation></Job>",
         ReadStatus::Broken, open + "1005: "},
        {"layer 6", "<Job Version=\"4\"><Insulation Layer=\"6\" Locked=\"Fix\" Thickness=\"1\">3</Insulation></Job>",
         ReadStatus::Broken, open + "1005: "},
        {"no layer with a grid", "<Job Version=\"4\"><BaseMetal>1</BaseMetal><Jacket>2</Jacket></Job>",
         ReadStatus::Broken, open + "1005: "},
        {"layers out of order",
         "<Job Version=\"4\"><Insulation Layer=\"2\" Locked=\"Fix\" Thickness=\"1\">3</Insulation>"
         "<Insulation Layer=\"1\" Locked=\"Vary\" Thickness=\"\">3</Insulation></Job>",
         ReadStatus::Broken, open + "1008: "},
        {"lock neither Fix nor Vary",
         "<Job Version=\"4\"><Insulation Layer=\"1\" Locked=\"fix\" Thickness=\"1\">3</Insulation></Job>",
         ReadStatus::Broken, open + "1006: "},
        {"insulation ID not a number", "<Job Version=\"4\">" + layers + "<Jacket>x</Jacket></Job>", ReadStatus::Broken,
         open + "13: "},
        {"repeated attribute", "<Job Version=\"4\"><DewPoint Selected=\"True\" Selected=\"False\">3</DewPoint></Job>",
         ReadStatus::Broken, open + "1009: "},
        {"nested element", "<Job Version=\"4\"><UserName><b>x</b></UserName></Job>", ReadStatus::Broken,
         open + "1010: "},
    };
    for (const Case& c : cases) {
        const ReadResult r = ReadJobText(c.xml);
        EXPECT_EQ(r.Status, c.status) << c.what;
        // Just the beginning is compared, up to the number and its colon, so the wording that
        // follows may change without touching this table.
        EXPECT_EQ(r.Message().rfind(c.message, 0), 0u) << c.what << ": " << r.Message();
    }
}

// Only well-formed UTF-8 XML 1.0 is a job file: the parser alone would take
// each of these (some as other text than they hold) and the writer would
// then save what no parser reads.
TEST(JobFile, FilesThatAreNotWellFormedUtf8XmlAreRefused) {
    // Wraps the content in a valid root of 17 bytes. With the 10 bytes of the UserName tag, a text
    // starts at byte 27 counted from 0, so the byte FC after the "M" is reported at 28, while a
    // sequence that is bad from its first byte is reported at 27.
    const auto job = [](const std::string& inner) { return "<Job Version=\"4\">" + inner + "</Job>"; };
    // Boundary values worth knowing: 1114112 is hexadecimal 110000, one past the last Unicode code
    // point, and the bytes ED A0 80 would encode the surrogate D800. The UTF-16 case gives its
    // length because the literal holds NUL bytes, and the literal with byte 01 is split so that
    // the "b" is not taken as a hex digit.
    const struct {
        const char* what;
        std::string xml;
        const char* fault;
    } cases[] = {
        {"Latin-1 letter", job("<UserName>M\xFCller</UserName>"), "bytes that are not UTF-8 (at byte 28)"},
        {"overlong UTF-8", job("<UserName>\xC0\xAF</UserName>"), "bytes that are not UTF-8 (at byte 27)"},
        {"UTF-8 surrogate", job("<UserName>\xED\xA0\x80</UserName>"), "bytes that are not UTF-8 (at byte 27)"},
        {"cut-short UTF-8", job("<UserName>\xE2\x82</UserName>"), "bytes that are not UTF-8 (at byte 27)"},
        {"UTF-16", std::string("\xFF\xFE<\0J\0/\0>\0", 10), "bytes that are not UTF-8 (at byte 0)"},
        {"NUL as a reference", job("<UserName>a&#0;b</UserName>"), "a character XML does not allow (&#0;)"},
        {"raw control character",
         job("<UserName>a\x01"
             "b</UserName>"),
         "a character XML does not allow (U+0001)"},
        {"control character as a reference", job("<UserName>a&#x1;b</UserName>"),
         "a character XML does not allow (&#x1;)"},
        {"raw U+FFFE", job("<UserName>\xEF\xBF\xBE</UserName>"), "a character XML does not allow (U+FFFE)"},
        {"surrogate as a reference", job("<UserName>&#xD800;</UserName>"), "a character XML does not allow (&#xD800;)"},
        {"reference beyond Unicode", job("<UserName>&#1114112;</UserName>"),
         "a character XML does not allow (&#1114112;)"},
        {"control character in an attribute", job("<DewPoint Selected=\"True&#2;\">3</DewPoint>"),
         "a character XML does not allow (&#2;)"},
        {"undefined entity", job("<UserName>&nbsp;</UserName>"), "an undefined entity (&nbsp;)"},
        {"undefined entity in an attribute", job("<DewPoint Selected=\"&true;\">3</DewPoint>"),
         "an undefined entity (&true;)"},
        {"bare ampersand", job("<UserName>A & B</UserName>"), "an '&' that begins no reference"},
        {"reference without digits", job("<UserName>&#x;</UserName>"), "an '&' that begins no reference"},
        {"'<' in an attribute", job("<DewPoint Selected=\"a<b\">3</DewPoint>"), "'<' in an attribute value"},
        {"']]>' in text", job("<UserName>a]]>b</UserName>"), "']]>' in text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult r = ReadJobText(c.xml);
        EXPECT_EQ(r.Status, ReadStatus::Broken);
        // Here the whole message is compared, so the byte offset and the spelling of the offending
        // reference are fixed too. A reference is quoted as the file wrote it, a raw character as
        // U+ and four digits.
        EXPECT_EQ(r.Message(),
                  std::string(kOpenErrorMessage) + "1000: The job is not well-formed XML: " + c.fault + ".");
    }

    // Sound files that look alike: every reference and character of XML, a
    // byte order mark, an '&' where no reference is read.
    const struct {
        const char* what;
        std::string xml;
        std::string userName;
    } sound[] = {
        {"predefined entities", job("<UserName>&lt;&amp;&gt;&quot;&apos;</UserName>"), "<&>\"'"},
        {"character references", job("<UserName>&#252;&#xFC;&#x1F600;</UserName>"), "\xC3\xBC\xC3\xBC\xF0\x9F\x98\x80"},
        {"tab, line feed and carriage return", job("<UserName>a&#9;b&#10;c&#13;d</UserName>"), "a\tb\nc\rd"},
        {"byte order mark", "\xEF\xBB\xBF" + job("<UserName>M\xC3\xBCller</UserName>"), "M\xC3\xBCller"},
        {"character data", job("<UserName><![CDATA[a & b <c>]]></UserName>"), "a & b <c>"},
    };
    // Both &#252; and &#xFC; must give the two bytes C3 BC, and 1F600 the four bytes of a
    // character beyond the 16-bit range. The byte order mark must not end up in any text.
    for (const auto& c : sound) {
        SCOPED_TRACE(c.what);
        const ReadResult r = ReadJobText(c.xml);
        ASSERT_EQ(r.Status, ReadStatus::Read) << r.Message();
        EXPECT_EQ(r.Value.Text(UserName), c.userName);
    }
}

// A carriage return written as a reference is a character of the text: the
// file opens, and the writer keeps it, so the job saves and reads back equal.
TEST(JobFile, ACarriageReturnInATextReadsAndSavesBackEqual) {
    TempFolder folder;
    const auto file = folder / "Job.lgw";
    WriteFile(file,
              "<Job Version=\"4\"><ItemDescription>2 in steam line&#13;x</ItemDescription>"
              "<Insulation Layer=\"1\" Locked=\"Fix\" Thickness=\"1&#13;\">3</Insulation></Job>");
    const ReadResult read = ReadJob(file);
    ASSERT_EQ(read.Status, ReadStatus::Read) << read.Message();
    EXPECT_EQ(read.Value.Text(ItemDescription), "2 in steam line\rx");
    // The same must hold for an attribute value, which XML treats more strictly than element text:
    // a raw line break there would be turned into a blank.
    EXPECT_EQ(read.Value.Layers.at(0).Thickness, "1\r");
    ASSERT_FALSE(WriteJob(read.Value, file));
    // The writer has to use the reference. XML parsers turn a raw carriage return into a line
    // feed, so writing the bare byte would change the job at the next open.
    EXPECT_NE(ReadFile(file).find("<ItemDescription>2 in steam line&#13;x</ItemDescription>"), std::string::npos);
    const ReadResult back = ReadJob(file);
    ASSERT_EQ(back.Status, ReadStatus::Read) << back.Message();
    EXPECT_EQ(back.Value, read.Value);
    // Line breaks in every form a text can hold.
    Job job;
    // Written raw, this text would come back as "a\nb\nc\nd", since both the pair and the lone
    // carriage return are normalized to one line feed.
    job.Set(ItemDescription, "a\r\nb\rc\nd");
    ASSERT_FALSE(WriteJob(job, file));
    EXPECT_EQ(ReadJob(file).Value, job);
}

// A text the file cannot hold is refused at save, naming its box; the old
// file stays.
TEST(JobFile, ATextWithACharacterXmlForbidsIsRefusedAtSave) {
    TempFolder folder;
    const auto file = folder / "Job.lgw";
    // The old content is deliberately no job at all: the save must leave these bytes alone,
    // whatever they are.
    WriteFile(file, "old job");
    const struct {
        const char* what;
        std::function<void(Job&)> change;
        const char* box;
    } cases[] = {
        {"control character", [](Job& j) { j.Set(ItemDescription, "pipe\x01"); }, "Item Description box"},
        {"escape", [](Job& j) { j.Set(ReportExistingInsulationThickness, "\x1B"); },
         "Report Existing Insulation Thickness box"},
        {"bytes that are not UTF-8", [](Job& j) { j.Set(CompanyName, "M\xFCller"); }, "Company Name box"},
        {"in a layer's thickness", [](Job& j) { j.Layers[1].Thickness = "4\x02"; }, "thickness of insulation layer 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh job for each case, so the one change made by the case is the only reason for the
        // refusal.
        Job job = FullJob();
        c.change(job);
        const std::optional<Failure> refused = WriteJob(job, file);
        ASSERT_TRUE(refused);
        // The box is named by the element's name spelled with blanks. A layer has no such element,
        // so it is named by its number: Layers[1] is layer 2.
        EXPECT_EQ(refused->Message(kSaveErrorMessage), std::string(kSaveErrorMessage) + "1011: The " + c.box +
                                                           " holds a character that a job file cannot keep.");
        EXPECT_EQ(ReadFile(file), "old job");
    }
}

TEST(JobFile, MissingFileIsNotFound) {
    TempFolder folder;
    const ReadResult r = ReadJob(folder / "none.lgw");
    EXPECT_EQ(r.Status, ReadStatus::NotFound);
    EXPECT_EQ(r.Message(), "File not found.");
    // A path that names a folder counts as not found as well, instead of failing as a broken job.
    EXPECT_EQ(ReadJob(folder.Path()).Status, ReadStatus::NotFound);
}

// CheckJob judges a job that was read without error against what the window and the library can
// take. It looks at the elements the job has, so the jobs below can hold a single element and
// still pass.
TEST(JobFile, CheckAgainstTheWindowAndLibrary) {
    JobLimits limits;
    // One count per category, so categories 0 to 3 exist and 4 does not. Category 1 has two items:
    // item 1 fits and item 2 is one too many.
    limits.MenuItems = {3, 2, 2, 5};
    // A list of 11 entries takes positions 0 to 10. Position -1 is accepted for a list, whereas a
    // category of -1 is refused.
    limits.ListCounts[SurfaceGeometry] = 11;
    limits.ListCounts[ReportUnits] = 2;
    limits.InsulationIds = {3, 7};
    limits.BaseMetalIds = {1};
    limits.JacketIds = {2};

    struct Case {
        const char* what;
        Element element;
        const char* text;
        bool fits;
    };
    const Case cases[] = {
        {"category 3", CurrentCategory, "3", true},
        {"category -1", CurrentCategory, "-1", false},
        {"category 4", CurrentCategory, "4", false},
        {"category 9", CurrentCategory, "9", false},
        {"geometry 10", SurfaceGeometry, "10", true},
        {"geometry 11", SurfaceGeometry, "11", false},
        {"geometry -1", SurfaceGeometry, "-1", true},
        {"report units 2", ReportUnits, "2", false},
        {"pipe size is clamped later", PipeSize, "400", true},
    };
    for (const Case& c : cases) {
        Job job;
        job.Set(c.element, c.text);
        EXPECT_EQ(!CheckJob(job, limits).has_value(), c.fits) << c.what;
    }

    // The menu item is judged by the count of the job's own category. Item 2 would fit category 0,
    // which has three, but not category 1.
    Job menu;
    menu.Set(CurrentCategory, "1");
    menu.Set(CurrentMenuItem, "2");
    EXPECT_TRUE(CheckJob(menu, limits));
    menu.Set(CurrentMenuItem, "1");
    EXPECT_FALSE(CheckJob(menu, limits));

    Job layers;
    layers.BaseMetalId = 1;
    layers.JacketId = 2;
    layers.Layers = {{3, "1", "Fix", "1"}, {7, "2", "Vary", ""}};
    EXPECT_FALSE(CheckJob(layers, limits));
    // Two entries are missing at once. The message must name both, so the user learns of them in
    // one go, and must leave out layer 1 and the base metal, whose IDs the library has.
    layers.Layers[1].InsulationId = 99;
    layers.JacketId = 5;
    const std::optional<Failure> missing = CheckJob(layers, limits);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Message(kOpenErrorMessage),
              std::string(kOpenErrorMessage) +
                  "1007: The library has no insulation (layer 2) of ID 99, no jacket material of ID 5.");
}

TEST(JobFile, DefaultJobNames) {
    // The outcomes are those of a case-sensitive look at the end of the path: "OldDefault.lgw"
    // counts, a small "d" or a further extension does not.
    EXPECT_TRUE(IsDefaultJobPath("/opt/lagwell/Default.lgw"));
    EXPECT_TRUE(IsDefaultJobPath("/home/me/jobs/OldDefault.lgw"));
    EXPECT_FALSE(IsDefaultJobPath("/home/me/default.lgw"));
    EXPECT_FALSE(IsDefaultJobPath("Default.lgw.bak"));
}

TEST(JobFile, FailedSaveKeepsTheOldFile) {
    TempFolder folder;
    const auto file = folder / "Default.lgw";
    WriteFile(file, "old contents");
    Job job = FullJob();
    // A layer number the reader would refuse is never written.
    job.Layers[0].Number = "7";
    const std::optional<Failure> refused = WriteJob(job, file);
    ASSERT_TRUE(refused);
    EXPECT_EQ(ReadFile(file), "old contents");
    // A folder that does not exist.
    EXPECT_TRUE(WriteJob(FullJob(), folder / "none" / "a.lgw"));
    // The writer creates no folders on the way to the file, so a mistyped path leaves nothing
    // behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));
    EXPECT_TRUE(WriteJob(FullJob(), ""));
    // A successful save over it leaves no temporary file beside it.
    ASSERT_FALSE(WriteJob(FullJob(), file));
    EXPECT_EQ(ReadJob(file).Value, FullJob());
    int files = 0;
    // Adds 1 for each regular file. The count also covers the refused save further up, whose
    // leftovers would still lie in this folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(JobFile, SavingOverAReadOnlyJobReplacesItAndKeepsItReadOnly) {
    namespace fs = std::filesystem;
    TempFolder folder;
    const auto file = folder / "Job.lgw";
    WriteFile(file, "old job");
    // No write permission for anyone. The save still succeeds because replacing a file needs
    // rights on its folder, not on the file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    ASSERT_FALSE(WriteJob(FullJob(), file));
    EXPECT_EQ(ReadJob(file).Value, FullJob());
    // The replacement takes over the old file's permissions; without that, a job protected by its
    // user would become writable after one save.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

// As a user other than root (CI runs as root): a read-only folder keeps its
// old file, and a read-only file in a writable folder is replaced.
TEST(JobFile, ReadOnlyFolderAndReadOnlyFile) {
    constexpr uid_t kNobody = 65534;
    // Root can turn into the other user, and that user needs no turning. Any other account can
    // neither give files away nor change its identity, so the test cannot be set up.
    if (geteuid() != 0 && geteuid() != kNobody) GTEST_SKIP() << "needs root to act as another user";
    TempFolder folder;
    namespace fs = std::filesystem;
    const fs::path locked = folder / "locked";
    const fs::path open = folder / "open";
    for (const fs::path& dir : {locked, open}) {
        fs::create_directory(dir);
        WriteFile(dir / "Job.lgw", "old job");
        fs::permissions(dir / "Job.lgw", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // The child has to pass through this folder to reach the two below it, so it is opened to
    // every user.
    fs::permissions(folder.Path(), fs::perms::all);
    // Others may list and enter this folder but not create, rename or remove anything in it, which
    // is what a save by replacement would need.
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    if (geteuid() == 0) {
        // Folder and file both go to the other user, so in this folder the file's own read-only
        // mode is the one obstacle left.
        ASSERT_EQ(chown(open.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown((open / "Job.lgw").c_str(), kNobody, kNobody), 0);
    }
    // Giving up root cannot be undone within a process, so a child does it. The parent keeps its
    // rights for the checks and the clean-up.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user ID is dropped, the process may no longer change its
        // group. Exit code 2 tells a failed switch from a wrong result of the saves, which is 1.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        const bool lockedRefused = WriteJob(FullJob(), locked / "Job.lgw").has_value();
        const bool openWritten = !WriteJob(FullJob(), open / "Job.lgw").has_value();
        // _exit ends the child without running destructors or exit handlers, so it neither removes
        // the parent's temporary folder nor goes on with the remaining tests.
        _exit(lockedRefused && openWritten ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checked before the exit code, which has no meaning if a signal ended the child.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(locked / "Job.lgw"), "old job");
    EXPECT_EQ(ReadJob(open / "Job.lgw").Value, FullJob());
}

}  // namespace
}  // namespace lagwell::job
