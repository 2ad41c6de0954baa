// The library drop-down lists and the pipe and tube size list.

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "app/CApplication.h"
#include "model/NumberText.h"
#include "model/modConversion.h"
#include "platform/Services.h"
#include "report/wizard/ReportWizard.h"
#include "ui/input/InsulationThicknessPage.h"
#include "ui/shell/frmMain.h"

namespace lagwell {

namespace {

void Empty(platform::ComboBox& list) {
    for (int n = list.ListCount(); n > 0; --n) list.RemoveItem(0);
}

// Refills a library list with the entries shown, each item carrying its
// entry's position in the collection, and puts the selection back at its old
// position when that still exists (else at the first item). A list whose
// chosen entry was deleted keeps no choice instead of sliding to a neighbour,
// and keeps none through later refills until a choice is made, so the next
// calculation asks for one.
template <class T>
void FillLibraryList(platform::ComboBox& list, const Collection<T>& entries,
                     const std::function<bool(const T&)>& listed, const std::function<std::string(const T&)>& text,
                     frmMain::ListedEntries& shown) {
    const int old = list.ListIndex();
    if (old >= 0) shown.Withdrawn = false;
    if (old >= 0 && static_cast<size_t>(old) < shown.Items.size()) {
        const std::shared_ptr<const void> chosen = shown.Items[static_cast<size_t>(old)].lock();
        shown.Withdrawn = !chosen || std::none_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return static_cast<const void*>(entry.get()) == chosen.get();
        });
    }
    Empty(list);
    shown.Items.clear();
    for (int32_t i = 1; i <= entries.Count(); ++i) {
        const auto& entry = entries.Item(i);
        if (!listed(*entry)) continue;
        const int index = list.AddItem(text(*entry));
        list.SetItemData(index, i);
        shown.Items.emplace_back(entry);
    }
    if (shown.Withdrawn) return;
    list.SetListIndex(old == -1 || old > list.ListCount() - 1 ? 0 : old);
}

template <class T>
bool IsActive(const T& entry) {
    return entry.Active;
}

template <class T>
std::string NameOf(const T& entry) {
    return entry.Name;
}

}  // namespace

void frmMain::LoadDropdowns() {
    try {
        CApplication& app = *mcApplication();
        InsulationThicknessPage& input = *mInputPage;
        ReportWizard& wizard = *mReportWizard;

        input.cboSystemUnits->SetListIndex(0);

        FillLibraryList<CSurfaceGeometry>(
            *input.cboSurfaceGeometries, *app.SurfaceGeometries, [](const CSurfaceGeometry&) { return true; },
            NameOf<CSurfaceGeometry>, mListedEntries[input.cboSurfaceGeometries]);
        FillLibraryList<CInsulation>(*input.cboInsulation, *app.Insulations, IsActive<CInsulation>, NameOf<CInsulation>,
                                     mListedEntries[input.cboInsulation]);
        FillLibraryList<CInsulation>(*wizard.cboReportInsulationMaterials, *app.Insulations, IsActive<CInsulation>,
                                     NameOf<CInsulation>, mListedEntries[wizard.cboReportInsulationMaterials]);
        FillLibraryList<CInsulation>(*wizard.cboReportExistingInsulationMaterials, *app.Insulations,
                                     IsActive<CInsulation>, NameOf<CInsulation>,
                                     mListedEntries[wizard.cboReportExistingInsulationMaterials]);
        FillLibraryList<CFuel>(*input.cboFuelType, *app.Fuels, IsActive<CFuel>, NameOf<CFuel>,
                               mListedEntries[input.cboFuelType]);
        FillLibraryList<CFuel>(*wizard.cboReportFuels, *app.Fuels, IsActive<CFuel>, NameOf<CFuel>,
                               mListedEntries[wizard.cboReportFuels]);
        FillLibraryList<CJacketMaterial>(
            *input.cboJacketMaterials, *app.JacketMaterials, IsActive<CJacketMaterial>,
            [](const CJacketMaterial& jacket) { return JacketText(jacket.Emittance, jacket.Name); },
            mListedEntries[input.cboJacketMaterials]);
        FillLibraryList<CJacketMaterial>(*wizard.cboReportJacketMaterials, *app.JacketMaterials,
                                         IsActive<CJacketMaterial>, NameOf<CJacketMaterial>,
                                         mListedEntries[wizard.cboReportJacketMaterials]);
        FillLibraryList<CBaseMetal>(*input.cboBaseMetals, *app.BaseMetals, IsActive<CBaseMetal>, NameOf<CBaseMetal>,
                                    mListedEntries[input.cboBaseMetals]);

        LoadPipeSizes();

        // The region keeps its position like the library lists: a refill after
        // a library edit must not drop the report's regional factor.
        platform::ComboBox& regions = *wizard.cboReportRegionalProductivity;
        const int region = regions.ListIndex();
        Empty(regions);
        for (const auto& factor : *app.ProductivityFactors) regions.AddItem(factor->Region);
        if (region >= 0 && region < regions.ListCount()) regions.SetListIndex(region);

        Empty(*wizard.cboReportInstallationComplexity);
        for (const char* complexity : {"Complex", "Average", "Simple", "Very Simple"})
            wizard.cboReportInstallationComplexity->AddItem(complexity);
        wizard.cboReportInstallationComplexity->SetListIndex(1);

        input.cboInsulationThicknessCalculationType->SetListIndex(0);
    } catch (const std::exception&) {
        platform::MsgBox("An error has occured loading the dropdowns.");
    }
}

