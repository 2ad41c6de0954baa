/*
 * Runs the editing of the layer grid: a click on a cell opens a list or a text box over it, and
 * what is chosen or typed goes straight back into the grid. The grid's current cell is the shared
 * state, since the insulation list and the thickness box write to whatever cell is current, while
 * the base metal and jacket lists write to their own rows. Attach has to run first, because it
 * supplies the application object and the loading flag that the handlers read. The drop-down
 * buttons are numbered by grid row, so adding or deleting a layer also adds or unloads a button.
 */
#include "ui/input/LayerGrid.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/CApplication.h"
#include "model/EngineError.h"
#include "model/NumberText.h"
#include "platform/ComboBox.h"
#include "platform/Grid.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "ui/input/InsulationThicknessPage.h"

namespace lagwell {

using platform::TwipsToPixels;

namespace {

constexpr int kBaseMetalRow = lgrBaseMetal;
constexpr int kFirstLayerRow = lgrFirstLayer;
constexpr int kNumberCol = lgcNumber;
constexpr int kTypeCol = lgcType;
constexpr int kMaterialCol = lgcMaterial;
constexpr int kLockCol = lgcLock;
constexpr int kThicknessCol = lgcThickness;
constexpr int kMaxRows = kLayerGridMaxRows;
constexpr int kMinRows = kLayerGridMinRows;
// Position in the calculation type list. With this type a layer's lock cannot be toggled and an
// added layer starts out fixed with a thickness.
constexpr int kInterfaceTemperatures = 3;
constexpr int kEnter = 13;

constexpr const char* kInsulation = kInsulationType;
constexpr const char* kJacketMaterial = kJacketMaterialType;
constexpr const char* kFix = kFixText;
constexpr const char* kVary = kVaryText;

constexpr const char* kTooManyLayersMessage = "You may not have more than five layers.";
constexpr const char* kBaseLayerMessage = "You may not remove the base material layer.";
constexpr const char* kJacketLayerMessage = "You may not remove the jacket material layer.";
constexpr const char* kLastLayerMessage = "You must have at least one insulation layer.";
constexpr const char* kDuctWrapMessage =
    "For duct wrap material, the thickness that is entered should be the nominal packaged thickness.  All "
    "calculations will assume that the installed thickness is 75% of the nominal thickness.";

// The grid's handlers end silently on a failure and keep what they changed.
template <class F>
void Silently(F&& body) {
    // A return inside the body leaves only the body, not the calling handler. Exceptions not
    // derived from std::exception still pass through.
    try {
        body();
    } catch (const std::exception&) {}  // ends the handler; its changes so far stay
}

// The ID of the library entry a list's item stands for: its item value is the
// entry's position in the collection.
template <class T>
std::optional<int32_t> ItemId(const platform::ComboBox& list, int index, const Collection<T>& entries) {
    // List positions count from 0 but entry positions from 1, so an item value of 1 is the first
    // entry and 0 gives no ID. A list without a selection gives no ID either.
    if (index < 0 || index >= list.ListCount()) return std::nullopt;
    const int32_t item = list.ItemData(index);
    if (item < 1 || item > entries.Count()) return std::nullopt;
    return entries.Item(item)->ID;
}

template <class T>
std::optional<int32_t> SelectedId(const platform::ComboBox& list, const Collection<T>& entries) {
    return ItemId(list, list.ListIndex(), entries);
}

}  // namespace

// Text and ID are written together because RenameEntry later finds the cell by its ID, whatever
// text it shows.
void LayerGrid::SetMaterial(int row, const std::string& text, std::optional<int32_t> id) {
    platform::Grid& grid = *mPage.flxInsulationLayers;
    grid.SetTextMatrix(row, kMaterialCol, text);
    grid.SetCellData(row, kMaterialCol, id);
}

// Carries a changed library name into the rows that use the entry. The type is compared as well as
// the ID, since the IDs come from three separate collections and one number may occur in more than
// one.
void LayerGrid::RenameEntry(const std::string& type, int32_t id, const std::string& text) {
    const platform::Grid& grid = *mPage.flxInsulationLayers;
    for (int r = kBaseMetalRow; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, kTypeCol) == type && grid.CellData(r, kMaterialCol) == id) SetMaterial(r, text, id);
}

