/*
 * Drives the insulation thickness page as a user would and checks what its handlers do to
 * visibility, list positions, texts, captions and messages. Each test builds a Harness, which owns
 * the application, the page's parent widgets and a message box that records instead of showing.
 * The harness fills the lists and installs the recorder before it attaches the page, so the page's
 * handlers reach the test's application and its pipe size counter through callbacks. Setting a
 * list, a text or an option then runs the matching handler at once, and the test reads the page
 * back through controls found by name. The order of the inputs is part of many cases, since the
 * same two choices can end differently when swapped.
 */
#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "platform/FakeServices.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell {
namespace {

// Expected when the table is chosen while a geometry above 3 stands in the list. The texts are
// compared whole, so the double blanks after the sentences count.
const char* const kTableNeedsPipe =
    "This report can only be selected for pipe or tubing.  Therefore, the system application has been changed to "
    "pipe.";
// The counterpart for the other order: a geometry above 3 is chosen while the table is the
// calculation type, and the type gives way instead of the geometry.
const char* const kTypeChanged =
    "An insulation thickness table can only be created for pipes and tubes.  Therefore, the calculation type has "
    "been changed.";
// Comes with geometries 9 and 10.
const char* const kTankNote = "NOTE: heat loss from ends of tank not included";
// Expected only above the maximum: 450.5 against 450 brings it, 450 itself does not.
const char* const kAboveMax =
    "This insulation has a maximum temperature that is lower than the process temperature.  Please use caution.";
// Expected only below the minimum: -21 against -20 brings it, -20 itself does not.
const char* const kBelowMin =
    "This insulation has a minimum temperature that is higher than the process temperature.  Please use caution.";

// What the page looked like when a message was shown.
struct MessageShown {
    std::string Text;
    // List index of the calculation type at that moment, which shows whether the handler changed
    // the type before or after it spoke.
    int Type;
    // List index of the geometry at that moment.
    int Geometry;
    // Stands for the process group: true when txtProcessTemp was not hidden as the message came.
    bool ProcessTemp;
    // The harness's load count at that moment, to be compared with the count before and after the
    // whole action.
    int PipeSizeLoads;
};

// Takes the place of the message box service. Nothing blocks the test, and each message is stored
// with the state of the page in the middle of the handler that raised it.
class RecordingMessageBox : public platform::MessageBoxService {
public:
    // Calls Snapshot while the handler is still running, so Snapshot has to be set before the
    // first message; calling an empty std::function throws.
    void Show(const std::string& text) override { Shown.push_back(Snapshot(text)); }
    // The texts in the order shown, for cases where the state around a message does not matter.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& s : Shown) texts.push_back(s.Text);
        return texts;
    }
    // Supplied by the harness, because the recorder itself knows nothing of the page.
    std::function<MessageShown(const std::string&)> Snapshot;
    // Tests clear this after their preparation, so that messages from setting up a case are not
    // counted as its result.
    std::vector<MessageShown> Shown;
};

// Controls that are expected to show and hide as one, keyed by the names that GroupVisible takes.
// A name listed here must exist on the page. The pipe size label here is number 0; number 1
// belongs to the results widget and is checked by itself.
const std::map<std::string, std::vector<std::string>> kGroups = {
    {"process", {"lblProcessTemp(0)", "lblProcessTemp(1)", "txtProcessTemp"}},
    {"pipe", {"lblPipeSize(0)", "cboPipeSize"}},
    {"max", {"lblMaxSurfaceTemp(0)", "lblMaxSurfaceTemp(1)", "txtMaxSurfaceTemp"}},
    {"condensation", {"fraCondensation"}},
    {"heatflow", {"lblHeatFlowLimit(0)", "lblHeatFlowLimit(1)", "txtHeatFlowLimit"}},
    {"annual", {"lblAnnualOperation(0)", "lblAnnualOperation(1)", "txtHoursPerYear"}},
    {"fuel",
     {"lblFuelType", "cboFuelType", "lblHeatContent(0)", "lblHeatContent(1)", "txtHeatContent", "lblFuelCost(0)",
      "lblFuelCost(1)", "txtFuelCost", "lblConversionEfficiency(0)", "lblConversionEfficiency(1)",
      "txtConversionEfficiency"}},
    {"duct",
     {"txtDuctDepth", "lblDuctDepth(0)", "lblDuctDepth(1)", "txtDuctWidth", "lblDuctWidth(0)", "lblDuctWidth(1)"}},
};

