/*
 * Checks the audit record that the results page appends to a text file, from the values on the
 * page to the bytes on disk. Bench builds a page with known inputs and results, and a test alters
 * some of them, appends and compares the file or its tab-separated fields. The fixture's fakes
 * collect message boxes and answer file dialogs, and its temporary folder supplies unused paths.
 * Two tests call BuildAuditRecord and EncodeWindows1252 directly. A failed append must show one
 * message and leave the file unchanged.
 */
#include "calc/AuditFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "calc/ResultsPage.h"
#include "platform/CommonDialog.h"
#include "platform/FakeServices.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

namespace lagwell {
namespace {

// Compared letter for letter with the message shown, so the spelling has to stay the same as the
// program's.
constexpr const char* kFailure = "An error has occured while saving audit data.";

std::string ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // The marker tells a file that cannot be opened from an empty one, which gives an empty
    // string.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting with one part means there is always one more part than separators: empty text gives
    // one empty field, and a trailing separator gives an empty last field.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// The window after a run on the thickness page: a steam line on a 3/4 in.
// pipe, two fixed layers under a varied one, a bare row and two thickness
// rows in the results grid.
struct Bench {
    // The host has to be declared first, since the initialisers below take its address.
    QWidget host;
    ResultsPage* page = new ResultsPage(&host);
    platform::TextBox* txtItemDescription = new platform::TextBox("txtItemDescription", &host);
    platform::TextBox* txtConversionEfficiency = new platform::TextBox("txtConversionEfficiency", &host);
    platform::Grid* flxInsulationLayers = new platform::Grid("flxInsulationLayers", &host);
    CApplication app;
    platform::CommonDialog CommonDialog1;

    Bench() {
        // The callbacks look at the bench when they are called, so a test can change controls
        // after construction and still see the change in the record. They hold this bench's
        // address, so it must not be copied or moved.
        page->mAuditFile.Attach({[this]() -> CApplication& { return app; }, &CommonDialog1, "/opt/lagwell",
                                 [this] { return InputPage(); }});

        auto fuel = std::make_shared<CFuel>();
        // The tab inside the name would split the field; the expected line has a blank in its
        // place.
        fuel->Name = "Natural\tGas";
        // This 80 appears in the record as a field of its own. The pollutant amounts use the 50
        // typed into the text box below instead.
        fuel->ConversionEfficiency = 80.0f;
        fuel->BTU = 12500000.0f;
        fuel->Cost = 0.85f;
        for (auto [name, amount] : {std::pair{"CO2", 117.0f}, std::pair{"NOx", 0.5f}}) {
            auto pollutant = std::make_shared<CPollutant>();
            pollutant->Name = name;
            pollutant->Amount = amount;
            fuel->Pollutants.Add(pollutant);
        }
        CHeatLossCalculator& calc = *app.HeatLossCalculator;
        calc.FuelType = fuel;
        calc.BaseMetal = std::make_shared<CBaseMetal>();
        calc.BaseMetal->Name = "Carbon Steel";
        calc.JacketMaterial = std::make_shared<CJacketMaterial>();
        calc.JacketMaterial->Name = "Aluminum";
        calc.SurfaceGeometry = std::make_shared<CSurfaceGeometry>();
        calc.SurfaceGeometry->Name = "Horizontal Pipe";
        calc.HoursPerYear = 8760.0f;
        calc.ProcessTemp = 350.0f;
        calc.AmbientTemp = 75.0f;
        calc.WindSpeed = 7.5f;
        calc.PipeSize = 0.75f;

        txtItemDescription->SetText("Boiler feed \xE2\x80\x93 line 7");  // en dash
        txtConversionEfficiency->SetText("50");
        // The two fixed layers give 1.5 + 2 = 3.5 as the fixed thickness; the varied layer on top
        // adds nothing.
        SetLayers({{"Fix", "1.5"}, {"Fix", "2"}, {"Vary", "1"}});

        const char* names[] = {"Calcium Silicate", "Mineral Wool", "Cellular Glass", "Old 3", "Old 4"};
        // Slots 3 and 4 have captions but are hidden, so the outermost layer is Cellular Glass.
        // Taking the last caption without looking at visibility would give Old 4.
        for (int i = 0; i <= 4; ++i) {
            page->lblInsulationLayer[i]->SetCaption(names[i]);
            page->lblInsulationLayer[i]->SetVisible(i <= 2);
        }

        // The carriage returns in the headings become blanks in the record. The record lists heat
        // loss before surface temperature, the reverse of the grid, and omits the efficiency
        // column.
        SetResults({{" Variable Insulation\rThickness",
                     "Surface Temp\r(\xC2\xB0"
                     "F)",
                     "Heat Loss\r(BTU/hr/ft)", "Efficiency\r(%)"},
                    {"Bare", "300.0", "1000.00", ""},
                    {"1.0", "120.5", "20.00", "98.00"},
                    {"1.5", "101.2", "12.50", "98.75"}});
    }