// The loading flag is kept by address, so the caller's variable has to outlive this object, and
// later changes to it are seen at once. Only buttons that exist now are connected here; later ones
// get their handler in LoadDropDownButton.
void LayerGrid::Attach(std::function<CApplication&()> application, const bool& loading) {
    mApplication = std::move(application);
    mLoading = &loading;
    InsulationThicknessPage& p = mPage;
    p.flxInsulationLayers->OnClick = [this] { GridClickedByUser(); };
    p.cboBaseMetals->OnClick = [this] { cboBaseMetals_Click(); };
    p.cboInsulation->OnClick = [this] { cboInsulation_Click(); };
    p.cboJacketMaterials->OnClick = [this] { cboJacketMaterials_Click(); };
    p.cboBaseMetals->OnLeave = [this] { cboBaseMetals_LostFocus(); };
    p.cboInsulation->OnLeave = [this] { cboInsulation_LostFocus(); };
    p.cboJacketMaterials->OnLeave = [this] { cboJacketMaterials_LostFocus(); };
    p.txtInches->OnChange = [this] { txtInches_Change(); };
    p.txtInches->OnKeyPress = [this](int keyAscii) { txtInches_KeyPress(keyAscii); };
    p.txtInches->OnLeave = [this] { txtInches_LostFocus(); };
    p.cmdAddLayer->OnClick = [this] { cmdAddLayer_Click(); };
    p.cmdDelete->OnClick = [this] { cmdDelete_Click(); };
    for (const auto& [index, button] : p.picDropDown) {
        // Button 0 only lends its picture to the others and stands for no row, so it gets no
        // handler.
        if (index == 0 || button.isNull()) continue;
        const int i = index;
        button->OnClick = [this, i] { picDropDown_Click(i); };
    }
}

// The page makes the button and moves the grid's current cell to the material cell of that row, so
// callers must not rely on the current cell afterwards.
void LayerGrid::LoadDropDownButton(int index) {
    platform::PictureBox* button = mPage.LoadDropDownButton(index);
    button->OnClick = [this, index] { picDropDown_Click(index); };
}

std::string LayerGrid::DefaultThickness() const { return DefaultFixedThickness(Application().SI); }

// The open list's own row keeps its button hidden: shown, it would lie over
// the list's arrow and a click there would close and reopen the list.
void LayerGrid::ShowDropDowns() {
    // With no list open this is -1, which matches no button, so all but button 0 are shown.
    const int openRow = OpenListRow();
    for (const auto& [index, button] : mPage.picDropDown)
        if (!button.isNull()) button->setVisible(index != 0 && index != openRow);
}

// The row is not stored with the list: an open list is taken to lie on the grid's current row. The
// answer holds only while the current row has not moved since the list was opened.
int LayerGrid::OpenListRow() const {
    for (const platform::ComboBox* list : {mPage.cboBaseMetals, mPage.cboInsulation, mPage.cboJacketMaterials})
        if (!list->isHidden()) return mPage.flxInsulationLayers->Row();
    return -1;
}

void LayerGrid::HideList(platform::ComboBox& list) {
    // The row has to be read before hiding, because afterwards OpenListRow can no longer find it.
    // If another list is still open, the button stays hidden so that it does not cover that list's
    // arrow.
    const int row = OpenListRow();
    list.hide();
    if (row > 0 && OpenListRow() < 0 && mPage.picDropDown.Exists(row)) mPage.picDropDown[row]->show();
}

bool LayerGrid::IsInsulationMaterialCell(int row, int col) const {
    return col == kMaterialCol && row >= kFirstLayerRow && row <= LastLayerRow(mPage.flxInsulationLayers->Rows());
}

