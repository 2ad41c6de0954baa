#pragma once
// The Add, Edit, Delete and Activate buttons of the four library pages. Each
// operation is written once over the four kinds; after every change the page's
// grid follows its collection and the window's lists are refilled.

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "ui/library/LibraryEditing.h"

namespace lagwell {

class CApplication;
class InsulationMaterialPage;
class FuelTypesPage;
class JacketMaterialsPage;
class BaseMetalsPage;
class LibraryGridPage;

struct LibraryEditorContext {
    std::function<CApplication&()> Application;
    // Refills every library list of the window under the loading flag.
    std::function<void()> RefillLists;
    // Shows a dialog modally.
    std::function<void(QDialog&)> ShowModal;
    // The window the dialogs belong to.
    QWidget* DialogParent = nullptr;
    // After an Edit was applied to the entry of the ID (fuels excluded).
    std::function<void(library::LibraryKind, int32_t id)> EntryEdited;
};

class LibraryEditor {
public:
    // Wires the pages' buttons to the handlers below.
    LibraryEditor(InsulationMaterialPage& insulation, FuelTypesPage& fuels, JacketMaterialsPage& jackets,
                  BaseMetalsPage& metals, LibraryEditorContext context);

    void cmdAddMaterial_Click();
    void cmdEdit_Click();
    void cmdDeleteMaterial_Click();
    void cmdActivateMaterial_Click();
    void cmdAddFuel_Click();
    void cmdEditFuel_Click();
    void cmdDeleteFuel_Click();
    void cmdActivateFuel_Click();
    void cmdAddJacket_Click();
    void cmdEditJacket_Click();
    void cmdDeleteJacket_Click();
    void cmdActivateJacket_Click();
    void cmdAddBaseMetal_Click();
    void cmdEditBaseMetal_Click();
    void cmdDeleteBaseMetal_Click();
    void cmdActivateBaseMetal_Click();

    template <class T>
    struct Kind;

private:
    template <class T>
    void Add();
    template <class T>
    void Edit();
    template <class T>
    void Delete();
    template <class T>
    void Activate();

    InsulationMaterialPage& mInsulationPage;
    FuelTypesPage& mFuelPage;
    JacketMaterialsPage& mJacketPage;
    BaseMetalsPage& mBaseMetalPage;
    LibraryEditorContext mContext;
};

}  // namespace lagwell
