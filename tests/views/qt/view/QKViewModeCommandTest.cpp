// The view mode a sender stands for: a segment by its place, a menu item by its tag, anything
// else none.
#include "views/qt/view/QKViewModeCommand.h"

#include "core/commands/QSCommandNumbers.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QToolButton>

namespace {

TEST(QKViewModeCommandTest, SegmentsByPlaceMenuItemsByTag) {
    // The row owns the buttons, as a button group does not; declared first, it outlives the group.
    QWidget row;
    QButtonGroup control;
    for (int n = 0; n < 4; ++n) {
        auto* segment = new QToolButton(&row);
        segment->setCheckable(true);
        control.addButton(segment);
    }
    EXPECT_EQ(QKViewModeCommandForSender(&control), 0) << "no segment selected";
    // By place: the first three segments have a mode, and the fourth has none and answers 0.
    const int32_t expected[] = {kQSNormalViewCommand, kQSPageViewCommand, kQSSpeedViewCommand, 0};
    for (int segment = 0; segment < 4; ++segment) {
        SCOPED_TRACE(segment);
        // A button group is exclusive unless told otherwise, so checking this segment unchecks the
        // one before and a single segment is selected at each step.
        control.buttons()[segment]->setChecked(true);
        EXPECT_EQ(QKViewModeCommandForSender(&control), expected[segment]);
    }

    QAction item;
    // The tag holds the command number itself, so it comes back unchanged.
    item.setProperty(QKNSWindow::kTagProperty, kQSPageViewCommand);
    EXPECT_EQ(QKViewModeCommandForSender(&item), kQSPageViewCommand);
    QObject other;
    EXPECT_EQ(QKViewModeCommandForSender(&other), 0);
    EXPECT_EQ(QKViewModeCommandForSender(nullptr), 0);
}

} // namespace
