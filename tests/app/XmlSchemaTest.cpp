/*
 * Checks that one schema table drives both directions between a plain struct and an element's
 * attributes. For reading, a test writes a single Row element to a file, loads it and passes it to
 * ReadRecord with the table. For writing, WriteRecord appends rows to a root in memory, which are
 * then flattened to text for comparison. The table's entries decide how a value is converted,
 * whether it is read and when it is written.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "app/XmlSchema.h"

namespace lagwell {
namespace {

using test::TempFolder;
using test::WriteFile;

struct Row {
    int16_t Small = 0;
    int32_t Rounded = 0;
    float Value = 0.0f;
    bool Flag = false;
    bool Exact = false;
    std::string Note;
    std::string Private;
};

bool HasNote(const Row& r) { return !r.Note.empty(); }

// The order of the entries is the order of the written attributes. Note is left out when empty,
// and Private is written but ignored on reading.
const xml::Schema<Row> kRow{"Row",
                            {
                                xml::Whole("Small", &Row::Small),
                                xml::WholeOfNumber("Rounded", &Row::Rounded),
                                xml::Number("Value", &Row::Value),
                                xml::Boolean("Flag", &Row::Flag),
                                xml::TrueOnly("Exact", &Row::Exact),
                                xml::Text("Note", &Row::Note).WrittenWhen(HasNote),
                                xml::Text("Private", &Row::Private).NotRead(),
                            }};

XmlElement LoadElement(XmlDocument& doc, const TempFolder& folder, const std::string& text) {
    WriteFile(folder / "r.xml", text);
    // EXPECT_TRUE is needed because the ASSERT macros return without a value, which a function
    // returning an element cannot do.
    EXPECT_TRUE(doc.Load(folder / "r.xml"));
    return doc.Root();
}

TEST(XmlSchema, ReadsEachKindAndRefusesWhatDoesNotFit) {
    struct Case {
        std::string attributes;
        bool ok;
    };
    // 32768 is one above the int16_t range, and 1e39 and 3.5e38 exceed the largest float.
    // Exact='yes' is accepted because a TrueOnly field takes other text as false, whereas Flag
    // refuses it. The unknown attribute Other does no harm.
    const Case cases[] = {
        {"Small='-32768' Rounded='2.5' Value='1.5E-05' Flag='1' Exact='True' Note='n' Private='p' Other='x'", true},
        {"Small='32768'", false},
        {"Small='x'", false},
        {"Rounded='1e39'", false},
        {"Value='3.5e38'", false},
        {"Flag='yes'", false},
        {"Exact='yes'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        TempFolder folder;
        XmlDocument doc;
        Row row;
        EXPECT_EQ(xml::ReadRecord(LoadElement(doc, folder, std::string("<Row ").append(c.attributes).append("/>")),
                                  kRow, row),
                  c.ok);
    }
    // Loads the first case again to look at the values, since the loop checks only the result.
    TempFolder folder;
    XmlDocument doc;
    Row row;
    ASSERT_TRUE(xml::ReadRecord(LoadElement(doc, folder, std::string("<Row ").append(cases[0].attributes).append("/>")),
                                kRow, row));
    EXPECT_EQ(row.Small, -32768);
    // 2.5 lies halfway and goes to the even neighbour, 2.
    EXPECT_EQ(row.Rounded, 2);
    EXPECT_EQ(row.Value, 1.5e-5f);
    EXPECT_TRUE(row.Flag);
    EXPECT_TRUE(row.Exact);
    EXPECT_EQ(row.Note, "n");
    // The element holds Private='p', but the field is marked NotRead and keeps its default.
    EXPECT_EQ(row.Private, "");
}

TEST(XmlSchema, WritesInTableOrderAndSkipsConditionalFields) {
    XmlDocument doc;
    XmlElement root = doc.CreateRoot("Rows");
    Row row;
    row.Small = 7;
    row.Value = 0.1f;
    row.Private = "kept";
    // Note is still empty here, so the first row lacks it; the second call, after Note is set,
    // writes it before Private.
    xml::WriteRecord(root, kRow, row);
    row.Note = "shown";
    xml::WriteRecord(root, kRow, row);
    std::vector<std::string> written;
    for (XmlElement e : root.Children()) {
        std::string line(e.Name());
        e.ForEachAttribute([&](std::string_view name, std::string_view value) {
            line.append(" ").append(name).append("=").append(value);
        });
        written.push_back(line);
    }
    const std::vector<std::string> expected = {
        "Row Small=7 Rounded=0 Value=0.1 Flag=False Exact=False Private=kept",
        "Row Small=7 Rounded=0 Value=0.1 Flag=False Exact=False Note=shown Private=kept",
    };
    EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace lagwell
