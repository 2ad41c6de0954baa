/*
 * Prepares the shipped library, default job and pictures when a test is constructed, and sends
 * mouse events to widgets that must exist, reporting a null one as a test failure rather than
 * dereferencing it.
 */
#include "tests/ui/shell/ShellFixture.h"

#include <QMouseEvent>
#include <QTest>

namespace lagwell::test {

ShellTest::ShellTest() {
    CopyShippedLibrary();
    CopyShippedDefaultJob();
    CopyShippedPictures();
}

void ShellTest::Click(QWidget* widget) const {
    EXPECT_NE(widget, nullptr);
    if (widget) QTest::mouseClick(widget, Qt::LeftButton);
}

void ShellTest::MouseMove(QWidget* widget) const {
    EXPECT_NE(widget, nullptr);
    if (!widget) return;
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

}  // namespace lagwell::test
