// Control arrays, pictures, clicks and the controls' own Visible.

#include <QAbstractItemView>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/EngineError.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Controls.h"

using namespace lagwell;
using namespace lagwell::platform;

namespace {

// Runs the action and returns the number of the EngineError it throws, or 0 when it throws
// nothing. Other exceptions pass through and fail the test.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const EngineError& e) {
        return e.Number;
    }
    return 0;
}

}  // namespace

// Indexes may have gaps, and UBound gives the highest one in use, not the count. Each element's
// object name is the array name with the index in parentheses, which is how findChild finds it.
// Loading an index in use raises 360 and reading an absent one 340.
TEST(ControlArray, ElementsAreNamedByIndexAndComeAndGo) {
    QWidget page;
    ControlArray<PictureBox> picDropDown("picDropDown");
    picDropDown.Load(0, &page);
    picDropDown.Load(3, &page);
    EXPECT_EQ(page.findChild<PictureBox*>("picDropDown(3)"), picDropDown[3]);
    EXPECT_TRUE(picDropDown[3]->Visible());  // shows with the page, as a designed element does
    EXPECT_EQ(picDropDown.UBound(), 3);
    page.show();
    EXPECT_FALSE(picDropDown.Load(4, &page)->Visible());  // created while shown: waits to be made visible
    EXPECT_EQ(ErrorNumber([&] { picDropDown.Load(3, &page); }), 360);
    EXPECT_EQ(ErrorNumber([&] { picDropDown.Item(2); }), 340);

    // The widget has to be gone at once: no event loop runs before findChild looks for it, so a
    // deferred delete would still find it. Elements 0 and 4 keep their indexes.
    picDropDown.Unload(3);
    EXPECT_FALSE(picDropDown.Exists(3));
    EXPECT_EQ(page.findChild<PictureBox*>("picDropDown(3)"), nullptr);
    EXPECT_EQ(picDropDown.Count(), 2);
}

TEST(Pictures, MissingFileShowsNothingAndDoesNotThrow) {
    QTemporaryDir dir;
    const std::string good = dir.filePath("0on.gif").toStdString();
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    // Qt has no GIF writer, so the file holds PNG data under a .gif name. Loading it below works
    // only because the content, not the extension, decides the format.
    ASSERT_TRUE(image.save(QString::fromStdString(good), "PNG"));

    ImageBox imgCategory("imgCategoryButtons(0)");
    PictureBox picDropDown("picDropDown(0)");
    EXPECT_TRUE(imgCategory.LoadPicture(good));
    EXPECT_TRUE(picDropDown.LoadPicture(good));
    EXPECT_EQ(imgCategory.Picture().size(), QSize(12, 8));

    const std::string missing = dir.filePath("9off.gif").toStdString();
    // Loaded over a good picture on purpose: a failed load must clear the old image and not leave
    // it showing. The path still becomes the one asked for.
    EXPECT_FALSE(imgCategory.LoadPicture(missing));
    EXPECT_FALSE(picDropDown.LoadPicture(missing));
    EXPECT_TRUE(imgCategory.Picture().isNull());
    EXPECT_TRUE(picDropDown.Picture().isNull());
    EXPECT_EQ(imgCategory.PicturePath(), missing);
}

TEST(Controls, VisibleIsTheControlsOwnSetting) {
    QWidget page;
    auto* button = new Button("cmdShowReport", &page);
    EXPECT_TRUE(button->Visible());  // the page is not shown, the button still is "visible"
    // Hidden before the page is first shown, and showing the page must not bring it back.
    button->SetVisible(false);
    page.show();
    EXPECT_FALSE(button->Visible());
    // Qt's isEnabled turns false for children of a disabled parent; Enabled must report only what
    // was set on the button itself.
    page.setEnabled(false);
    EXPECT_TRUE(button->Enabled());
    button->SetEnabled(false);
    EXPECT_FALSE(button->Enabled());
}

// Through the window system, as a real click arrives: the control under the
// mouse runs its click, the container around it does not.
TEST(Controls, ClickReachesTheControlUnderTheMouseOnly) {
    QWidget window;
    window.resize(300, 200);
    auto* picLeft = new PictureBox("picLeft", &window);
    picLeft->setGeometry(0, 0, 300, 200);
    auto* image = new ImageBox("imgCategoryButtons(0)", picLeft);
    auto* label = new Label("Label4", picLeft);
    auto* button = new PictureBox("picDropDown(1)", picLeft);
    image->setGeometry(10, 10, 60, 30);
    label->setGeometry(10, 60, 60, 30);
    label->SetCaption("www");
    button->setGeometry(10, 110, 20, 20);
    std::vector<std::string> clicks;
    // OnClick belongs to the concrete classes and not to QWidget, hence the casts. The name is
    // captured by value because it ends with each pass of the loop.
    for (auto* control : std::vector<QWidget*>{picLeft, image, label, button}) {
        const std::string name = control->objectName().toStdString();
        auto record = [&clicks, name] { clicks.push_back(name); };
        if (auto* p = qobject_cast<PictureBox*>(control)) p->OnClick = record;
        if (auto* i = qobject_cast<ImageBox*>(control)) i->OnClick = record;
        if (auto* l = qobject_cast<Label*>(control)) l->OnClick = record;
    }
    window.show();
    // The clicks below go to the native window, which must be on screen before it can receive
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QWidget* target : std::vector<QWidget*>{image, label, button, picLeft}) {
        // The container is clicked at a point clear of its children, which end at x 70 and y 130.
        // The others are clicked at their centre, converted to window coordinates.
        const QPoint at = target == picLeft ? QPoint(200, 150) : target->mapTo(&window, target->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    }
    // The exact list also rules out extra clicks: if one on the image were passed up, picLeft
    // would appear right after it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"imgCategoryButtons(0)", "Label4", "picDropDown(1)", "picLeft"}));
}

TEST(ComboBoxList, OpensAsWideAsItsLongestEntry) {
    QWidget window;
    // Declared after its parent window, so it is destroyed first and detaches itself; in the other
    // order the window would delete a stack object.
    lagwell::platform::ComboBox box("cboNarrow", &window);
    // Much narrower than the entry, so a list that merely took the width of the box would fail
    // both checks.
    box.resize(60, 24);
    box.AddItem("Horizontal Rectangular Duct");
    window.show();
    box.showPopup();
    EXPECT_GE(box.view()->width(), box.view()->sizeHintForColumn(0));
    EXPECT_GT(box.view()->width(), box.width());
    box.hidePopup();
}