void LayerGrid::GridClickedByUser() {
    const platform::Grid& grid = *mPage.flxInsulationLayers;
    const int row = grid.MouseRow();
    const int col = grid.MouseCol();
    // The mouse position is tested, not the current cell: a click on a heading or outside the
    // cells may leave the current cell where it was, and must not open an editor there.
    if (row < 0 || col < 0 || grid.IsFixed(row, col)) {
        Silently([this] { CloseEditors(); });
        return;
    }
    flxInsulationLayers_Click();
}

void LayerGrid::CloseEditors() {
    const std::initializer_list<QWidget*> editors = {mPage.txtInches, mPage.cboBaseMetals, mPage.cboInsulation,
                                                     mPage.cboJacketMaterials};
    // The editors are hidden before the buttons are refreshed; with no list open, the button of
    // the former list's row comes back too.
    for (QWidget* editor : editors) editor->hide();
    ShowDropDowns();
}

// Works from the current cell, not the mouse, so picDropDown_Click can use it after setting the
// cell itself. The column decides the action: material opens a list, lock toggles, and thickness
// opens the box only on a fixed layer.
void LayerGrid::flxInsulationLayers_Click() {
    Silently([this] {
        CloseEditors();
        const platform::Grid& grid = *mPage.flxInsulationLayers;
        const int r = grid.Row();
        const int c = grid.Col();
        const int rows = grid.Rows();
        const bool layerRow = r > kBaseMetalRow && r < JacketRow(rows);
        if (c == kMaterialCol && r > 0) {
            OpenList(r, c);
        } else if (layerRow && c == kLockCol &&
                   mPage.cboInsulationThicknessCalculationType->ListIndex() != kInterfaceTemperatures) {
            // Only the bottom layer can be toggled. Together with cmdAddLayer_Click, which fixes
            // the layers above a new one, this keeps a varying thickness to the last layer.
            if (r == LastLayerRow(rows)) ToggleLock(r);
        } else if (layerRow && c == kThicknessCol && grid.TextMatrix(r, kLockCol) == kFix) {
            OpenThicknessBox(r);
        }
    });
}

// The row's type text picks the list, and a type that is neither insulation nor jacket gets the
// base metals. The entry is matched by its exact text; without a match the list opens with nothing
// selected.
void LayerGrid::OpenList(int row, int col) {
    const platform::Grid& grid = *mPage.flxInsulationLayers;
    const std::string type = grid.TextMatrix(row, kTypeCol);
    platform::ComboBox* list = type == kInsulation       ? mPage.cboInsulation
                               : type == kJacketMaterial ? mPage.cboJacketMaterials
                                                         : mPage.cboBaseMetals;
    const std::string cell = grid.TextMatrix(row, col);
    int match = -1;
    for (int i = 0; i < list->ListCount(); ++i) {
        if (list->List(i) == cell) {
            match = i;
            break;
        }
    }
    list->SetListIndex(match);
    // After the selection: its handler shows the buttons, and this row's
    // button would cover the open list's arrow.
    if (mPage.picDropDown.Exists(row)) mPage.picDropDown[row]->hide();
    list->show();
    list->raise();
    list->setGeometry(grid.x() + TwipsToPixels(grid.CellLeft()), grid.y() + TwipsToPixels(grid.CellTop()),
                      TwipsToPixels(grid.CellWidth()), list->height());
    list->setFocus(Qt::OtherFocusReason);
    // The explicit call shows the cautions for the material already in the cell, even if selecting
    // it above raised no click.
    if (list == mPage.cboInsulation) cboInsulation_Click();
}

// Fixing a layer fills an empty thickness with the default, and varying it clears the thickness. A
// typed value is therefore lost when a layer goes from fixed to varying and back.
void LayerGrid::ToggleLock(int row) {
    platform::Grid& grid = *mPage.flxInsulationLayers;
    if (grid.TextMatrix(row, kLockCol) == kVary) {
        grid.SetTextMatrix(row, kLockCol, kFix);
        if (grid.TextMatrix(row, kThicknessCol).empty()) grid.SetTextMatrix(row, kThicknessCol, DefaultThickness());
    } else {
        grid.SetTextMatrix(row, kLockCol, kVary);
        grid.SetTextMatrix(row, kThicknessCol, "");
    }
}