    // The input page's value as these controls show it.
    InsulationPageValue InputPage() const {
        InsulationPageValue v;
        v.ItemDescription = txtItemDescription->Text();
        v.ConversionEfficiency = txtConversionEfficiency->Text();
        v.Layers = LayerRowsOf(*flxInsulationLayers);
        return v;
    }

    // Insulation rows of the layer grid (column 3, column 4) between the base
    // metal and a jacket row whose thickness cell must never count.
    void SetLayers(const std::vector<std::pair<std::string, std::string>>& layers) {
        flxInsulationLayers->SetCols(5);
        // Two rows come before the layers and one after: three layers make six rows, with the
        // layers in rows 2 to 4 and the jacket in row 5.
        flxInsulationLayers->SetRows(static_cast<int>(layers.size()) + 3);
        for (size_t i = 0; i < layers.size(); ++i) {
            flxInsulationLayers->SetTextMatrix(static_cast<int>(i) + 2, 3, layers[i].first);
            flxInsulationLayers->SetTextMatrix(static_cast<int>(i) + 2, 4, layers[i].second);
        }
        // Counting this 9 would turn a fixed thickness of 3.5 into 12.5, which the tests would
        // notice.
        flxInsulationLayers->SetTextMatrix(flxInsulationLayers->Rows() - 1, 4, "9");
    }

