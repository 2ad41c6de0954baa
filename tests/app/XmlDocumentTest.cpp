/*
 * Drives XmlDocument and XmlElement through real files in a TempFolder. Loading tests write a
 * text, load it and walk the tree from Root(). Saving tests build a tree from CreateRoot(), save
 * it, then check the bytes on disk, the folder's entries or a second document loaded from the
 * result. A refused load must leave a root that tests false, and a failed save must leave the
 * folder as it was. The full-disk test lowers a limit that belongs to the whole process, so it is
 * built for Unix only.
 */
#include <gtest/gtest.h>

#include <vector>

#ifdef __unix__
#include <sys/resource.h>
#include <csignal>
#endif

#include "TestFiles.h"
#include "app/XmlDocument.h"

namespace lagwell {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

std::vector<std::string> ChildNames(const XmlElement& e) {
    std::vector<std::string> names;
    for (XmlElement child : e.Children()) names.emplace_back(child.Name());
    return names;
}

TEST(XmlDocument, RootIsTheFirstElementAfterDeclarationCommentOrInstruction) {
    TempFolder folder;
    const struct {
        const char* text;
    } cases[] = {
        {"<Configuration><A/></Configuration>"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration><A/></Configuration>"},
        {"<!-- library -->\n<Configuration><A/></Configuration>"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<?style x?>\r\n<!-- c -->\r\n<Configuration><A/></Configuration>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(folder / "f.xml", c.text);
        XmlDocument doc;
        ASSERT_TRUE(doc.Load(folder / "f.xml"));
        EXPECT_EQ(doc.Root().Name(), "Configuration");
        EXPECT_EQ(ChildNames(doc.Root()), std::vector<std::string>{"A"});
    }
}

TEST(XmlDocument, MissingOrMalformedFileLeavesAnEmptyDocument) {
    TempFolder folder;
    const struct {
        const char* name;
        const char* text;  // nullptr: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"unclosed", "<Configuration><Insulations>"},
        {"mismatched", "<Configuration><A></B></Configuration>"},
        {"unquoted attribute", "<Configuration><A ID=1/></Configuration>"},
        {"only a comment", "<!-- nothing -->"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / (std::string(c.name) + ".xml");
        if (c.text) WriteFile(file, c.text);
        XmlDocument doc;
        EXPECT_FALSE(doc.Load(file));
        EXPECT_FALSE(doc.Root());
    }
}

TEST(XmlDocument, ChildrenSkipLayoutAndReportOtherNodes) {
    TempFolder folder;
    WriteFile(folder / "f.xml",
              "<R>\n  <S>\n    <I/>\n    <J/>\n  </S>\n  <T><I/><!-- c --><J/></T>\n  <U><I/>text<J/></U>\n"
              "  <V><?pi x?></V>\n</R>\n");
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(folder / "f.xml"));
    EXPECT_EQ(ChildNames(doc.Root()), (std::vector<std::string>{"S", "T", "U", "V"}));
    // The line breaks between the sections do not count as other nodes. Only direct children
    // matter: T holds a comment and U holds text, yet the root still passes.
    EXPECT_TRUE(doc.Root().HasOnlyElements());

    // The walk ends at the first node that is neither an element nor layout. In T and U that is
    // the comment or text after I, so J is never visited; in V the instruction comes first and
    // nothing is visited.
    const struct {
        const char* section;
        bool onlyElements;
        std::vector<std::string> visited;
    } cases[] = {
        {"S", true, {"I", "J"}},
        {"T", false, {"I"}},
        {"U", false, {"I"}},
        {"V", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // A default element tests false, so the assertion after the loop stops the test if the
        // section was not found.
        XmlElement section;
        for (XmlElement e : doc.Root().Children()) {
            if (e.Name() == c.section) section = e;
        }
        ASSERT_TRUE(section);
        std::vector<std::string> visited;
        EXPECT_EQ(section.ForEachChild([&](const XmlElement& e) { visited.emplace_back(e.Name()); }), c.onlyElements);
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(section.HasOnlyElements(), c.onlyElements);
    }
}

TEST(XmlDocument, SavesWithoutDeclarationAndKeepsAttributeOrderTextAndEscapes) {
    TempFolder folder;
    XmlDocument doc;
    XmlElement root = doc.CreateRoot("Job");
    root.SetAttribute("Version", "4");
    XmlElement field = root.AppendChild("Field");
    field.SetAttribute("Z", "1");
    field.SetAttribute("A", "a & b <\"c\"> 'd'");
    field.SetAttribute("M", "\xC3\x98 25 mm");
    field.SetAttribute("Z", "2");  // in place, not moved to the end
    XmlElement note = root.AppendChild("Note");
    note.SetText("  x < y & z  ");
    XmlElement gone = root.AppendChild("Gone");
    root.RemoveChild(gone);
    ASSERT_TRUE(doc.Save(folder / "job.lgw"));

    const std::string text = ReadFile(folder / "job.lgw");
    // Searching backwards from position 0 can only match at the very start, so this proves that
    // nothing precedes the root element.
    EXPECT_EQ(text.rfind("<Job", 0), 0u) << text;
    EXPECT_EQ(text.find("<?xml"), std::string::npos);
    EXPECT_EQ(text.find("Gone"), std::string::npos);
    // Z was set twice but keeps its first place, so the order is that of the first SetAttribute
    // calls and neither alphabetical nor by last change.
    const auto z = text.find("Z=\""), a = text.find("A=\""), m = text.find("M=\"");
    EXPECT_TRUE(z < a && a < m) << text;

    XmlDocument back;
    ASSERT_TRUE(back.Load(folder / "job.lgw"));
    EXPECT_EQ(back.Root().Attribute("Version"), "4");
    // Attribute names are matched with their case: "Version" exists, "version" does not.
    EXPECT_FALSE(back.Root().Attribute("version"));
    std::vector<std::string> order;
    // Field was appended first, so it is the first child after reloading.
    XmlElement f = *back.Root().Children().begin();
    f.ForEachAttribute([&](std::string_view n, std::string_view) { order.emplace_back(n); });
    EXPECT_EQ(order, (std::vector<std::string>{"Z", "A", "M"}));
    EXPECT_EQ(f.Attribute("Z"), "2");
    EXPECT_EQ(f.Attribute("A"), "a & b <\"c\"> 'd'");
    EXPECT_EQ(f.Attribute("M"), "\xC3\x98 25 mm");
    EXPECT_EQ(ChildNames(back.Root()), (std::vector<std::string>{"Field", "Note"}));
    for (XmlElement e : back.Root().Children()) {
        if (e.Name() == "Note") {
            EXPECT_EQ(e.Text(), "  x < y & z  ");
        }
    }
}

TEST(XmlDocument, TextGathersDescendants) {
    TempFolder folder;
    WriteFile(folder / "f.xml", "<R><H> Energy <b>loss</b><![CDATA[ & gain]]> now</H></R>");
    XmlDocument doc;
    ASSERT_TRUE(doc.Load(folder / "f.xml"));
    // The pieces are joined in document order with their blanks kept: " Energy ", "loss" from the
    // nested element, " & gain" from the CDATA section and " now".
    EXPECT_EQ((*doc.Root().Children().begin()).Text(), " Energy loss & gain now");
}

// Directory iteration has no promised order, so comparing the result with a list is only reliable
// for folders of at most one entry, as in the tests here.
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    for (const auto& e : std::filesystem::directory_iterator(folder)) entries.push_back(e.path().filename());
    return entries;
}

TEST(XmlDocument, SaveReplacesTheFileAndLeavesNoTemporary) {
    TempFolder folder;
    WriteFile(folder / "c.xml", "<Old/>");
    XmlDocument doc;
    doc.CreateRoot("New");
    ASSERT_TRUE(doc.Save(folder / "c.xml"));
    EXPECT_EQ(ReadFile(folder / "c.xml").rfind("<New", 0), 0u);
    // The old file's name must be the only entry, so a helper file left behind by Save would show
    // up here.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::filesystem::path>{"c.xml"});
}

TEST(XmlDocument, SaveIntoAMissingFolderFailsAndCreatesNothing) {
    TempFolder folder;
    XmlDocument doc;
    doc.CreateRoot("New");
    EXPECT_FALSE(doc.Save(folder / "no such folder" / "c.xml"));
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

#ifdef __unix__
// A write that runs out of space part-way, as on a full disk: the file size
// limit makes the write fail after the first bytes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Passing the limit raises SIGXFSZ, whose default action ends the process. With the signal
        // ignored, the write returns an error that Save can report.
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mOld);
        rlimit limit = mOld;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, so no write can meet the low limit while the
        // signal is active again.
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }

private:
    rlimit mOld{};
    void (*mOldHandler)(int);
};

TEST(XmlDocument, FailedWriteLeavesTheOldFileIntact) {
    TempFolder folder;
    const std::string old = "<Configuration><Insulations/></Configuration>";
    WriteFile(folder / "c.xml", old);

    XmlDocument doc;
    XmlElement root = doc.CreateRoot("Configuration");
    // The names alone take 2000 * 27 = 54,000 bytes, far beyond the 512 allowed below, so the
    // write cannot fit.
    for (int i = 0; i < 2000; ++i) root.AppendChild("Insulation").SetAttribute("Name", "a long enough material name");
    {
        // The inner block confines the limit to Save; it is lifted before the checks read the file
        // and list the folder.
        FileSizeLimit limit(512);
        EXPECT_FALSE(doc.Save(folder / "c.xml"));
    }
    EXPECT_EQ(ReadFile(folder / "c.xml"), old);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::filesystem::path>{"c.xml"});
}
#endif

}  // namespace
}  // namespace lagwell