void LayerGrid::OpenThicknessBox(int row) {
    const platform::Grid& grid = *mPage.flxInsulationLayers;
    platform::TextBox& box = *mPage.txtInches;
    const std::string cell = grid.TextMatrix(row, kThicknessCol);
    const bool unchanged = box.Text() == cell;
    box.SetText(cell);
    // The box's check must see every cell it opens on, also one whose text the
    // box already holds (an empty thickness of a freshly read job becomes "1").
    if (unchanged) txtInches_Change();
    box.show();
    box.raise();
    box.move(grid.x() + TwipsToPixels(grid.CellLeft()), grid.y() + TwipsToPixels(grid.CellTop()));
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
}

void LayerGrid::picDropDown_Click(int Index) {
    Silently([this, Index] {
        platform::Grid& grid = *mPage.flxInsulationLayers;
        // The button's index is its grid row, so making that material cell current is enough for
        // the click handler to open the right list.
        grid.SetRow(Index);
        grid.SetCol(kMaterialCol);
        mPage.picDropDown[Index]->hide();
        flxInsulationLayers_Click();
        // The arrow drops the list down at once, as a list box's own does.
        for (platform::ComboBox* list : {mPage.cboBaseMetals, mPage.cboInsulation, mPage.cboJacketMaterials})
            if (!list->isHidden()) list->showPopup();
    });
}

// Each list writes only into its own material cell: refills at start-up, after
// a library edit or while a job is read select items whatever cell is current.
void LayerGrid::cboBaseMetals_Click() {
    Silently([this] {
        const platform::ComboBox& list = *mPage.cboBaseMetals;
        // While a job is loading the cell is left alone, but the buttons are still refreshed.
        if (!Loading()) SetMaterial(kBaseMetalRow, list.Text(), SelectedId(list, *Application().BaseMetals));
        ShowDropDowns();
    });
}

void LayerGrid::cboJacketMaterials_Click() {
    Silently([this] {
        const platform::ComboBox& list = *mPage.cboJacketMaterials;
        // The jacket's row is worked out anew on each choice because it shifts as layers are added
        // or deleted.
        if (!Loading())
            SetMaterial(JacketRow(mPage.flxInsulationLayers->Rows()), list.Text(),
                        SelectedId(list, *Application().JacketMaterials));
        ShowDropDowns();
    });
}

void LayerGrid::cboInsulation_Click() {
    Silently([this] {
        if (Loading()) return;
        platform::Grid& grid = *mPage.flxInsulationLayers;
        const platform::ComboBox& list = *mPage.cboInsulation;
        const std::string name = list.Text();
        // Without this test a selection made while another cell is current would overwrite that
        // cell. The cautions below appear in either case.
        if (IsInsulationMaterialCell(grid.Row(), grid.Col()))
            SetMaterial(grid.Row(), name, SelectedId(list, *Application().Insulations));
        ShowInsulationCautions(name);
    });
}

void LayerGrid::ShowInsulationCautions(const std::string& name) {
    // A process temperature beyond single precision ends the temperature
    // cautions, not the duct wrap note.
    Silently([this, &name] { mPage.ShowTemperatureCautions(name); });
    if (name.find("Duct Wrap") != std::string::npos) platform::MsgBox(kDuctWrapMessage);
}

void LayerGrid::cboBaseMetals_LostFocus() { HideList(*mPage.cboBaseMetals); }

void LayerGrid::cboInsulation_LostFocus() {
    Silently([this] {
        mPage.cboInsulation->hide();
        ShowDropDowns();
    });
}

void LayerGrid::cboJacketMaterials_LostFocus() { HideList(*mPage.cboJacketMaterials); }