    // The first row sets the number of columns, so there must be at least one row and none may be
    // longer than the first.
    void SetResults(const std::vector<std::vector<std::string>>& rows) {
        platform::Grid& grid = *page->flxResults;
        grid.SetRows(static_cast<int>(rows.size()));
        grid.SetCols(static_cast<int>(rows[0].size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    }

    void Append(const std::string& path) {
        // Sets the path directly, skipping the file dialog, and calls the button's handler.
        app.AuditPath = path;
        page->mAuditFile.cmdAppendToAudit_Click();
    }
};

class AuditFileTest : public ::testing::Test {
protected:
    // Fixture members outlive the test body, so the fakes are still there when a Bench declared in
    // a test is destroyed.
    platform::FakeServices fakes;
    QTemporaryDir dir;
    int files = 0;

    // The running number gives a new name on every call, so a case never finds the file of an
    // earlier one.
    std::string NewPath() { return dir.filePath(QString("audit%1.aud").arg(++files)).toStdString(); }

    // The fields of the one line that an append to a new file writes.
    std::vector<std::string> AppendedFields(Bench& bench) {
        const std::string path = NewPath();
        bench.Append(path);
        std::string bytes = ReadBytes(path);
        // This function returns a value, so it cannot use ASSERT. The size is tested again below
        // because resize would wrap around on a shorter text.
        EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n");
        if (bytes.size() >= 2) bytes.resize(bytes.size() - 2);
        return Split(bytes, '\t');
    }
};

// Each grid row adds a comma and its value, so the lists start with a comma. A pollutant amount is
// amount * heat loss / 1,000,000 / (efficiency / 100): CO2 on the bare row gives 117 * 1000 /
// 1,000,000 / 0.5 = 0.234. The literal is split after \xB0 because the F would otherwise be read
// as another hex digit.
const std::string kExpectedLine =
    "Boiler feed \x96 line 7\tNatural Gas\tCarbon Steel\tCellular Glass\tAluminum\tHorizontal Pipe"
    "\t80\t8760\t1.25E+07\t0.85\t350\t75\t7.5\t0.75\t3.5\tThickness\t,Bare,1.0,1.5"
    "\tHeat Loss (BTU/hr/ft)\t,1000.00,20.00,12.50\tSurface Temp (\xB0"
    "F)\t,300.0,120.5,101.2"
    "\t, CO2=0.234 NOx=0.001, CO2=0.00468 NOx=2E-05, CO2=0.002925 NOx=1.25E-05\r\n";

TEST_F(AuditFileTest, AppendsOneWindows1252LinePerRequestWithoutHeader) {
    Bench bench;
    const std::string path = NewPath();
    bench.Append(path);
    EXPECT_EQ(ReadBytes(path), kExpectedLine);

    // The second append re-reads the page: the same record again, behind the
    // first, with nothing between them.
    bench.Append(path);
    EXPECT_EQ(ReadBytes(path), kExpectedLine + kExpectedLine);
    // The other tests pick fields by index and rely on this count; the last index is 21.
    EXPECT_EQ(Split(kExpectedLine, '\t').size(), 22u);
    EXPECT_TRUE(fakes.Messages.Shown.empty());
}

TEST_F(AuditFileTest, FixedThicknessAddsTheShownFixedLayersUpToTheVariedOne) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> layers;
        std::string expected;
    };
    // Adding stops at the first varied layer: with Vary first nothing is added, and Fix 1, Vary 2,
    // Fix 3 gives 1. Text that is not a number counts as zero without ending the sum, so 1.5, abc
    // and 0.25 give 1.75.
    const Case cases[] = {
        {{{"Fix", "1.5"}, {"Fix", "2"}}, "3.5"},
        {{{"Vary", "1.5"}, {"Fix", "2"}}, "0"},
        {{{"Fix", "1"}, {"Vary", "2"}, {"Fix", "3"}}, "1"},
        {{{"Fix", "1.5"}, {"Fix", "abc"}, {"Fix", "0.25"}}, "1.75"},
    };
    for (const Case& c : cases) {
        Bench bench;
        bench.SetLayers(c.layers);
        const std::vector<std::string> fields = AppendedFields(bench);
        ASSERT_EQ(fields.size(), 22u);
        EXPECT_EQ(fields[14], c.expected) << c.layers.size() << " layers";
    }
}

TEST_F(AuditFileTest, OutermostLayerIsTheLastShownSlot) {
    struct Case {
        std::set<int> shown;
        std::string expected;
    };
    // The highest visible slot wins even with a gap below it, as with 0 and 3. With no slot
    // visible the field is empty but still present, so the later fields keep their places.
    const Case cases[] = {{{0, 1}, "Mineral Wool"}, {{0, 3}, "Old 3"}, {{4}, "Old 4"}, {{}, ""}};
    for (const Case& c : cases) {
        Bench bench;
        for (int i = 0; i <= 4; ++i) bench.page->lblInsulationLayer[i]->SetVisible(c.shown.count(i) > 0);
        const std::vector<std::string> fields = AppendedFields(bench);
        ASSERT_EQ(fields.size(), 22u);
        EXPECT_EQ(fields[3], c.expected);
    }
}

TEST_F(AuditFileTest, FailuresLeaveTheFileAsItWas) {
    struct Case {
        const char* what;
        // Null where the case has nothing to alter; calling an empty std::function would throw,
        // hence the check in the loop.
        std::function<void(Bench&)> spoil;
        bool existing;  // the file holds one record before the append
        bool inMissingFolder;
        std::string message;
        // The default lets the other cases omit it; only the first one appends with an empty path.
        bool chosen = true;
    };
    // Efficiency is a divisor in the pollutant amounts, so zero fails just as text does. Cutting
    // the grid to two columns leaves indexes 0 and 1 and removes the heat loss column.
    const Case cases[] = {
        {"no audit file chosen", nullptr, false, false, "No audit file has been selected.", false},
        {"folder missing", [](Bench&) {}, false, true, kFailure},
        {"heat value not a number", [](Bench& b) { b.page->flxResults->SetTextMatrix(2, 2, "n/a"); }, false, false,
         kFailure},
        {"efficiency not a number", [](Bench& b) { b.txtConversionEfficiency->SetText("abc"); }, true, false, kFailure},
        {"efficiency zero", [](Bench& b) { b.txtConversionEfficiency->SetText("0"); }, true, false, kFailure},
        {"no fuel", [](Bench& b) { b.app.HeatLossCalculator->FuelType = nullptr; }, true, false, kFailure},
        {"grid without column 2", [](Bench& b) { b.page->flxResults->SetCols(2); }, true, false, kFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fakes are shared by all cases, so messages of the previous case have to go before
        // the exact comparison below.
        fakes.Messages.Shown.clear();
        Bench bench;
        // The folder "missing" is never created, so the file cannot be opened there.
        const std::string path = c.inMissingFolder ? dir.filePath("missing/audit.aud").toStdString() : NewPath();
        if (c.existing) WriteBytes(path, kExpectedLine);
        if (c.spoil) c.spoil(bench);

        bench.Append(c.chosen ? path : "");

        EXPECT_EQ(fakes.Messages.Shown, std::vector<std::string>{c.message});
        // Without an earlier file, a failed append must not leave an empty one behind.
        EXPECT_EQ(ReadBytes(path), c.existing ? kExpectedLine : "<missing>");
    }
}

// A full disk, as a file-size limit gives it: the record stops part-way and
// the file is cut back to the records before it.
TEST_F(AuditFileTest, AppendThatRunsOutOfRoomLeavesThePreviousRecords) {
    Bench bench;
    const std::string path = NewPath();
    WriteBytes(path, kExpectedLine);
    // Unless the signal is ignored, passing the size limit would end the test program instead of
    // making the write fail.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // The limit applies to the whole file: the old record fits, and the new one, which is longer
    // than 100 bytes, stops part-way.
    limit.rlim_cur = kExpectedLine.size() + 100;
    setrlimit(RLIMIT_FSIZE, &limit);
    bench.Append(path);
    // Lifted before the checks, because the limit holds for every file this process writes and the
    // second append needs the room.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(fakes.Messages.Shown, std::vector<std::string>{kFailure});
    EXPECT_EQ(ReadBytes(path), kExpectedLine);
    // A further append must join directly onto the first record, which shows that no part of the
    // failed one remains.
    bench.Append(path);
    EXPECT_EQ(ReadBytes(path), kExpectedLine + kExpectedLine);
}

TEST_F(AuditFileTest, TextsStayOnOneLineAndAmountsTakeTheGeneralForm) {
    AuditRecordValues v;
    v.ItemDescription = "Tank\t7";
    v.Fuel = "Fuel\rOil";
    v.Jacket = "PVC\r\nJacket";
    v.Results = {{"",
                  "Surface Temp\r(\xC2\xB0"
                  "C)",
                  "Heat Loss\r(W/m)"},
                 {"Bare\t0", "1\n2", "1000.00"}};
    v.ConversionEfficiencyText = "50";

    // The record comes back as UTF-8 and without a line end: the degree sign still has two bytes,
    // and the last field is exactly one comma. Encoding and line end belong to the append.
    const std::vector<std::string> fields = Split(BuildAuditRecord(v), '\t');
    ASSERT_EQ(fields.size(), 22u);
    EXPECT_EQ(fields[0], "Tank 7");
    EXPECT_EQ(fields[1], "Fuel Oil");
    // Carriage return and line feed are replaced one by one, so the pair leaves two blanks.
    EXPECT_EQ(fields[4], "PVC  Jacket");
    EXPECT_EQ(fields[16], ",Bare 0");
    EXPECT_EQ(fields[17], "Heat Loss (W/m)");
    EXPECT_EQ(fields[19],
              "Surface Temp (\xC2\xB0"
              "C)");
    EXPECT_EQ(fields[20], ",1 2");
    EXPECT_EQ(fields[21], ",") << "a fuel without pollutants gives one comma per row";

    // Amounts: double precision, 15 significant digits, exponent form below
    // 1E-04 and from 1E+15 up. 0.1f is 0.100000001490116..., 1E+20f is
    // 100000002004087734272 and 1E+21f 1000000020040877342720.
    struct Case {
        float amount;
        const char* heat;
        const char* efficiency;
        const char* expected;
    };
    // Worked for the fourth case: 0.5 * 20 / 1,000,000 / 0.1 = 0.0001, which is just large enough
    // to avoid the exponent form. A negative heat loss gives a negative amount.
    const Case cases[] = {
        {117.0f, "1000.00", "50", "0.234"},
        {0.5f, "20.00", "50", "2E-05"},
        {0.5f, "-12.5", "50", "-1.25E-05"},
        {0.5f, "20", "10", "0.0001"},
        {0.1f, "1000", "50", "0.000200000002980232"},
        {1.0f, "1E+20", "100", "100000002004088"},
        {1.0f, "1E+21", "100", "1.00000002004088E+15"},
        {3.0f, "1000000", "100", "3"},
    };
    for (const Case& c : cases) {
        // Row 1 is the only data row and column 2 its heat loss, so field 21 holds a single
        // amount.
        v.Results[1][2] = c.heat;
        v.ConversionEfficiencyText = c.efficiency;
        v.Pollutants = {{"SO2", c.amount}};
        EXPECT_EQ(Split(BuildAuditRecord(v), '\t')[21], std::string(", SO2=") + c.expected) << c.heat;
    }
}

TEST_F(AuditFileTest, EncodesWindows1252) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    // A valid character without a Windows-1252 code gives one question mark however many bytes it
    // has, so the four-byte emoji gives one. Invalid UTF-8 gives one per byte, so the overlong
    // form and the surrogate together give five.
    const Case cases[] = {
        {"Temp (\xC2\xB0"
         "F)",
         "Temp (\xB0"
         "F)"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x93 \xC5\x92", "caf\xE9 \x80 \x96 \x8C"},
        {"\xCE\xA9 \xF0\x9F\x94\xA5", "? ?"},  // Omega and an emoji have no byte
        {"a\xC3", "a?"},                       // cut sequence
        {"\xC0\xAF\xED\xA0\x80", "?????"},     // overlong form, surrogate
        {"\xC2\x81", "\x81"},                  // unassigned code stands for itself
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes) << c.utf8;
}

TEST_F(AuditFileTest, BrowseChoosesTheFileAndCancelKeepsIt) {
    Bench bench;
    bench.CommonDialog1.DialogTitle = "Save As";  // as File > Open Job leaves it
    const std::string chosen = dir.filePath("plant").toStdString();
    // One answer for each click: first a path without an extension, then a cancelled dialog.
    fakes.FileDialogs.Answers = {chosen, std::nullopt};

    bench.page->cmdAuditBrowse->click();
    ASSERT_EQ(fakes.FileDialogs.Requests.size(), 1u);
    const platform::FileDialogRequest& first = fakes.FileDialogs.Requests[0];
    EXPECT_EQ(first.DialogTitle, "Save As");
    EXPECT_EQ(first.InitDir, "/opt/lagwell");
    EXPECT_EQ(first.DefaultExt, ".aud");
    EXPECT_EQ(first.Filter, "Audit File (Tab Delimited) (*.aud) | *.aud");
    EXPECT_EQ(first.FileName, "NewAudit.aud");
    EXPECT_FALSE(first.ConfirmOverwrite);  // records are appended, nothing is replaced
    // The chosen name has no extension, so plant becomes plant.aud. The label shows only the file
    // name and the tooltip the full path.
    EXPECT_EQ(bench.app.AuditPath, chosen + ".aud");
    EXPECT_TRUE(bench.page->cmdAppendToAudit->Enabled());
    EXPECT_EQ(bench.page->lblAuditPath->Caption(), "plant.aud");
    EXPECT_EQ(bench.page->lblAuditPath->toolTip().toStdString(), chosen + ".aud");

    // Goes through the button instead of the handler, so the path set by browsing has to reach the
    // append.
    bench.page->cmdAppendToAudit->click();
    EXPECT_EQ(ReadBytes(chosen + ".aud"), kExpectedLine);

    // Cancel: the proposal was the chosen path, and nothing changes.
    bench.page->cmdAppendToAudit->SetEnabled(false);
    bench.page->cmdAuditBrowse->click();
    ASSERT_EQ(fakes.FileDialogs.Requests.size(), 2u);
    EXPECT_EQ(fakes.FileDialogs.Requests[1].FileName, chosen + ".aud");
    EXPECT_EQ(bench.app.AuditPath, chosen + ".aud");
    EXPECT_FALSE(bench.page->cmdAppendToAudit->Enabled());
    EXPECT_EQ(bench.page->lblAuditPath->Caption(), "plant.aud");
}

}  // namespace
}  // namespace lagwell