namespace lagwell {
namespace {

// Builds one chain of elements, so depth equals the number of levels: Nested(2) gives
// "<e><e></e></e>".
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<e>";
    for (int i = 0; i < depth; ++i) text += "</e>";
    return text;
}

TEST(XmlDocument, RefusesDocumentsBeyondItsLimits) {
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    // The limit is 64 levels, counting the root. In the sibling case r is level 1 and the chain
    // below it reaches level 65, so it is refused even though the first child is shallow. Repeated
    // attributes are refused also when others stand between them, as with b in second and fifth
    // place.
    const Case cases[] = {
        {"64 levels", Nested(64), true},
        {"65 levels", Nested(65), false},
        {"44,000 levels", Nested(44000), false},
        {"deep after a shallow sibling", "<r><a/>" + Nested(64) + "</r>", false},
        {"an attribute twice", "<r><i CreatedBy='System' CreatedBy='User'/></r>", false},
        {"an attribute twice among many", "<r><i a='1' b='2' c='3' d='4' b='5'/></r>", false},
        {"names that differ in case", "<r><i Name='a' name='b'/></r>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteFile(folder / "c.xml", c.text);
        XmlDocument doc;
        EXPECT_EQ(doc.Load(folder / "c.xml"), c.loads);
        EXPECT_EQ(static_cast<bool>(doc.Root()), c.loads);
    }
}

}  // namespace
}  // namespace lagwell
