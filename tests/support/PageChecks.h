#pragma once
// What the page tests ask of every control: its kind, its caption, and that
// a page's shown controls stand inside their container without covering
// each other.

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "platform/ComboBox.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

namespace lagwell::test {

enum class Kind { Label, Frame, Button, Option, Check, Text, List, Grid };

inline bool IsKind(QWidget* w, Kind kind) {
    switch (kind) {
    case Kind::Label:
        return dynamic_cast<platform::Label*>(w) != nullptr;
    case Kind::Frame:
        return dynamic_cast<platform::Frame*>(w) != nullptr;
    case Kind::Button:
        return dynamic_cast<platform::Button*>(w) != nullptr;
    case Kind::Option:
        return dynamic_cast<platform::OptionButton*>(w) != nullptr;
    case Kind::Check:
        return dynamic_cast<platform::CheckBox*>(w) != nullptr;
    case Kind::Text:
        return dynamic_cast<platform::TextBox*>(w) != nullptr;
    case Kind::List:
        return dynamic_cast<platform::ComboBox*>(w) != nullptr;
    case Kind::Grid:
        return dynamic_cast<platform::Grid*>(w) != nullptr;
    }
    return false;
}

inline std::string CaptionOf(QWidget* w) {
    if (auto* c = dynamic_cast<platform::Label*>(w)) return c->Caption();
    if (auto* c = dynamic_cast<platform::Frame*>(w)) return c->Caption();
    if (auto* c = dynamic_cast<platform::Button*>(w)) return c->Caption();
    if (auto* c = dynamic_cast<platform::OptionButton*>(w)) return c->Caption();
    if (auto* c = dynamic_cast<platform::CheckBox*>(w)) return c->Caption();
    return {};
}

// Whether w shows once its page does: a control nobody has shown yet reads
// as hidden to Qt until its window is shown.
inline bool Shown(const QWidget* w, const QWidget* page) { return w->isVisibleTo(page); }

// Checks the named, shown children of container, and inside their frames.
inline void ExpectTidy(QWidget* container) {
    QList<QWidget*> shown;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && Shown(child, container)) shown.append(child);
    for (int i = 0; i < shown.size(); ++i) {
        const QRect a = shown[i]->geometry();
        EXPECT_TRUE(container->rect().contains(a))
            << shown[i]->objectName().toStdString() << " leaves " << container->objectName().toStdString();
        for (int j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(a.intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " covers " << shown[j]->objectName().toStdString();
        if (auto* frame = dynamic_cast<platform::Frame*>(shown[i])) ExpectTidy(frame);
    }
}

}  // namespace lagwell::test
