// The sixteen operations over pages of their own, with the lists' refill
// counted and each dialog answered by the test as a user would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CApplication.h"
#include "platform/ComboBox.h"
#include "platform/FakeServices.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "ui/library/BaseMetalsPage.h"
#include "ui/library/FuelTypesPage.h"
#include "ui/library/InsulationMaterialPage.h"
#include "ui/library/JacketMaterialsPage.h"
#include "ui/library/LibraryEditor.h"
#include "ui/library/LibraryForms.h"

namespace lagwell {
namespace {

// Drives the library pages through clicks on their own buttons and compares what the grids, the
// entry collections and the message log hold afterwards. A click reaches the LibraryEditor, which
// calls back into the fixture: to show a dialog, which runs the test's user function in place of a
// modal loop, and to refill the lists, which adds to a counter. Everything happens inside the
// click, so user must be set before Press and results can be read as soon as it returns. Grid
// contents are compared as one string per row, with row 0 skipped as the header and cells joined
// by a bar, as in 1|Steel|True|System|0.
std::vector<std::string> Rows(const platform::Grid& grid) {
    std::vector<std::string> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        std::string row;
        for (int c = 0; c < grid.Cols(); ++c) row += (c ? "|" : "") + grid.TextMatrix(r, c);
        rows.push_back(row);
    }
    return rows;
}

// Works for the four entry types because they share these fields. CreatedBy matters most: entries
// marked System are the ones the refusal tests expect to be protected. Fields left unset keep
// their defaults, which is why Steel and Aluminum show an emittance of 0 in their rows.
template <class T>
std::shared_ptr<T> Entry(int32_t id, const char* name, const char* by, bool active = true) {
    auto e = std::make_shared<T>();
    e->ID = id;
    e->Name = name;
    e->CreatedBy = by;
    e->Active = active;
    return e;
}

// What the user does in a dialog.
void Type(QDialog& d, const char* name, const std::string& text) {
    // Controls are found by object name, including names with an index such as txtTemp(1). A
    // failed ASSERT leaves this helper but not the test that called it, so later steps still run;
    // the streamed name tells which control was missing.
    auto* box = d.findChild<platform::TextBox*>(name);
    ASSERT_NE(box, nullptr) << name;
    box->SetText(text);
}
// The index counts from 0, so index 4 of cboGenericMaterial comes back as 5 in the fifth column of
// the new material's row.
void Choose(QDialog& d, const char* name, int index) {
    auto* list = d.findChild<platform::ComboBox*>(name);
    ASSERT_NE(list, nullptr) << name;
    list->SetListIndex(index);
}
// Takes any widget as the root of the search, so the same helper presses page buttons through the
// window and Apply or Cancel through a dialog. The click runs its handlers before it returns, so
// an operation and its dialog are over by the next line.
void Press(QWidget& w, const char* name) {
    auto* button = w.findChild<platform::Button*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}
// The named text box must exist in the dialog, as the result of the search is used directly.
std::string TextOf(QDialog& d, const char* name) { return d.findChild<platform::TextBox*>(name)->Text(); }

// Each test gets a fresh library in which every collection holds a System entry followed by a User
// entry, so grid row 1 is the system one and row 2 the user's until a test sorts or deletes.
class LibraryEditing : public ::testing::Test {
protected:
    // The pages are created as children of window, which owns them and lets Press find their
    // buttons from there. The plain pointers in the fixture must therefore not be deleted.
    LibraryEditing()
        : insulation(new InsulationMaterialPage(&window)),
          fuels(new FuelTypesPage(&window)),
          jackets(new JacketMaterialsPage(&window)),
          metals(new BaseMetalsPage(&window)) {
        auto gas = Entry<CFuel>(1, "Natural Gas", "System");
        gas->Cost = 5;
        gas->CostUnits = "$ per Mcf";
        gas->BTU = 1031;
        gas->BTUUnits = "Btu per cubic foot";
        gas->UnitCostFactor = 0.001f;
        gas->ConversionEfficiency = 80;
        // Three pollutants, because the fuel dialog locks the first three rows of a system fuel
        // and a new fuel starts with copies of them. The first element spells out std::tuple so
        // that the braced ones after it can take its type.
        for (auto [id, name, amount] : {std::tuple{1, "CO2", 116.98f}, {2, "NOx", 0.098f}, {3, "CE", 31.9f}}) {
            auto p = std::make_shared<CPollutant>();
            p->ID = id;
            p->Name = name;
            p->Amount = amount;
            gas->Pollutants.Add(p);
        }
        app.Fuels->Add(gas);
        auto oil = Entry<CFuel>(2, "Heating Oil", "User");
        oil->Cost = 3;
        oil->BTU = 138690;
        app.Fuels->Add(oil);
        auto glass = Entry<CInsulation>(1, "Fiber Glass", "System");
        glass->A = 0.2f;
        app.Insulations->Add(glass);
        app.Insulations->Add(Entry<CInsulation>(2, "Foam", "User"));
        app.JacketMaterials->Add(Entry<CJacketMaterial>(1, "Aluminum", "System"));
        // The gap in the IDs is deliberate input for the Add test: with IDs 1 and 4 the next entry
        // must get 5, whereas counting the entries would give 3. Base metals have the same kind of
        // gap with 1 and 3.
        app.JacketMaterials->Add(Entry<CJacketMaterial>(4, "PVC", "User"));
        app.BaseMetals->Add(Entry<CBaseMetal>(1, "Steel", "System"));
        app.BaseMetals->Add(Entry<CBaseMetal>(3, "Copper", "User"));

        // The list type is written out because the four pointers have different types and no
        // common one would be deduced.
        for (LibraryGridPage* page : std::initializer_list<LibraryGridPage*>{insulation, fuels, jackets, metals})
            page->Attach([this]() -> CApplication& { return app; });
        // The grids are filled from the collections above, so the entries have to be added first.
        // Each main grid then has three rows: the header and two entries.
        insulation->SetupGrids();
        fuels->SetupGrids();
        jackets->SetupGrids();
        metals->SetupGrids();
        insulation->FillGrid(app);
        fuels->FillGrid(app);
        jackets->FillGrid(app);
        metals->FillGrid(app);

        LibraryEditorContext context;
        context.Application = [this]() -> CApplication& { return app; };
        context.RefillLists = [this] { ++refills; };
        // Stands in for running the dialog modally. The name and title are recorded before user
        // acts, and with no user set the dialog simply returns unanswered, so a test that expects
        // no dialog can check that dialogs is empty.
        context.ShowModal = [this](QDialog& dialog) {
            dialogs.push_back(dialog.objectName().toStdString());
            titles.push_back(dialog.windowTitle().toStdString());
            if (user) user(dialog);
        };
        context.DialogParent = &window;
        // The context is moved from here and must not be used afterwards. No test calls the editor
        // directly; building it is enough to make the page buttons work.
        editor = std::make_unique<LibraryEditor>(*insulation, *fuels, *jackets, *metals, std::move(context));
    }