// A page attached as frmMain attaches it, with the shipped library in its
// lists the way the drop-down fill leaves them (item value = position).
struct Harness {
    // Widgets and list contents come first, then the recorder, then Attach, so that filling the
    // lists happens before the page has its callbacks.
    Harness() {
        // An empty string is the answer of a load that worked. EXPECT is used because the ASSERT
        // macros return from the function, which a constructor does not allow.
        EXPECT_EQ(app.LoadConfigurationFile(LAGWELL_SHIPPED_CONFIG), "");
        results = std::make_unique<QWidget>();
        // Made as a child of another widget than the page, so Find cannot reach it and tests use
        // the pointer.
        resultsPipeSize = new platform::Label("lblPipeSize(1)", results.get());
        picMain = std::make_unique<QWidget>();
        page = new InsulationThicknessPage(picMain.get());

        // The library counts from 1 and the list from 0, so the library position is kept as item
        // data. No geometry is skipped, hence list index 0 carries 1, index 1 carries 2 and so on.
        for (int32_t i = 1; i <= app.SurfaceGeometries->Count(); ++i)
            page->cboSurfaceGeometries->SetItemData(
                page->cboSurfaceGeometries->AddItem(app.SurfaceGeometries->Item(i)->Name), i);
        FillFuels();
        // Inactive materials are left out, so from the first gap on a list index no longer equals
        // the library position less one.
        for (int32_t i = 1; i <= app.Insulations->Count(); ++i)
            if (app.Insulations->Item(i)->Active)
                page->cboInsulation->SetItemData(page->cboInsulation->AddItem(app.Insulations->Item(i)->Name), i);

        // The lambda keeps a pointer to this harness and reads the page when a message arrives, so
        // a harness must stay where it was built.
        messages.Snapshot = [this](const std::string& text) {
            return MessageShown{text, page->cboInsulationThicknessCalculationType->ListIndex(),
                                page->cboSurfaceGeometries->ListIndex(), Visible("txtProcessTemp"), pipeSizeLoads};
        };
        // Installed ahead of Attach, so a message raised from then on lands in the recorder.
        platform::Services::Install(&messages);

        // The page gets its application through a function, a counter where the pipe sizes would
        // be loaded, and the results' size label that it shows or hides.
        page->Attach({[this]() -> CApplication& { return app; }, [this] { ++pipeSizeLoads; }, resultsPipeSize});
    }
    // Runs before the members are destroyed, so the service never keeps a pointer to a recorder
    // that is gone. The cast gives the null pointer the message box service's type, which a bare
    // nullptr lacks.
    ~Harness() { platform::Services::Install(static_cast<platform::MessageBoxService*>(nullptr)); }

    // Rebuilds the list from the library, so a test that adds a fuel or switches one off calls
    // this again. With the second fuel inactive, list index 1 carries the value 3.
    void FillFuels() {
        page->cboFuelType->Clear();
        for (int32_t i = 1; i <= app.Fuels->Count(); ++i)
            if (app.Fuels->Item(i)->Active)
                page->cboFuelType->SetItemData(page->cboFuelType->AddItem(app.Fuels->Item(i)->Name), i);
    }

