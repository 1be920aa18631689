// The revisions example's dual dialogue on screen: its revised column text shows in its set's
// colour with the set's mark in the margin beside exactly its lines, an edit above it draws
// again what a whole redraw draws, and hovering a tracked change in a column shows the popover
// for that change, pointing at the change itself.
#include "revisions/qt/QKTrackChangesPopoverController.h"

#include "revisions/qt/QKTrackChangesPopoverViewController.h"
#include "script/revisions/QSRevisionMgr.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/qt/QKStyleBridge.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKRozavTextPP.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const QColor kRed(255, 0, 0);
// Tomas's colour in the example, in which his insertion in the right column draws.
const QColor kTomas = QColor::fromRgba64(0, 0x8888, 0xCCCC, 0xFFFF);

// Each component within 60; the set's red also in a thin glyph's softened edge.
bool Near(const QColor& a, const QColor& b) {
    if (b == kRed)
        return a.red() > 200 && a.green() < 130 && a.blue() < 130;
    return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 &&
           std::abs(a.blue() - b.blue()) < 60;
}

// The bounding box of the pixels of the colour inside the area; empty when there are none.
QRect PixelsOf(const QImage& image, const QRect& area, const QColor& color) {
    QRect found;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (Near(image.pixelColor(x, y), color))
                found |= QRect(x, y, 1, 1);
    return found;
}

class QKDualDialogueRevisionsViewTest : public SampleScriptView {
protected:
    QKDualDialogueRevisionsViewTest()
        : SampleScriptView(new QKScriptRozavTextView, "examples/revisions.qsx") {}

    void SetUp() override {
        // The Pink set in pure red, so that its text and marks are told by their colour.
        QSRevisionMgr& revisions = Text().GetTextData().GetRevisionMgr();
        ASSERT_EQ(revisions.GetRevisions()->size(), 2u);
        (*revisions.GetRevisions())[1].SetTextColor(QSColor(65535, 0, 0));
        ShowAndBind();
        Text().SetNormalView();
        mView->setFocus();
        mView->display();
        for (int start = 0; start < Text().GetTextLength();
             start = Text().GetParagraphRange(start).end)
            if (Text().Embedded().GetEmbedRecordAt(start)) {
                mAt = start;
                break;
            }
        ASSERT_GE(mAt, 0) << "the example holds a dual dialogue";
    }

    // The dual dialogue's line in the view.
    QRect ObjectRect() {
        const QSGenericRect<int> rect =
            Text().Geometry().GetTextRect(QSRangeSpec(mAt, mAt + 3), true, true);
        return {rect.x, rect.y, rect.width, rect.height};
    }

    // The margin's band beside the dual dialogue where its marks stand: from the page's left
    // plus the mark location, as the view scales it, a little either side.
    QRect MarginBand() {
        const QSGenericRect<int> line = Text().GetCharRect(false, false, QSPositionSpec(mAt));
        const int indent = Text().GetParagraphSpec(QSRangeSpec(mAt, mAt)).GetLeftIndent();
        const double scale = Text().GetEffectiveScaling() / 1000.0;
        const double left = line.x - indent +
                            Text().GetTextData().GetRevisionMgr().GetMarkLocation() -
                            Text().GetScroller().GetScrollPosition().x;
        const QRect object = ObjectRect();
        return {static_cast<int>(std::lround(left * scale)) - 2, object.y(),
                static_cast<int>(10 * scale), object.height()};
    }

    void MoveMouse(const QPoint& point) {
        QMouseEvent move(QEvent::MouseMove, point, mView->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mView, &move);
    }

    int mAt = -1;
};