    // Members are built in this order and destroyed in reverse. The services exist before any
    // widget, window and app exist before the pages and the editor that refer to them, and the
    // editor goes before all of these.
    platform::FakeServices services;
    QWidget window;
    CApplication app;
    InsulationMaterialPage* insulation;
    FuelTypesPage* fuels;
    JacketMaterialsPage* jackets;
    BaseMetalsPage* metals;
    std::unique_ptr<LibraryEditor> editor;
    // Counts up over a whole test, so tests that loop over cases compare it with a value taken
    // before the click.
    int refills = 0;
    std::vector<std::string> dialogs;
    std::vector<std::string> titles;
    std::function<void(QDialog&)> user;
    // Returns the live list, so a test can clear it between cases as well as read it.
    std::vector<std::string>& Messages() { return services.Messages.Shown; }
};

TEST_F(LibraryEditing, AddAppendsTheEntryAndItsRowAndRefillsTheLists) {
    // One row per page: the button, the dialog it must open, the answers to give and the grid row
    // expected at the end.
    struct Case {
        const char* button;
        const char* dialog;
        const char* title;
        std::function<void(QDialog&)> user;
        platform::Grid* grid;
        std::string row;
    };
    const Case cases[] = {
        {"cmdAddMaterial", "frmAddEditInsulation", "Add / Edit Insulation Material",
         [](QDialog& d) {
             Type(d, "txtName", "Board");
             Type(d, "txtMaxTemp", "450");
             Type(d, "txtMinTemp", "0");
             Choose(d, "cboGenericMaterial", 4);
             // Fills three pairs, 100, 200 and 300 degrees at 0.3, enough for paired data to be
             // accepted. The option for paired data is not touched, yet the points are stored.
             for (int i = 1; i <= 3; ++i) {
                 Type(d, ("txtTemp(" + std::to_string(i) + ")").c_str(), std::to_string(i * 100));
                 Type(d, ("txtConductivity(" + std::to_string(i) + ")").c_str(), "0.3");
             }
             Press(d, "cmdApply");
         },
         insulation->flxInsulationMaterial, "3|Board|False|User|5|450"},
        {"cmdAddFuel", "frmAddEditFuel", "Add / Edit Fuel",
         [](QDialog& d) {
             Type(d, "txtName", "Propane");
             Type(d, "txtCost", "1.125");
             Press(d, "cmdApply");
         },
         // A new fuel's cost in the general form.
         fuels->flxFuel, "3|Propane|True|User|1.125|$ per Mcf|1031|Btu per cubic foot"},
        {"cmdAddJacket", "frmAddEditJacket", "Add / Edit Jacket Material",
         [](QDialog& d) {
             Type(d, "txtName", "Stainless");
             Choose(d, "cboActive", library::kActiveTrue);
             Type(d, "txtEmittance", "0.85");
             Press(d, "cmdApply");
         },
         jackets->flxJacket, "5|Stainless|True|User|0.85"},
        // No choice in the active list.
        {"cmdAddBaseMetal", "frmAddEditBaseMetal", "Add / Edit Base Metal",
         [](QDialog& d) {
             Type(d, "txtName", "Nickel");
             Type(d, "txtEmittance", "0");
             Press(d, "cmdApply");
         },
         metals->flxBaseMetals, "4|Nickel|False|User|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Taken anew for each case, since the counter carries over from the previous one.
        const int before = refills;
        dialogs.clear();
        titles.clear();
        user = c.user;
        Press(window, c.button);
        EXPECT_EQ(dialogs, std::vector<std::string>{c.dialog});
        EXPECT_EQ(titles, std::vector<std::string>{c.title});
        // The new entry must be the last row, and the next check wants it selected as well. Its ID
        // is one above the existing ones: 3 after 1 and 2, 5 after 1 and 4, 4 after 1 and 3.
        EXPECT_EQ(Rows(*c.grid).back(), c.row);
        EXPECT_EQ(c.grid->Row(), c.grid->Rows() - 1);
        EXPECT_EQ(refills, before + 1);
    }
    // Item takes a position counted from 1, not an ID: the jacket at position 3 has ID 5.
    EXPECT_EQ(app.Insulations->Item(3)->TemperaturePoints.Count(), 3);
    // The test typed no pollutants for this fuel, so the three come from the first fuel.
    EXPECT_EQ(app.Fuels->Item(3)->Pollutants.Count(), 3);
    EXPECT_EQ(app.JacketMaterials->Item(3)->Emittance, 0.85f);
    EXPECT_FALSE(app.BaseMetals->Item(3)->Active);
    EXPECT_TRUE(Messages().empty());
}

// Cancel, Escape and the close box all leave the library as it was.
TEST_F(LibraryEditing, AddThenCancelChangesNothing) {
    const std::vector<std::function<void(QDialog&)>> ways = {
        [](QDialog& d) { Press(d, "cmdCancel"); },
        [](QDialog& d) {
            // The dialog has to be visible first, or the check that it is hidden afterwards would
            // pass without Escape doing anything.
            d.show();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &escape);
            EXPECT_FALSE(d.isVisible());
            // Rejected is 0, which is also the result a QDialog starts with, so the visibility
            // check above is the one that proves the key was handled.
            EXPECT_EQ(d.result(), QDialog::Rejected);
        },
        [](QDialog& d) {
            // QDialog turns a close into a rejection while it is visible, hence the show before
            // it.
            d.show();
            d.close();
            EXPECT_FALSE(d.isVisible());
        },
        // Changed fields, then Cancel.
        [](QDialog& d) {
            Type(d, "txtName", "Dropped");
            Press(d, "cmdCancel");
        },
    };
    // Four buttons times four ways gives sixteen dialogs, and the totals are checked once at the
    // end because none of them may leave a trace.
    for (const char* button : {"cmdAddMaterial", "cmdAddFuel", "cmdAddJacket", "cmdAddBaseMetal"}) {
        for (size_t way = 0; way < ways.size(); ++way) {
            SCOPED_TRACE(std::string(button) + " " + std::to_string(way));
            user = ways[way];
            Press(window, button);
        }
    }
    EXPECT_EQ(refills, 0);
    EXPECT_EQ(app.Insulations->Count(), 2);
    EXPECT_EQ(app.Fuels->Count(), 2);
    EXPECT_EQ(app.JacketMaterials->Count(), 2);
    EXPECT_EQ(app.BaseMetals->Count(), 2);
    for (platform::Grid* grid :
         {insulation->flxInsulationMaterial, fuels->flxFuel, jackets->flxJacket, metals->flxBaseMetals})
        EXPECT_EQ(grid->Rows(), 3);
}

TEST_F(LibraryEditing, AFuelIsAddedFromACopyOfTheFirstFuel) {
    std::vector<std::string> shown;
    user = [&](QDialog& d) {
        // Copied out while the dialog is open, since the text boxes are not to be used after Press
        // returns.
        shown = {TextOf(d, "txtName"),           d.findChild<platform::ComboBox*>("cboActive")->Text(),
                 TextOf(d, "txtCost"),           TextOf(d, "txtBTU"),
                 TextOf(d, "txtUnitCostFactor"), TextOf(d, "txtPollutantAmount(1)"),
                 TextOf(d, "txtEfficiency")};
        // A user fuel: nothing is locked.
        EXPECT_TRUE(d.findChild<platform::TextBox*>("txtName")->Enabled());
        // Cancel keeps the library at two fuels, so the fuel added in the second half lands at
        // position 3.
        Press(d, "cmdCancel");
    };
    Press(window, "cmdAddFuel");
    EXPECT_EQ(shown, (std::vector<std::string>{"", "True", "5", "1031", "0.001", "116.98", "80"}));
    EXPECT_TRUE(Messages().empty());

    // In SI the message comes first; the dialog still takes English values.
    app.SI = true;
    user = [&](QDialog& d) {
        // Checked from inside the dialog, which proves the message was shown before it opened.
        EXPECT_EQ(Messages(), std::vector<std::string>{"New fuels can only be added using imperial units."});
        Type(d, "txtName", "Propane");
        Press(d, "cmdApply");
    };
    Press(window, "cmdAddFuel");
    ASSERT_EQ(app.Fuels->Count(), 3);
    // The copied 1031 is stored as it stands, without conversion, although SI is on.
    EXPECT_EQ(app.Fuels->Item(3)->BTU, 1031.0f);
}

TEST_F(LibraryEditing, SystemEntriesAreRefusedWordForWord) {
    struct Case {
        const char* button;
        platform::Grid* grid;
        const char* message;
        // Whether the click refills the lists even though it was refused.
        bool refills;
    };
    // Editing a fuel and activating a fuel or an insulation material are absent because those are
    // allowed on system entries; other tests cover them.
    const Case cases[] = {
        {"cmdEdit", insulation->flxInsulationMaterial, "System materials may not be altered.", false},
        {"cmdDeleteMaterial", insulation->flxInsulationMaterial, "You may not delete a system material.", false},
        {"cmdDeleteFuel", fuels->flxFuel, "You may not delete a system fuel.", false},
        {"cmdEditJacket", jackets->flxJacket, "System jacket materials may not be altered.", false},
        {"cmdDeleteJacket", jackets->flxJacket, "You may not delete a system jacket material.", false},
        // A refused activation still refills the lists.
        {"cmdActivateJacket", jackets->flxJacket, "System jacket materials may not be altered.", true},
        {"cmdEditBaseMetal", metals->flxBaseMetals, "System base metals may not be altered.", false},
        {"cmdDeleteBaseMetal", metals->flxBaseMetals, "You may not delete a system base metal.", false},
        {"cmdActivateBaseMetal", metals->flxBaseMetals, "System base metals may not be altered.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Messages().clear();
        const int before = refills;
        // The rows are kept from before the click, so a refusal that still altered a cell would
        // show.
        const std::vector<std::string> rows = Rows(*c.grid);
        c.grid->SetRow(1);
        Press(window, c.button);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(refills, before + (c.refills ? 1 : 0));
        EXPECT_EQ(Rows(*c.grid), rows);
    }
    // With every case refused, no edit dialog may have been opened, not even briefly.
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(app.JacketMaterials->Item(1)->Active);
    EXPECT_EQ(app.BaseMetals->Count(), 2);
}

TEST_F(LibraryEditing, ActivateTogglesSystemFuelsAndMaterialsAndUserEntries) {
    struct Case {
        const char* button;
        platform::Grid* grid;
        int row;
        // Looks the entry up at each call, so the check reads the library itself and not just the
        // text in the grid.
        std::function<bool()> active;
    };
    const Case cases[] = {
        {"cmdActivateMaterial", insulation->flxInsulationMaterial, 1, [&] { return app.Insulations->Item(1)->Active; }},
        {"cmdActivateFuel", fuels->flxFuel, 1, [&] { return app.Fuels->Item(1)->Active; }},
        {"cmdActivateJacket", jackets->flxJacket, 2, [&] { return app.JacketMaterials->Item(2)->Active; }},
        {"cmdActivateBaseMetal", metals->flxBaseMetals, 2, [&] { return app.BaseMetals->Item(2)->Active; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        c.grid->SetRow(c.row);
        Press(window, c.button);
        EXPECT_FALSE(c.active());
        // Column 2 holds the active flag as text, after the ID in column 0 and the name in column
        // 1.
        EXPECT_EQ(c.grid->TextMatrix(c.row, 2), "False");
        Press(window, c.button);
        EXPECT_TRUE(c.active());
        EXPECT_EQ(c.grid->TextMatrix(c.row, 2), "True");
    }
    // Four cases with two clicks each, and each click refills once.
    EXPECT_EQ(refills, 8);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LibraryEditing, EditInASortedGridRewritesTheSelectedRowOnly) {
    platform::Grid& grid = *jackets->flxJacket;
    // Sorts descending by name, so grid row 1 now shows the entry at position 2 of the collection.
    // An editor that took the row number for the position would open Aluminum here.
    grid.Sort(1, false);  // PVC, Aluminum
    ASSERT_EQ(grid.TextMatrix(1, 1), "PVC");
    grid.SetRow(1);
    user = [](QDialog& d) {
        EXPECT_EQ(TextOf(d, "txtName"), "PVC");
        Type(d, "txtName", "PVC, white");
        Type(d, "txtEmittance", "0.9");
        Press(d, "cmdApply");
    };
    Press(window, "cmdEditJacket");
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"4|PVC, white|True|User|0.9", "1|Aluminum|True|System|0"}));
    // The selection stays on the edited row; the second edit below relies on that, as it does not
    // select a row again.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(refills, 1);

    // Cancel after changing the fields leaves the entry and its row.
    user = [](QDialog& d) {
        Type(d, "txtName", "Other");
        Press(d, "cmdCancel");
    };
    Press(window, "cmdEditJacket");
    // Sorting the grid left the collection's order alone, so PVC is still at position 2.
    EXPECT_EQ(app.JacketMaterials->Item(2)->Name, "PVC, white");
    EXPECT_EQ(refills, 1);
}

TEST_F(LibraryEditing, EditingAFuelRewritesItsRowAndItsPollutants) {
    fuels->flxFuel->SetRow(1);
    user = [](QDialog& d) {
        // A system fuel: its name and first three pollutant rows are locked.
        EXPECT_FALSE(d.findChild<platform::TextBox*>("txtName")->Enabled());
        EXPECT_FALSE(d.findChild<platform::TextBox*>("txtPollutantAmount(3)")->Enabled());
        EXPECT_TRUE(d.findChild<platform::TextBox*>("txtPollutantAmount(4)")->Enabled());
        Type(d, "txtCost", "6.255");
        Type(d, "txtPollutantName(4)", "SO2");
        Type(d, "txtPollutantAmount(4)", "0.6");
        Press(d, "cmdApply");
    };
    Press(window, "cmdEditFuel");
    // After an edit the cost appears with two decimals, 6.255 as 6.26, unlike the 1.125 of a newly
    // added fuel, which keeps its third decimal.
    EXPECT_EQ(Rows(*fuels->flxFuel).front(), "1|Natural Gas|True|System|6.26|$ per Mcf|1031|Btu per cubic foot");
    // The fourth pollutant gets the number 4, and the three locked ones come back unchanged.
    EXPECT_EQ(Rows(*fuels->flxPollutants),
              (std::vector<std::string>{"1|CO2|116.98", "2|NOx|0.098", "3|CE|31.9", "4|SO2|0.6"}));
}

TEST_F(LibraryEditing, EditingAMaterialShowsItsPointsInTheirRowsAndStoresThemAgain) {
    // A reference to the entry itself. The checks after Apply read through it, so they also
    // require that an edit changes the entry in place and does not swap in a new object.
    CInsulation& foam = *app.Insulations->Item(2);
    // Rows 1, 2 and 5 leave a gap on purpose: the points must appear in boxes 1, 2 and 5 with 3
    // and 4 blank, not moved up together.
    for (auto [row, t, k] : {std::tuple{1, 75.0f, 0.25f}, {2, 200.0f, 0.3f}, {5, 400.0f, 0.42f}}) {
        auto p = std::make_shared<CTemperaturePoint>();
        p->Row = row;
        p->Temperature = t;
        p->Conductivity = k;
        foam.TemperaturePoints.Add(p);
    }
    foam.InsulationType = 4;
    insulation->flxInsulationMaterial->SetRow(2);
    std::vector<std::string> shown;
    user = [&](QDialog& d) {
        for (int i = 1; i <= 5; ++i) shown.push_back(TextOf(d, ("txtTemp(" + std::to_string(i) + ")").c_str()));
        shown.push_back(d.findChild<platform::ComboBox*>("cboGenericMaterial")->Text());
        EXPECT_TRUE(d.findChild<platform::Frame*>("fraTemperaturePoints")->Visible());
        Type(d, "txtConductivity(5)", "0.45");
        Press(d, "cmdApply");
    };
    Press(window, "cmdEdit");
    EXPECT_EQ(shown, (std::vector<std::string>{"75", "200", "", "", "400", "Cellular Glass"}));
    ASSERT_EQ(foam.TemperaturePoints.Count(), 3);
    // The third point still belongs to row 5, so the gap survives being stored.
    EXPECT_EQ(foam.TemperaturePoints.Item(3)->Row, 5);
    EXPECT_EQ(foam.TemperaturePoints.Item(3)->Conductivity, 0.45f);

    // A material of constants opens with them shown; choosing paired data
    // without three pairs is refused and changes nothing.
    foam.A = 0.3f;
    foam.TemperaturePoints.Clear();
    user = [this](QDialog& d) {
        EXPECT_TRUE(d.findChild<platform::Frame*>("fraPolynomial")->Visible());
        EXPECT_FALSE(d.findChild<platform::Frame*>("fraTemperaturePoints")->Visible());
        EXPECT_EQ(TextOf(d, "txtA"), "0.3");
        // Switches to paired data while the pair boxes are empty, so Apply has fewer than three
        // pairs to work with.
        d.findChild<platform::OptionButton*>("optPairedData")->SetValue(true);
        Press(d, "cmdApply");
        EXPECT_EQ(Messages(), std::vector<std::string>{library::kTooFewPairsMessage});
        Press(d, "cmdCancel");
    };
    Press(window, "cmdEdit");
    EXPECT_EQ(foam.A, 0.3f);
}

TEST_F(LibraryEditing, ARefusedApplyKeepsTheDialogOpenAndTheEntryUnchanged) {
    metals->flxBaseMetals->SetRow(2);
    user = [this](QDialog& d) {
        Type(d, "txtEmittance", "1.5");
        Press(d, "cmdApply");
        EXPECT_EQ(Messages(), std::vector<std::string>{"Please enter a number from 0 to 1 for Emittance."});
        // A result of 0 means the dialog was not accepted. The correction that follows goes into
        // this same dialog, and its Apply must then succeed.
        EXPECT_EQ(d.result(), 0);
        Type(d, "txtEmittance", "0.6");
        Press(d, "cmdApply");
    };
    Press(window, "cmdEditBaseMetal");
    EXPECT_EQ(app.BaseMetals->Item(2)->Emittance, 0.6f);
    EXPECT_EQ(metals->flxBaseMetals->TextMatrix(2, 4), "0.6");
}

TEST_F(LibraryEditing, DeleteRemovesTheEntryAndItsRowDownToAnEmptyGrid) {
    platform::Grid& grid = *metals->flxBaseMetals;
    // The report still holds the deleted metal: it stays a valid record there.
    std::shared_ptr<CBaseMetal> held = app.BaseMetals->Item(2);
    grid.SetRow(2);
    Press(window, "cmdDeleteBaseMetal");
    EXPECT_EQ(Rows(grid), std::vector<std::string>{"1|Steel|True|System|0"});
    EXPECT_EQ(app.BaseMetals->Count(), 1);
    EXPECT_EQ(held->Name, "Copper");
    EXPECT_EQ(refills, 1);

    // The last row goes too once nothing protects it.
    grid.SetTextMatrix(1, 3, "User");
    grid.SetRow(1);
    Press(window, "cmdDeleteBaseMetal");
    // An emptied grid keeps one blank row under the header; five empty cells give four bars.
    EXPECT_EQ(Rows(grid), std::vector<std::string>{"||||"});
    EXPECT_EQ(app.BaseMetals->Count(), 0);
    // Deleting in the empty grid removes nothing and fails nothing.
    Press(window, "cmdDeleteBaseMetal");
    EXPECT_EQ(Rows(grid), std::vector<std::string>{"||||"});

    // The next entry fills the empty grid's row and takes ID 1 again.
    user = [](QDialog& d) {
        Type(d, "txtName", "Titanium");
        Type(d, "txtEmittance", "0");
        Press(d, "cmdApply");
    };
    Press(window, "cmdAddBaseMetal");
    // The blank row is reused, so there is one row and not a blank one followed by the new entry.
    EXPECT_EQ(Rows(grid), std::vector<std::string>{"1|Titanium|False|User|0"});
    // Edit and Activate of a row without an entry do nothing.
    grid.SetTextMatrix(1, 0, "9");
    Press(window, "cmdEditBaseMetal");
    Press(window, "cmdActivateBaseMetal");
    // The one dialog is that of the Add above; neither the deletes nor the last Edit opened
    // another.
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(app.BaseMetals->Item(1)->Active);
}

}  // namespace
}  // namespace lagwell