    // Searches the whole tree below the page. A missing name is reported but null is still
    // returned, and the helpers use the result untested, so they must be given names that exist.
    QWidget* Find(const std::string& name) const {
        QWidget* w = page->findChild<QWidget*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // As the user picks an item: the handler runs also when the list already
    // stands there (-1 included, which is how the menu re-runs the type).
    static void Choose(platform::ComboBox* list, int index) {
        if (list->ListIndex() == index) {
            list->OnClick();
        } else {
            // A change of index runs the handler by itself, which is why many tests call
            // SetListIndex directly.
            list->SetListIndex(index);
        }
    }
    void ChooseType(int t) { Choose(page->cboInsulationThicknessCalculationType, t); }
    void ChooseGeometry(int g) { Choose(page->cboSurfaceGeometries, g); }
    // Reads the control's own hidden flag. No window is shown in these tests, so isVisible would
    // be false for all controls and could not tell them apart.
    bool Visible(const std::string& name) const { return !Find(name)->isHidden(); }
    // The group's visibility; every member must agree.
    bool GroupVisible(const std::string& group) const {
        // An unknown group name makes at() throw.
        const auto& members = kGroups.at(group);
        // The first member gives the answer and the rest are held against it, so a group that is
        // only half shown fails with the name of the odd one out.
        const bool first = Visible(members.front());
        for (const auto& m : members) EXPECT_EQ(Visible(m), first) << group << ": " << m;
        return first;
    }
    // The cast is unchecked: the name has to be that of a text box.
    std::string Text(const std::string& box) const { return static_cast<platform::TextBox*>(Find(box))->Text(); }
    // Writes the text from code and leaves the focus alone. The humidity handlers react to this;
    // the temperature cautions wait for Leave.
    void Type(const std::string& box, const std::string& text) {
        static_cast<platform::TextBox*>(Find(box))->SetText(text);
    }
    // Hands the box a focus-out event directly and synchronously, so the box need not have the
    // focus nor its window be shown.
    void Leave(const std::string& box) {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(Find(box), &event);
    }

    // Declared ahead of the widgets because members are destroyed in reverse order: the page goes
    // first, while the application and the recorder its callbacks use still exist.
    CApplication app;
    RecordingMessageBox messages;
    std::unique_ptr<QWidget> results;
    // Deleted with results.
    platform::Label* resultsPipeSize = nullptr;
    std::unique_ptr<QWidget> picMain;
    // Deleted with picMain, its parent.
    InsulationThicknessPage* page = nullptr;
    // How often the page asked for its pipe sizes; tests set it to 0 or note it before the step
    // they measure.
    int pipeSizeLoads = 0;
};

// Geometries 0 to 3 are the pipes and tubes. The index -1, nothing chosen, is not one of them.
bool IsPipe(int g) { return g >= 0 && g <= 3; }

// One flag for each entry of kGroups; true means that the whole group shows.
struct Layout {
    bool process, pipe, max, condensation, heatflow, annual, fuel, duct;
};

// Checks all groups, not just the expected ones, so a group left over from an earlier choice fails
// too.
void ExpectLayout(const Harness& h, const Layout& want) {
    EXPECT_EQ(h.GroupVisible("process"), want.process);
    EXPECT_EQ(h.GroupVisible("pipe"), want.pipe);
    EXPECT_EQ(h.GroupVisible("max"), want.max);
    EXPECT_EQ(h.GroupVisible("condensation"), want.condensation);
    EXPECT_EQ(h.GroupVisible("heatflow"), want.heatflow);
    EXPECT_EQ(h.GroupVisible("annual"), want.annual);
    EXPECT_EQ(h.GroupVisible("fuel"), want.fuel);
    EXPECT_EQ(h.GroupVisible("duct"), want.duct);
    // Never touched by these handlers.
    for (const char* always : {"txtAmbientTemp", "txtWindSpeed", "txtItemDescription", "flxInsulationLayers"})
        EXPECT_TRUE(h.Visible(always)) << always;
    // These two are hidden by design and must still be so whatever type or geometry was chosen.
    EXPECT_FALSE(h.Visible("Label3"));
    EXPECT_FALSE(h.Visible("cboReportingUnits"));
}

// The groups a calculation type shows, the geometry's pipe size aside.
Layout TypeGroups(int t) {
    // Starts with everything hidden, which is also the answer for type -1. Pipe and duct depend on
    // the geometry, so callers fill them in; fuel stays false for each type.
    Layout l{};
    l.process = t >= 0 && t <= 5;
    l.max = t == 0 || t == 6;
    l.condensation = t == 1;
    l.heatflow = t == 2;
    l.annual = t == 4;
    return l;
}

// Nothing chosen, then the eleven list positions: 0 to 3 pipe or tube, 7 and 8 ducts, 9 and 10 the
// ones with the tank note.
const int kGeometries[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The geometry first, then the calculation type: the type lays the page out,
// and the table moves any geometry that is no pipe or tube to the first one.
TEST(CalculationTypeLayout, TypeChosenAfterGeometry) {
    for (int t = -1; t <= 6; ++t) {
        for (int g : kGeometries) {
            SCOPED_TRACE(testing::Message() << "type " << t << ", geometry " << g);
            Harness h;
            h.ChooseGeometry(g);
            // Shown by hand so that the expected hidden fuel group proves that the type handler
            // hides it, and not merely that it was never shown.
            for (const auto& name : kGroups.at("fuel")) h.Find(name)->show();  // as a fuel page leaves them
            // Drops the tank note that geometries 9 and 10 have just raised.
            h.messages.Shown.clear();
            const int loads = h.pipeSizeLoads;

            h.ChooseType(t);

            // Only the table moves the geometry, and only one above 3. With nothing chosen, -1,
            // the list stays as it is and no message comes.
            const bool moved = t == 6 && g > 3;
            Layout want = TypeGroups(t);
            // The table hides the pipe size even for a pipe, and so does type -1.
            want.pipe = t >= 0 && t <= 5 && IsPipe(g);
            // A duct that the table moved has become geometry 0, so its fields must be gone.
            want.duct = !moved && (g == 7 || g == 8);
            ExpectLayout(h, want);
            EXPECT_EQ(h.page->cboSurfaceGeometries->ListIndex(), moved ? 0 : g);
            EXPECT_EQ(h.page->cboInsulationThicknessCalculationType->ListIndex(), t);
            // Judged by the geometry first chosen: after a move from, say, 5 to 0 the results'
            // label is still hidden.
            EXPECT_EQ(h.resultsPipeSize->isHidden(), !IsPipe(g));
            if (moved) {
                // ASSERT stops the case here, as the checks after it read the first element.
                ASSERT_EQ(h.messages.Shown.size(), 1u);
                // The message comes before the geometry moves and its sizes reload.
                EXPECT_EQ(h.messages.Shown[0].Text, kTableNeedsPipe);
                // The message still sees the old geometry and the old load count; the one extra
                // load follows afterwards.
                EXPECT_EQ(h.messages.Shown[0].Geometry, g);
                EXPECT_EQ(h.messages.Shown[0].PipeSizeLoads, loads);
                EXPECT_EQ(h.pipeSizeLoads, loads + 1);
            } else {
                EXPECT_TRUE(h.messages.Shown.empty());
                EXPECT_EQ(h.pipeSizeLoads, loads);
            }
        }
    }
}

// The calculation type first, then the geometry: the table guard turns the
// type to "Personnel Protection" before its message, then the tank note.
TEST(CalculationTypeLayout, GeometryChosenAfterType) {
    for (int t = -1; t <= 6; ++t) {
        for (int g : kGeometries) {
            SCOPED_TRACE(testing::Message() << "type " << t << ", geometry " << g);
            Harness h;
            h.ChooseType(t);
            h.messages.Shown.clear();

            h.ChooseGeometry(g);

            // Here the geometry wins and the type changes, the reverse of the other order.
            const bool guarded = t == 6 && g > 3;
            const int type = guarded ? 0 : t;
            Layout want = TypeGroups(type);
            // Differs from the other order at type -1: a pipe chosen last shows its size although
            // no type is chosen. The table keeps it hidden.
            want.pipe = IsPipe(g) && t != 6;
            want.duct = g == 7 || g == 8;
            ExpectLayout(h, want);
            EXPECT_EQ(h.page->cboInsulationThicknessCalculationType->ListIndex(), type);
            // The table leaves the results' size as it was: shown from the design.
            EXPECT_EQ(h.resultsPipeSize->isHidden(), !IsPipe(g));
            // The count starts at 0 with the fresh harness, so this also shows that attaching the
            // page and choosing a type load no sizes.
            EXPECT_EQ(h.pipeSizeLoads, IsPipe(g) ? 1 : 0);

            std::vector<std::string> texts;
            // For the table with geometry 9 or 10 both texts are expected, the type change ahead
            // of the tank note.
            if (guarded) texts.push_back(kTypeChanged);
            if (g >= 9) texts.push_back(kTankNote);
            EXPECT_EQ(h.messages.Texts(), texts);
            if (guarded) {
                // "Personnel Protection" is laid out when its message shows.
                EXPECT_EQ(h.messages.Shown[0].Type, 0);
                EXPECT_TRUE(h.messages.Shown[0].ProcessTemp);
            }
        }
    }
}

// Moves from one pipe geometry to another while the table stands, so neither list is corrected and
// no message is due.
TEST(CalculationTypeLayout, TableKeepsPipeSizeHiddenAcrossPipeGeometries) {
    Harness h;
    h.page->cboSurfaceGeometries->SetListIndex(0);
    h.page->cboInsulationThicknessCalculationType->SetListIndex(6);
    h.page->cboSurfaceGeometries->SetListIndex(2);
    EXPECT_FALSE(h.GroupVisible("pipe"));
    EXPECT_FALSE(h.GroupVisible("process"));
    EXPECT_TRUE(h.GroupVisible("max"));
    EXPECT_TRUE(h.messages.Shown.empty());
}

TEST(CalculationTypeLayout, InterfaceTemperaturesFixesEveryVaryingLayer) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "English");
        Harness h;
        h.app.SI = si;
        platform::Grid& grid = *h.page->flxInsulationLayers;
        // The heading row and five more: base metal, three insulation layers, jacket.
        grid.SetRows(6);
        const std::vector<std::vector<std::string>> before = {
            {"", "Base Metal", "Carbon Steel", "", ""},
            {"1", "Insulation", "A", "Fix", "2"},
            {"2", "Insulation", "B", "Vary", "3.25"},
            {"3", "Insulation", "C", "Vary", ""},
            {"", "Jacket Material", "0.1 Aluminum", "Vary", "7"},
        };
        for (int r = 1; r <= 5; ++r)
            for (int c = 0; c < 5; ++c) grid.SetTextMatrix(r, c, before[r - 1][c]);

