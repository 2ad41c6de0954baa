#pragma once
// The editors of the insulation layer grid: the three material lists, the
// thickness box and the drop-down buttons laid over the grid's cells, and the
// Add and Delete buttons beside it. The grid's rows, columns and cell texts
// are those of model/LayerRows.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/LayerRows.h"

namespace lagwell {

class CApplication;
class InsulationThicknessPage;
namespace platform {
class ComboBox;
}

class LayerGrid {
public:
    explicit LayerGrid(InsulationThicknessPage& page) : mPage(page) {}
    LayerGrid(const LayerGrid&) = delete;
    LayerGrid& operator=(const LayerGrid&) = delete;

    // Connects the handlers to the page's grid editors. `loading` is the main
    // window's flag that silences the list handlers while the library editor
    // refills the lists; it must outlive the page.
    void Attach(std::function<CApplication&()> application, const bool& loading);

    // Creates drop-down button `index` over row `index`'s material cell, as
    // the page does, and connects its click; (index, 2) becomes current.
    void LoadDropDownButton(int index);

    // The thickness a "Fix" layer without one gets, in the units in force.
    std::string DefaultThickness() const;

    void flxInsulationLayers_Click();
    void picDropDown_Click(int Index);
    void cboBaseMetals_Click();
    void cboInsulation_Click();
    void cboJacketMaterials_Click();
    void cboBaseMetals_LostFocus();
    void cboInsulation_LostFocus();
    void cboJacketMaterials_LostFocus();
    void txtInches_Change();
    void txtInches_KeyPress(int KeyAscii);
    void txtInches_LostFocus();
    void cmdAddLayer_Click();
    void cmdDelete_Click();

    // Makes the buttons of rows 1 and up visible; row 0 has none.
    void ShowDropDowns();

    // Writes a material cell with the ID of the library entry it shows.
    void SetMaterial(int row, const std::string& text, std::optional<int32_t> id);
    // The rows of the type (lgcType text) that show the entry of the ID take
    // its new text: a rename in the library follows into the grid.
    void RenameEntry(const std::string& type, int32_t id, const std::string& text);

private:
    CApplication& Application() const { return mApplication(); }
    bool Loading() const { return mLoading && *mLoading; }
    // A click outside the data cells leaves the current cell where it was;
    // it closes the editors and opens none.
    void GridClickedByUser();
    void CloseEditors();
    void OpenList(int row, int col);
    void OpenThicknessBox(int row);
    void ToggleLock(int row);
    bool IsInsulationMaterialCell(int row, int col) const;
    void ShowInsulationCautions(const std::string& name);
    // The row whose material list is open, -1 when none is.
    int OpenListRow() const;
    // Hides an open list; its row's button comes back, the others stay.
    void HideList(platform::ComboBox& list);

    InsulationThicknessPage& mPage;
    std::function<CApplication&()> mApplication;
    const bool* mLoading = nullptr;
};

}  // namespace lagwell