TEST_F(QKDualDialogueRevisionsViewTest, RevisedColumnTextShowsRedWithAMarkBesideExactlyItsLines) {
    const QImage image = mView->grab().toImage();
    const QRect object = ObjectRect();
    // MARA's "Come down before the wind takes you." wraps in her column.
    const QRect revised = PixelsOf(image, object, kRed);
    ASSERT_FALSE(revised.isEmpty()) << "revised text in the left column, in its set's colour";
    EXPECT_LT(revised.right(), object.center().x());
    const QRect margin = MarginBand();
    const QRect marks = PixelsOf(image, margin, kRed);
    ASSERT_FALSE(marks.isEmpty()) << "a mark beside the column's revised lines";
    EXPECT_GE(marks.top(), revised.top() - 3);
    EXPECT_LE(marks.bottom(), revised.bottom() + 3);
    // The cue's line above holds no revised text: no mark beside it.
    EXPECT_TRUE(PixelsOf(image, QRect(margin.x(), object.top(), margin.width(),
                                      revised.top() - 3 - object.top()),
                         kRed)
                    .isEmpty());
}

TEST_F(QKDualDialogueRevisionsViewTest, AnEditAboveTheDualDialogueShowsWhatAWholeRedrawDraws) {
    // The action before it, revised too; the second edit wraps it, which moves the dual
    // dialogue down a line.
    const int action = Text().GetParagraphRange(mAt - 1).start;
    for (const char* typed : {"xy", " and further out over the rocks"}) {
        SCOPED_TRACE(typed);
        const int end = Text().GetParagraphRange(action).end - 1;
        Text().Selection().SetSelection(QSRangeSpec(end, end), false);
        mView->displayPane()->SyncSelectionFromText();
        mView->display();
        QTest::keyClicks(mView, typed);
        mAt += static_cast<int>(std::strlen(typed));
        Text().SetActive(false);
        const QImage partial = mView->grab().toImage();
        mView->display();
        const QImage whole = mView->grab().toImage();
        Text().SetActive(true);
        ASSERT_EQ(partial.size(), whole.size());
        EXPECT_TRUE(partial == whole);
        EXPECT_FALSE(PixelsOf(whole, MarginBand(), kRed).isEmpty());
    }
}

TEST_F(QKDualDialogueRevisionsViewTest, HoveringAChangeInAColumnShowsItAndPointsAtIt) {
    ASSERT_TRUE(Text().Tracking().IsTrackingChanges());
    auto* controller =
        static_cast<QKTrackChangesPopoverController*>(mView->trackChangesPopoverController());
    ASSERT_NE(controller, nullptr);
    const QRect object = ObjectRect();
    // Tomas's "old " in the right column; the dual dialogue is tracked only in part.
    const QRect change = PixelsOf(mView->grab().toImage(), object, kTomas);
    ASSERT_FALSE(change.isEmpty());
    EXPECT_GT(change.left(), object.center().x());
    MoveMouse(change.center());
    QTRY_VERIFY(controller->IsPopoverShown());
    EXPECT_EQ(controller->GetTrackedRange(), QSGenericRange<int>(mAt, mAt + 2));
    EXPECT_TRUE(controller->GetInnerTrackedRange().IsValid());
    QKTrackChangesPopoverViewController* popover = controller->viewController();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->changesField()->text(), "<b>Added:</b> old ");
    EXPECT_EQ(popover->writerField()->text(), "Tomas Reyes");
    // It points at the change: a rectangle around the word, far narrower than the object's.
    const QSGenericRect<int>& pointed = popover->rect();
    const QRect drawn(pointed.x, pointed.y, pointed.width, pointed.height);
    EXPECT_TRUE(drawn.contains(change.center()));
    EXPECT_LT(drawn.width(), object.width() / 4);
    EXPECT_LT(drawn.height(), object.height() / 2);

    // Unchanged text beside it in the same column shows nothing.
    MoveMouse(change.center() + QPoint(0, 300));
    EXPECT_FALSE(controller->IsPopoverShown());
    MoveMouse(QPoint(change.right() + 40, change.center().y()));
    EXPECT_FALSE(controller->isPopupTimerRunning());
    EXPECT_FALSE(controller->IsPopoverShown());
}

} // namespace