        // Choosing type 3 rewrites the two varying insulation rows. The jacket row is marked
        // "Vary" on purpose and has to keep its mark and its 7.
        h.page->cboInsulationThicknessCalculationType->SetListIndex(3);

        // The thickness given to a layer that becomes fixed, whether it held 3.25 or nothing: 1.5
        // in English units, 40.0 in SI.
        const std::string fixed = si ? "40.0" : "1.5";
        auto after = before;
        // The table starts at grid row 1, so entries 2 and 3 are grid rows 3 and 4, the layers B
        // and C. Layer A was fixed already and keeps its 2.
        after[2][3] = after[3][3] = "Fix";
        after[2][4] = after[3][4] = fixed;
        for (int r = 1; r <= 5; ++r)
            for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.TextMatrix(r, c), after[r - 1][c]) << r << "," << c;
    }
}

TEST(GeometryLayout, DuctCaptionsFollowTheLastDuctAndKeepTheSizes) {
    Harness h;
    h.Type("txtDuctWidth", "24");
    h.Type("txtDuctDepth", "12");
    // Captions of the two name labels; index 1 of each pair is the unit label.
    auto captions = [&] {
        return std::make_pair(h.page->lblDuctWidth[0]->Caption(), h.page->lblDuctDepth[0]->Caption());
    };
    h.page->cboSurfaceGeometries->SetListIndex(8);
    EXPECT_EQ(captions(), std::make_pair(std::string("Duct Width:"), std::string("Duct Depth:")));
    h.page->cboSurfaceGeometries->SetListIndex(7);
    EXPECT_EQ(captions(), std::make_pair(std::string("Duct Horiz. Dimension:"), std::string("Duct Vert. Dimension:")));
    // Geometry 4 is no duct: the fields are hidden, but the captions stay as geometry 7 wrote them
    // and the typed sizes survive.
    h.page->cboSurfaceGeometries->SetListIndex(4);
    EXPECT_FALSE(h.GroupVisible("duct"));
    EXPECT_EQ(captions().first, "Duct Horiz. Dimension:");
    EXPECT_EQ(h.Text("txtDuctWidth"), "24");
    EXPECT_EQ(h.Text("txtDuctDepth"), "12");
}