// The cell follows every change of the text, so Enter and leaving the box only need to hide it.
// The current cell must still be the one the box was opened on.
void LayerGrid::txtInches_Change() {
    Silently([this] {
        platform::Grid& grid = *mPage.flxInsulationLayers;
        platform::TextBox& box = *mPage.txtInches;
        const std::string text = box.Text();
        if (!IsNumber(text)) {
            // Setting the text raises this handler again, and that second pass writes the cell.
            // Clearing a box that held 3 thus puts 1 into both box and cell.
            box.SetText("1");
            return;
        }
        // Opening the box on a cell shows the cell as it stands; only an
        // edit replaces it (and the entry a converted cell keeps).
        if (text == grid.TextMatrix(grid.Row(), grid.Col())) return;
        grid.SetTextMatrix(grid.Row(), grid.Col(), NumberText(checked::Single(ParseNumber(text))));
    });
}

void LayerGrid::txtInches_KeyPress(int KeyAscii) {
    if (KeyAscii == kEnter) mPage.txtInches->hide();
}

void LayerGrid::txtInches_LostFocus() { mPage.txtInches->hide(); }

void LayerGrid::cmdAddLayer_Click() {
    Silently([this] {
        platform::Grid& grid = *mPage.flxInsulationLayers;
        if (grid.Rows() >= kMaxRows) {
            platform::MsgBox(kTooManyLayersMessage);
            return;
        }
        // The new row takes the jacket's place and pushes the jacket down. Its number comes from
        // the count before the insertion: with 4 rows it is 2.
        grid.AddItem(std::to_string(grid.Rows() - 2), JacketRow(grid.Rows()));
        const int rows = grid.Rows();
        const std::string thickness = DefaultThickness();
        // The loop also covers the added row, whose lock and thickness are then set again below
        // according to the calculation type.
        for (int r = kFirstLayerRow; r <= LastLayerRow(rows); ++r) {
            grid.SetTextMatrix(r, kLockCol, kFix);
            if (grid.TextMatrix(r, kThicknessCol).empty()) grid.SetTextMatrix(r, kThicknessCol, thickness);
        }
        const int added = LastLayerRow(rows);
        grid.SetTextMatrix(added, kTypeCol, kInsulation);
        const platform::ComboBox& list = *mPage.cboInsulation;
        SetMaterial(added, list.List(0), ItemId(list, 0, *Application().Insulations));
        if (mPage.cboInsulationThicknessCalculationType->ListIndex() == kInterfaceTemperatures) {
            grid.SetTextMatrix(added, kLockCol, kFix);
            grid.SetTextMatrix(added, kThicknessCol, thickness);
        } else {
            grid.SetTextMatrix(added, kLockCol, kVary);
            grid.SetTextMatrix(added, kThicknessCol, "");
        }
        // The jacket's former button now lies over the added layer, so the missing one is for the
        // jacket's new row.
        LoadDropDownButton(JacketRow(rows));
    });
}

void LayerGrid::cmdDelete_Click() {
    Silently([this] {
        platform::Grid& grid = *mPage.flxInsulationLayers;
        const int r = grid.Row();
        if (r == kBaseMetalRow) {
            platform::MsgBox(kBaseLayerMessage);
            return;
        }
        if (r == JacketRow(grid.Rows())) {
            platform::MsgBox(kJacketLayerMessage);
            return;
        }
        if (grid.Rows() <= kMinRows) {
            platform::MsgBox(kLastLayerMessage);
            return;
        }
        // Rows below the deleted one move up while buttons stay with their row numbers, so the
        // surplus button is the last one, not the deleted row's. It must be found before
        // RemoveItem changes the row count.
        mPage.picDropDown.Unload(JacketRow(grid.Rows()));
        grid.RemoveItem(r);
        // Closes the gap in the numbering: after layer 2 of 3 is deleted, the former layer 3
        // becomes 2.
        for (int i = kFirstLayerRow; i <= LastLayerRow(grid.Rows()); ++i)
            grid.SetTextMatrix(i, kNumberCol, std::to_string(i - 1));
    });
}

}  // namespace lagwell