// The item value of a size is its ID. A size chosen at position 0 is kept
// like any other; only a list that was empty takes the default size.
void frmMain::LoadPipeSizes() {
    try {
        InsulationThicknessPage& input = *mInputPage;
        platform::ComboBox& list = *input.cboPipeSize;
        const bool wasEmpty = list.ListCount() == 0;
        const int old = wasEmpty ? 0 : list.ListIndex();
        Empty(list);

        CApplication& app = *mcApplication();
        const platform::ComboBox& geometries = *input.cboSurfaceGeometries;
        const int32_t geometry = geometries.ItemData(geometries.ListIndex());
        const bool pipe = geometry == 1 || geometry == 2;
        const int32_t type = input.cboSystemUnits->ListIndex() == 0 ? 1 : 2;
        auto listed = [type](const Collection<CInsulationThickness>& rows) {
            for (const auto& row : rows)
                if (row->InsulationType == type) return true;
            return false;
        };

        if (pipe) {
            for (const auto& size : *app.Pipes) {
                if (!listed(size->InsulationThicknesses)) continue;
                const int index = list.AddItem(NumberText(app.SI ? size->USMetric : size->USNPS));
                list.SetItemData(index, size->ID);
            }
        } else {
            for (const auto& size : *app.Tubes) {
                if (!listed(size->InsulationThicknesses)) continue;
                const int index = list.AddItem(app.SI ? FormatNumber(InchesToMillimeters(size->USNTS), "0.0")
                                                      : NumberText(size->USNTS));
                list.SetItemData(index, size->ID);
            }
        }
        input.lblPipeSize[0]->SetCaption(pipe ? "NPS Pipe Size:" : "NTS Tube Size:");

        if (list.ListCount() == 0) return;
        if (!wasEmpty && (app.SI || old >= 0)) {
            list.SetListIndex(old);
            return;
        }
        const CReportingUnit& unit = *app.ReportingUnits->Item(1);
        const std::string wanted = NumberText(app.SI ? unit.DefaultSizeSI : unit.DefaultSize);
        for (int j = 0; j < list.ListCount(); ++j) {
            if (list.List(j) == wanted) {
                list.SetListIndex(j);
                return;
            }
        }
    } catch (const std::exception&) {}  // no size to select: the list keeps what it shows
}

}  // namespace lagwell