TEST(SizingStandard, StoresTheStandardAndRelaysTheGeometry) {
    Harness h;
    h.page->cboSurfaceGeometries->SetListIndex(1);
    // Forgets the load made by choosing the geometry, so the 1 below comes from the sizing
    // standard alone.
    h.pipeSizeLoads = 0;
    h.page->cboSystemUnits->SetListIndex(1);
    EXPECT_EQ(h.app.SystemUnits, 1);
    EXPECT_EQ(h.pipeSizeLoads, 1);
    EXPECT_TRUE(h.GroupVisible("pipe"));

    // Geometry 5 is neither pipe nor duct, so a change of standard loads nothing and brings no
    // fields up.
    h.page->cboSurfaceGeometries->SetListIndex(5);
    h.pipeSizeLoads = 0;
    h.page->cboSystemUnits->SetListIndex(0);
    EXPECT_EQ(h.app.SystemUnits, 0);
    EXPECT_EQ(h.pipeSizeLoads, 0);
    EXPECT_FALSE(h.GroupVisible("pipe"));
    EXPECT_FALSE(h.GroupVisible("duct"));
    EXPECT_TRUE(h.messages.Shown.empty());

    // The tank note comes back with every run of the geometry handler.
    h.page->cboSurfaceGeometries->SetListIndex(10);
    h.page->cboSystemUnits->SetListIndex(1);
    EXPECT_EQ(h.messages.Texts(), (std::vector<std::string>{kTankNote, kTankNote}));
}

// One choice of fuel and the texts it must leave in the three boxes and the two unit labels.
struct FuelCase {
    const char* name;
    bool si;
    // Zero-based list index; with the shipped fuels all listed, it is the library position less
    // one.
    int position;
    // Changes the library after the harness has loaded it and before the fuel is chosen.
    std::function<void(CApplication&)> edit;
    const char* heat;
    const char* cost;
    const char* efficiency;
    const char* heatUnit;
    const char* costUnit;
};

