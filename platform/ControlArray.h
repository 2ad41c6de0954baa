#pragma once
// Control arrays by index: element i of the array "name" is a control named
// "name(i)". Elements may be created and removed while the window runs;
// addressing an element that does not exist throws 340.

#include <QPointer>
#include <QWidget>

#include <map>
#include <string>

#include "platform/PlatformError.h"

namespace lagwell::platform {

template <class T>
class ControlArray {
public:
    explicit ControlArray(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    static std::string ElementName(const std::string& name, int index) {
        return name + "(" + std::to_string(index) + ")";
    }

    // Creates element index as a child of parent; throws 360 when it exists.
    // Like any child, it shows with its parent; created while the parent is
    // already shown, it waits to be made visible.
    T* Load(int index, QWidget* parent) {
        if (Exists(index)) Raise(errAlreadyLoaded);
        T* control = new T(ElementName(mName, index), parent);
        mItems[index] = control;
        return control;
    }

    // Removes the element at once (findChild no longer sees it); the widget
    // itself is deleted once its own events are done.
    void Unload(int index) {
        T* control = Item(index);
        mItems.erase(index);
        control->hide();
        control->setParent(nullptr);
        control->deleteLater();
    }

    bool Exists(int index) const {
        auto it = mItems.find(index);
        return it != mItems.end() && !it->second.isNull();
    }

    T* Item(int index) const {
        auto it = mItems.find(index);
        if (it == mItems.end() || it->second.isNull()) Raise(errNoSuchElement);
        return it->second.data();
    }
    T* operator[](int index) const { return Item(index); }

    int Count() const { return static_cast<int>(mItems.size()); }
    int LBound() const { return mItems.empty() ? 0 : mItems.begin()->first; }
    int UBound() const { return mItems.empty() ? -1 : mItems.rbegin()->first; }

    // Elements in ascending index order, as (index, control) pairs.
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    std::string mName;
    std::map<int, QPointer<T>> mItems;
};

}  // namespace lagwell::platform
