/*
 * Carries out the add, edit, delete and activate clicks of the four library pages. The click
 * handlers pick an entry type, and the templates below do the work, asking Kind for that type's
 * collection, page, dialog and rule code. An edit or an activation changes the entry held in the
 * collection, while an added entry joins it only after its dialog was applied. The grid row is
 * then brought in line, and RefillLists comes last so that it sees the finished change.
 */
#include "ui/library/LibraryEditor.h"

#include <exception>

#include "app/CApplication.h"
#include "platform/Services.h"
#include "ui/library/BaseMetalsPage.h"
#include "ui/library/FuelTypesPage.h"
#include "ui/library/InsulationMaterialPage.h"
#include "ui/library/JacketMaterialsPage.h"
#include "ui/library/LibraryEditing.h"
#include "ui/library/LibraryRows.h"
#include "ui/library/frmAddEditEmittance.h"
#include "ui/library/frmAddEditFuel.h"
#include "ui/library/frmAddEditInsulation.h"

namespace lagwell {

using namespace library;

namespace {
// These columns are shared by all four grids: Activate writes the first and Delete reads the
// second, so a page with another column order would break both.
constexpr int kActiveCol = 2;
constexpr int kCreatedByCol = 3;
}  // namespace

// What tells the four kinds apart: their collection, page, dialog and rules.
template <>
struct LibraryEditor::Kind<CInsulation> {
    // Passed to Refusal and to EntryEdited, so it must name the same kind as the collection and
    // page below.
    static constexpr LibraryKind Code = LibraryKind::Insulation;
    using Dialog = frmAddEditInsulation;
    static Collection<CInsulation>& Entries(CApplication& app) { return *app.Insulations; }
    static LibraryGridPage& Page(LibraryEditor& e) { return e.mInsulationPage; }
    // Returned by reference because Add and Edit assign through it to hand the dialog its entry.
    static std::shared_ptr<CInsulation>& Entry(Dialog& d) { return d.mTempInsulation; }
};

template <>
struct LibraryEditor::Kind<CFuel> {
    static constexpr LibraryKind Code = LibraryKind::Fuel;
    using Dialog = frmAddEditFuel;
    static Collection<CFuel>& Entries(CApplication& app) { return *app.Fuels; }
    static LibraryGridPage& Page(LibraryEditor& e) { return e.mFuelPage; }
    static std::shared_ptr<CFuel>& Entry(Dialog& d) { return d.mTempFuel; }
};

template <>
struct LibraryEditor::Kind<CJacketMaterial> {
    static constexpr LibraryKind Code = LibraryKind::JacketMaterial;
    using Dialog = frmAddEditJacket;
    static Collection<CJacketMaterial>& Entries(CApplication& app) { return *app.JacketMaterials; }
    static LibraryGridPage& Page(LibraryEditor& e) { return e.mJacketPage; }
    // This and the base metal dialog keep their entry under the same member name, unlike the two
    // dialogs above.
    static std::shared_ptr<CJacketMaterial>& Entry(Dialog& d) { return d.mTempEntry; }
};

template <>
struct LibraryEditor::Kind<CBaseMetal> {
    static constexpr LibraryKind Code = LibraryKind::BaseMetal;
    using Dialog = frmAddEditBaseMetal;
    static Collection<CBaseMetal>& Entries(CApplication& app) { return *app.BaseMetals; }
    static LibraryGridPage& Page(LibraryEditor& e) { return e.mBaseMetalPage; }
    static std::shared_ptr<CBaseMetal>& Entry(Dialog& d) { return d.mTempEntry; }
};

// The lambdas capture this object, so it must stay at its address for as long as the buttons can
// be clicked. The pages are held by reference and must outlive it too.
LibraryEditor::LibraryEditor(InsulationMaterialPage& insulation, FuelTypesPage& fuels, JacketMaterialsPage& jackets,
                             BaseMetalsPage& metals, LibraryEditorContext context)
    : mInsulationPage(insulation),
      mFuelPage(fuels),
      mJacketPage(jackets),
      mBaseMetalPage(metals),
      mContext(std::move(context)) {
    insulation.cmdAddMaterial->OnClick = [this] { cmdAddMaterial_Click(); };
    insulation.cmdEdit->OnClick = [this] { cmdEdit_Click(); };
    insulation.cmdDeleteMaterial->OnClick = [this] { cmdDeleteMaterial_Click(); };
    insulation.cmdActivateMaterial->OnClick = [this] { cmdActivateMaterial_Click(); };
    fuels.cmdAddFuel->OnClick = [this] { cmdAddFuel_Click(); };
    fuels.cmdEditFuel->OnClick = [this] { cmdEditFuel_Click(); };
    fuels.cmdDeleteFuel->OnClick = [this] { cmdDeleteFuel_Click(); };
    fuels.cmdActivateFuel->OnClick = [this] { cmdActivateFuel_Click(); };
    jackets.cmdAddJacket->OnClick = [this] { cmdAddJacket_Click(); };
    jackets.cmdEditJacket->OnClick = [this] { cmdEditJacket_Click(); };
    jackets.cmdDeleteJacket->OnClick = [this] { cmdDeleteJacket_Click(); };
    jackets.cmdActivateJacket->OnClick = [this] { cmdActivateJacket_Click(); };
    metals.cmdAddBaseMetal->OnClick = [this] { cmdAddBaseMetal_Click(); };
    metals.cmdEditBaseMetal->OnClick = [this] { cmdEditBaseMetal_Click(); };
    metals.cmdDeleteBaseMetal->OnClick = [this] { cmdDeleteBaseMetal_Click(); };
    metals.cmdActivateBaseMetal->OnClick = [this] { cmdActivateBaseMetal_Click(); };
}

// Each handler only chooses the type. The templates are private and their bodies stand in this
// file, so these calls are what instantiates them.
void LibraryEditor::cmdAddMaterial_Click() { Add<CInsulation>(); }
void LibraryEditor::cmdEdit_Click() { Edit<CInsulation>(); }
void LibraryEditor::cmdDeleteMaterial_Click() { Delete<CInsulation>(); }
void LibraryEditor::cmdActivateMaterial_Click() { Activate<CInsulation>(); }
void LibraryEditor::cmdAddFuel_Click() { Add<CFuel>(); }
void LibraryEditor::cmdEditFuel_Click() { Edit<CFuel>(); }
void LibraryEditor::cmdDeleteFuel_Click() { Delete<CFuel>(); }
void LibraryEditor::cmdActivateFuel_Click() { Activate<CFuel>(); }
void LibraryEditor::cmdAddJacket_Click() { Add<CJacketMaterial>(); }
void LibraryEditor::cmdEditJacket_Click() { Edit<CJacketMaterial>(); }
void LibraryEditor::cmdDeleteJacket_Click() { Delete<CJacketMaterial>(); }
void LibraryEditor::cmdActivateJacket_Click() { Activate<CJacketMaterial>(); }
void LibraryEditor::cmdAddBaseMetal_Click() { Add<CBaseMetal>(); }
void LibraryEditor::cmdEditBaseMetal_Click() { Edit<CBaseMetal>(); }
void LibraryEditor::cmdDeleteBaseMetal_Click() { Delete<CBaseMetal>(); }
void LibraryEditor::cmdActivateBaseMetal_Click() { Activate<CBaseMetal>(); }

// The library handlers stop silently on any failure, leaving what they had
// done.
template <class T>
void LibraryEditor::Add() {
    try {
        // The application is asked for anew in each operation and not kept, so a click works on
        // whichever one the callback returns then.
        CApplication& app = mContext.Application();
        Collection<T>& entries = Kind<T>::Entries(app);
        // With IDs 1, 4 and 7 the new entry gets 8. Gaps are not refilled, but the ID of a deleted
        // last entry can come back.
        const int32_t id = NewID(entries);
        std::shared_ptr<T> entry;
        if constexpr (std::is_same_v<T, CFuel>) {
            // The dialog takes and stores English values whatever the window
            // shows.
            if (app.SI) platform::MsgBox(kSystemUnitsFuelMessage);
            entry = NewFuel(entries);
            // Without a fuel to copy from there is nothing to start with, and the add ends here.
            if (!entry) return;
        } else {
            entry = std::make_shared<T>();
            // Marks the entry as the user's own, so that Refusal lets it be edited and deleted
            // later.
            entry->CreatedBy = "User";
        }
        entry->ID = id;

        typename Kind<T>::Dialog dialog(mContext.DialogParent);
        // The entry must be in place before LoadData, which shows it. Only a new fuel is loaded,
        // as it already carries copied values; the other kinds start from a blank record.
        Kind<T>::Entry(dialog) = entry;
        if constexpr (std::is_same_v<T, CFuel>) dialog.LoadData();
        mContext.ShowModal(dialog);
        // The entry is not in the collection yet, so a cancel simply drops it and its ID stays
        // free.
        if (dialog.Cancel) return;

        entries.Add(entry);
        // Fuel rows take an extra argument for how the cost is written, which the other RowCells
        // calls do not have.
        if constexpr (std::is_same_v<T, CFuel>) {
            Kind<T>::Page(*this).AppendRow(id, RowCells(*entry, CostText::General));
        } else {
            Kind<T>::Page(*this).AppendRow(id, RowCells(*entry));
        }
        mContext.RefillLists();
    } catch (const std::exception&) {
        // Stops silently, as every library operation does.
    }
}

template <class T>
void LibraryEditor::Edit() {
    try {
        LibraryGridPage& page = Kind<T>::Page(*this);
        const auto id = page.SelectedID();
        // No selected entry means nothing to do, and the click passes without a message.
        if (!id) return;
        const std::shared_ptr<T> entry = EntryOfID(Kind<T>::Entries(mContext.Application()), *id);
        if (!entry) return;
        // Checked before the dialog is built. System fuels pass this test, and their form is
        // locked in part instead.
        if (const char* refusal = Refusal(Kind<T>::Code, LibraryOperation::Edit, entry->CreatedBy)) {
            platform::MsgBox(refusal);
            return;
        }

        typename Kind<T>::Dialog dialog(mContext.DialogParent);
        // The dialog works on the collection's own record, not on a copy. A cancel is harmless
        // because the record is written by Apply alone.
        Kind<T>::Entry(dialog) = entry;
        dialog.LoadData();
        mContext.ShowModal(dialog);
        if (dialog.Cancel) return;

        // The whole row is rewritten, since the dialog may have changed any of the shown values.
        page.WriteRow(page.SelectedRow(), RowCells(*entry));
        // The choice is made at compile time, because ShowPollutants needs a fuel and the call
        // could not be built for the other types. EntryEdited is optional and is tested before it
        // is called.
        if constexpr (std::is_same_v<T, CFuel>) {
            mFuelPage.ShowPollutants(*entry);
        } else if (mContext.EntryEdited) {
            mContext.EntryEdited(Kind<T>::Code, entry->ID);
        }
        mContext.RefillLists();
    } catch (const std::exception&) {
        // Stops silently, as every library operation does.
    }
}

template <class T>
void LibraryEditor::Activate() {
    try {
        LibraryGridPage& page = Kind<T>::Page(*this);
        const auto id = page.SelectedID();
        if (!id) return;
        const std::shared_ptr<T> entry = EntryOfID(Kind<T>::Entries(mContext.Application()), *id);
        if (!entry) return;
        // For jacket materials and base metals this refuses every system entry, while system
        // insulation and fuels can be switched on and off.
        if (const char* refusal = Refusal(Kind<T>::Code, LibraryOperation::Activate, entry->CreatedBy)) {
            platform::MsgBox(refusal);
        } else {
            entry->Active = !entry->Active;
            // One cell is enough here, as nothing but the flag has changed.
            page.ListGrid().SetTextMatrix(page.SelectedRow(), kActiveCol, FlagText(entry->Active));
        }
        mContext.RefillLists();
    } catch (const std::exception&) {
        // Stops silently, as every library operation does.
    }
}

// The entry leaves the collection only: whoever still holds it (the report,
// the calculator) keeps a valid record.
template <class T>
void LibraryEditor::Delete() {
    try {
        LibraryGridPage& page = Kind<T>::Page(*this);
        platform::Grid& grid = page.ListGrid();
        // Taken once at the start, so the refusal check and the removal of the row speak of the
        // same line.
        const int row = page.SelectedRow();
        // The creator is read from the grid cell and not from the entry, so that column must hold
        // the exact text of CreatedBy for the protection to work.
        if (const char* refusal =
                Refusal(Kind<T>::Code, LibraryOperation::Delete, grid.TextMatrix(row, kCreatedByCol))) {
            platform::MsgBox(refusal);
            return;
        }
        Collection<T>& entries = Kind<T>::Entries(mContext.Application());
        if (const auto id = page.SelectedID()) {
            // The collection counts from 1. The loop stops right after the removal, because the
            // later entries move down and the index would no longer fit.
            for (int32_t i = 1; i <= entries.Count(); ++i) {
                if (entries.Item(i)->ID != *id) continue;
                entries.Remove(i);
                break;
            }
        }
        // The row goes even when no entry carried its ID.
        page.RemoveRow(row);
        mContext.RefillLists();
    } catch (const std::exception&) {
        // Stops silently, as every library operation does.
    }
}

}  // namespace lagwell