TEST(FuelFill, EnglishAndSIByListPosition) {
    auto none = [](CApplication&) {};
    const FuelCase cases[] = {
        {"English gas", false, 0, none, "1031", "5.00", "80", "Btu per cubic foot", "$ per 1000 cubic feet (Mcf)"},
        // A price keeps its digits.
        {"English electricity", false, 4, none, "3412", "0.081", "100", "Btu per kWh", "$ per kWh"},
        // 1000 × 1055.87 / 0.02831685 = 37287692, cut to 37290000.
        {"SI gas 1000 at 5", true, 0,
         [](CApplication& a) {
             // The price goes from 1000 cubic feet to 1000 cubic metres: 5 / 28.31685 = 0.17657
             // for one cubic metre, so 176.57 for a thousand.
             a.Fuels->Item(1)->BTU = 1000;
             a.Fuels->Item(1)->Cost = 5;
         },
         "3.729E+07", "176.57", "80", "J/m^3", "$/Mm^3"},
        {"SI shipped gas", true, 0, none, "3.844E+07", "176.57", "80", "J/m^3", "$/Mm^3"},
        // Per litre: 138690 × 1055.87 / 3.7854 = 38,685,109 to a step of
        // 10,000; 3 / 3.7854.
        {"SI No. 2 oil", true, 1, none, "3.869E+07", "0.79", "82", "J/l", "$/l"},
        // Btu per pound to J per tonne: 12500 × 1055.87 × 2204.6226 =
        // 29,097,435,808 to a step of 10,000; $ per short ton: 150 / 0.90718.
        {"SI coal", true, 3, none, "2.909744E+10", "165.35", "78", "J/tonne", "$/tonne"},
        // 3412 × 1055.87 = 3,602,628 to a step of 10,000; the price stays.
        {"SI electricity", true, 4, [](CApplication& a) { a.Fuels->Item(5)->Cost = 0.1f; }, "3600000", "0.10", "100",
         "J/kwh", "$/kwh"},
        {"SI shipped electricity", true, 4, none, "3600000", "0.081", "100", "J/kwh", "$/kwh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The unit system and the edit come before the choice, since the boxes are filled when the
        // list index changes.
        h.app.SI = c.si;
        c.edit(h.app);
        h.page->cboFuelType->SetListIndex(c.position);
        EXPECT_EQ(h.Text("txtHeatContent"), c.heat);
        EXPECT_EQ(h.Text("txtFuelCost"), c.cost);
        EXPECT_EQ(h.Text("txtConversionEfficiency"), c.efficiency);
        EXPECT_EQ(h.page->lblHeatContent[1]->Caption(), c.heatUnit);
        EXPECT_EQ(h.page->lblFuelCost[1]->Caption(), c.costUnit);
    }
}

// A fuel added by the user is not converted: with SI on, its numbers are written as stored and the
// unit labels are not touched.
TEST(FuelFill, UserFuelInSIKeepsEnglishValuesAndTheLastCaptions) {
    Harness h;
    auto fuel = std::make_shared<CFuel>();
    fuel->Name = "Wood chips";
    fuel->Active = true;
    fuel->BTU = 4500;
    fuel->Cost = 42.5f;
    fuel->ConversionEfficiency = 65;
    fuel->BTUUnits = "Btu per pound";
    fuel->CostUnits = "$ per ton";
    h.app.Fuels->Add(fuel);
    // The new fuel is the sixth in the library and reaches the list only by this refill, at index
    // 5.
    h.FillFuels();
    h.app.SI = true;
    // Electricity first, so that the labels hold known captions, "J/kwh" and "$/kwh", which the
    // next choice must leave standing.
    h.page->cboFuelType->SetListIndex(4);
    h.page->cboFuelType->SetListIndex(5);
    EXPECT_EQ(h.Text("txtHeatContent"), "4500");
    // A stored 42.5 is written with two decimals.
    EXPECT_EQ(h.Text("txtFuelCost"), "42.50");
    EXPECT_EQ(h.Text("txtConversionEfficiency"), "65");
    EXPECT_EQ(h.page->lblHeatContent[1]->Caption(), "J/kwh");
    EXPECT_EQ(h.page->lblFuelCost[1]->Caption(), "$/kwh");
}

TEST(FuelFill, TakesTheFuelAtTheItemValueAndNothingWithoutSelection) {
    Harness h;
    // With the second fuel out of the list, index 1 carries the value 3. A handler that went by
    // the index would fill in the second fuel instead.
    h.app.Fuels->Item(2)->Active = false;
    h.FillFuels();
    h.page->cboFuelType->SetListIndex(1);  // the third fuel, No. 6 oil
    EXPECT_EQ(h.Text("txtHeatContent"), "149690");
    EXPECT_EQ(h.Text("txtFuelCost"), "2.30");

    // Clearing the selection runs through the handler without emptying the boxes or changing the
    // labels.
    h.page->cboFuelType->SetListIndex(-1);
    EXPECT_EQ(h.Text("txtHeatContent"), "149690");
    EXPECT_EQ(h.page->lblFuelCost[1]->Caption(), "$ per gallon");
}

struct CautionCase {
    const char* name;
    bool si;
    const char* processTemp;
    // In °F also when the page works in SI: 300 °C is compared as 572 with 450.
    float maxTemp, minTemp;
    // In the order shown, the maximum ahead of the minimum.
    std::vector<std::string> messages;
};

TEST(ProcessTemperatureCautions, ShownWhenTheBoxIsLeft) {
    const CautionCase cases[] = {
        {"inside the range", false, "350", 450, 0, {}},
        {"at the maximum", false, "450", 450, 0, {}},
        {"at the minimum", false, "-20", 450, -20, {}},
        {"above", false, "450.5", 450, 0, {kAboveMax}},
        {"below", false, "-21", 450, -20, {kBelowMin}},
        {"faulty range, maximum first", false, "460", 450, 500, {kAboveMax, kBelowMin}},
        {"SI 300 °C is 572 °F", true, "300", 450, 0, {kAboveMax}},
        {"SI 200 °C is 392 °F", true, "200", 450, 0, {}},
        {"empty", false, "", 450, 500, {}},
        {"not a number", false, "hot", 450, 500, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.app.SI = c.si;
        auto material = std::make_shared<CInsulation>();
        material->Name = "Test Board";
        material->Active = true;
        material->MaxTemp = c.maxTemp;
        material->MinTemp = c.minTemp;
        h.app.Insulations->Add(material);
        // Added without item data, so the page can tie this entry to the library only by its name.
        h.page->cboInsulation->SetListIndex(h.page->cboInsulation->AddItem("Test Board"));

        h.Type("txtProcessTemp", c.processTemp);
        EXPECT_TRUE(h.messages.Shown.empty()) << "a write from code cautions nothing";
        h.Leave("txtProcessTemp");
        EXPECT_EQ(h.messages.Texts(), c.messages);
    }
}

TEST(ProcessTemperatureCautions, NeedAMaterialOfTheLibraryByExactName) {
    Harness h;
    // Differs from the library's name in case only, and so matches no material: not even 2000
    // brings a caution.
    h.page->cboInsulation->SetListIndex(
        h.page->cboInsulation->AddItem("mineral fiber board, type ia/ib (glass), astm c612"));
    h.Type("txtProcessTemp", "2000");
    h.Leave("txtProcessTemp");
    EXPECT_TRUE(h.messages.Shown.empty());

    h.page->cboInsulation->SetListIndex(3);  // Mineral Fiber Board, Type IA/IB: up to 450 °F
    // Leaving the box checks again although its text has not changed since the last time.
    h.Leave("txtProcessTemp");
    EXPECT_EQ(h.messages.Texts(), std::vector<std::string>{kAboveMax});
}

// The humidity boxes, driven as the user types: the entered one gives the
// other two, and a failure writes the fixed failure texts.
struct HumidityHarness : Harness {
    // Empty boxes, so that every value typed is a change.
    HumidityHarness() {
        // The page starts with 60 and 50 in two of these boxes, so typing 60 straight away would
        // be no change.
        for (const char* box : {"txtWetBulbTemperature", "txtRelativeHumidity", "txtDewPoint"}) Type(box, "");
    }
    // Hides the list version of Choose from the base class; this one switches on an option button
    // by name.
    void Choose(const std::string& option) { static_cast<platform::OptionButton*>(Find(option))->SetValue(true); }
    // Wet bulb, relative humidity, dew point: the order in which expected values are written
    // below.
    std::vector<std::string> Boxes() const {
        return {Text("txtWetBulbTemperature"), Text("txtRelativeHumidity"), Text("txtDewPoint")};
    }
};

using Boxes = std::vector<std::string>;

TEST(HumidityInputs, EnteredValueGivesTheOtherTwo) {
    struct Case {
        const char* name;
        bool si;
        const char* option;
        const char* ambient;
        const char* box;
        const char* value;
        Boxes want;
    };
    // The entered box keeps its text as typed. On failure an entered wet bulb gives 0.0 for the
    // humidity and 0 °F for the dew point, written -17.8 in SI; an entered humidity blanks both
    // others; an entered dew point blanks the wet bulb and gives 0.0 for the humidity.
    const Case cases[] = {
        {"wet bulb 60 at 75",
         false,
         "optWetBulbTemperature",
         "75",
         "txtWetBulbTemperature",
         "60",
         {"60", "41.2", "49.8"}},
        {"saturated", false, "optWetBulbTemperature", "75", "txtWetBulbTemperature", "75", {"75", "100.0", "75.0"}},
        {"rel. humidity 50 at 75",
         false,
         "optRelativeHumidity",
         "75",
         "txtRelativeHumidity",
         "50",
         {"62.6", "50", "55.1"}},
        {"air that cannot exist",
         false,
         "optWetBulbTemperature",
         "75",
         "txtWetBulbTemperature",
         "40",
         {"40", "0.0", "0.0"}},
        {"air that cannot exist, SI",
         true,
         "optWetBulbTemperature",
         "23.88889",
         "txtWetBulbTemperature",
         "4.444444",
         {"4.444444", "0.0", "-17.8"}},
        // 75 °F with 50 %: wet bulb 62.6 °F is 17.0 °C, dew point 55.1 °F is 12.8 °C.
        {"rel. humidity 50, SI",
         true,
         "optRelativeHumidity",
         "23.88889",
         "txtRelativeHumidity",
         "50",
         {"17.0", "50", "12.8"}},
        {"saturated, SI",
         true,
         "optWetBulbTemperature",
         "23.88889",
         "txtWetBulbTemperature",
         "23.88889",
         {"23.88889", "100.0", "23.9"}},
        {"dew point at 0 °F fails", false, "optDewPoint", "0", "txtDewPoint", "-10", {"", "0.0", "-10"}},
        {"rel. humidity out of reach",
         false,
         "optRelativeHumidity",
         "75",
         "txtRelativeHumidity",
         "-50",
         {"", "-50", ""}},
        {"dew point search at its step limit", false, "optDewPoint", "20", "txtDewPoint", "45", {"", "0.0", "45"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HumidityHarness h;
        h.app.SI = c.si;
        // The option comes first, as it decides which box counts as entered; then the ambient
        // temperature, then the value that starts the computation.
        h.Choose(c.option);
        h.Type("txtAmbientTemp", c.ambient);
        h.Type(c.box, c.value);
        EXPECT_EQ(h.Boxes(), c.want);
        EXPECT_TRUE(h.messages.Shown.empty());
    }
}

TEST(HumidityInputs, ZeroAmbientIsATenthForRelativeHumidityOnly) {
    auto boxes = [](const char* ambient) {
        HumidityHarness h;
        h.Choose("optRelativeHumidity");
        h.Type("txtAmbientTemp", ambient);
        h.Type("txtRelativeHumidity", "50");
        return h.Boxes();
    };
    // Equal results at 0 and 0.1 show that 0 is replaced for this option. A dew point entered at 0
    // fails instead, as the case list above has it.
    const Boxes atZero = boxes("0");
    EXPECT_EQ(atZero, boxes("0.1"));
    // A failure would blank both boxes and make the comparison true for the wrong reason, so
    // blanks are ruled out.
    EXPECT_NE(atZero[0], "");
    EXPECT_NE(atZero[2], "");
}

TEST(HumidityInputs, AmbientChangeRecomputesFromTheEnteredValue) {
    HumidityHarness h;
    h.Type("txtAmbientTemp", "80");
    h.Type("txtWetBulbTemperature", "60");
    // Nothing is typed into the wet bulb box again, yet the result equals that of 60 entered at
    // 75.
    h.Type("txtAmbientTemp", "75");
    EXPECT_EQ(h.Boxes(), (Boxes{"60", "41.2", "49.8"}));
}

TEST(HumidityInputs, TextThatIsNoNumberChangesNothing) {
    HumidityHarness h;
    // The ambient box is not typed here and holds its design text, 75.
    h.Type("txtWetBulbTemperature", "60");
    const Boxes computed = {"60", "41.2", "49.8"};
    ASSERT_EQ(h.Boxes(), computed);

    h.Type("txtWetBulbTemperature", "");
    EXPECT_EQ(h.Boxes(), (Boxes{"", "41.2", "49.8"}));
    // The last character is the letter o. The text is refused as a whole and not read as 6.
    h.Type("txtWetBulbTemperature", "6o");
    EXPECT_EQ(h.Boxes(), (Boxes{"6o", "41.2", "49.8"}));
    h.Type("txtWetBulbTemperature", "60");
    h.Type("txtAmbientTemp", "warm");
    EXPECT_EQ(h.Boxes(), computed);
}

TEST(HumidityInputs, OptionEnablesItsBoxAndRecomputesNothing) {
    HumidityHarness h;
    h.Type("txtWetBulbTemperature", "60");
    const Boxes computed = h.Boxes();
    const std::vector<std::pair<const char*, const char*>> entries = {
        {"txtWetBulbTemperature", "lblWetBulbTemperature(1)"},
        {"txtRelativeHumidity", "lblRelativeHumidity(1)"},
        {"txtDewPoint", "lblDewPoint(1)"},
    };
    // The wet bulb option is chosen at the start, so it comes last, when choosing it is a real
    // change.
    const char* options[] = {"optRelativeHumidity", "optDewPoint", "optWetBulbTemperature"};
    // For each option, the index in entries of the box and unit label it enables; the other two
    // pairs must be disabled.
    const int chosen[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(options[i]);
        h.Choose(options[i]);
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(h.Find(entries[e].first)->isEnabled(), e == chosen[i]) << entries[e].first;
            EXPECT_EQ(h.Find(entries[e].second)->isEnabled(), e == chosen[i]) << entries[e].second;
        }
        // The values stay although another box now counts as the entered one.
        EXPECT_EQ(h.Boxes(), computed);
    }
}

}  // namespace
}  // namespace lagwell
