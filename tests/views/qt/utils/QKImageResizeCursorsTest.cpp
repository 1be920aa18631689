/*
 * Checks where the resize cursor of an embedded image goes and which images get one.
 * ResizeHandleRect works out the corner square from the image's rectangle and the scaling, in
 * thousandths. AddResizeCursorsToView adds such squares to the QKCursorRects it finds on the view,
 * so a test must create those rectangles before the call.
 */
#include "views/qt/utils/QKImageResizeCursors.h"

#include "enginetext/text/QSRozavText.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/utils/QKCursorRects.h"
#include "views/qt/utils/QKResizeCursors.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace range = qs::textinterface::range;

namespace {

using Rect = QSGenericRect<int>;

TEST(QKImageResizeCursorsTest, TheHandleIsTheScaledCornerSquareOfTheUnscaledImage) {
    // The 150 % row shows the steps: 31 / 1.5 rounds to 21 and 30 / 1.5 is 20, so the corner is at
    // 41. Less the 5-unit handle that is 36, and 36 x 1.5 = 54. The side, 5 x 1.5 = 7.5, comes out
    // as 7.
    struct Case {
        const char* name;
        Rect engineRect;
        int scaling;
        Rect handle;
    } const cases[] = {
        {"at 200 %", {100, 100, 50, 40}, 2000, {140, 130, 10, 10}},
        {"at 100 %", {100, 100, 50, 40}, 1000, {145, 135, 5, 5}},
        {"at 150 %, rounded to whole units first", {31, 31, 30, 30}, 1500, {54, 54, 7, 7}},
        {"a scaling of zero is taken as 100 %", {0, 0, 20, 20}, 0, {15, 15, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QKRozavUtils::ResizeHandleRect(c.engineRect, c.scaling), c.handle);
    }
}

class QKAddResizeCursorsTest : public ::testing::Test {
protected:
    QKAddResizeCursorsTest() {
        // No window lays this text out, so its page and visible areas are set by hand.
        mText.Drawing().SetPageAreaBounds({0, 0, 600, 400});
        mText.Pages().SetVisibleArea({0, 0, 600, 400});
        mText.InsertText("ab cd", range::DOCUMENT, false, false);
    }
    void Insert(int kind, int offset) {
        QSEmbeddedRef object(kind);
        object.SetSize({30, 20});
        mText.Embedded().InsertEmbeddedRefAt(object, QSPositionSpec(offset), false);
    }
    int CursorCount() {
        // The rebuild callback is empty, so the entries counted are just those the call below
        // adds. The rectangles end with this method, and each count starts from none.
        QKCursorRects rects(&mView, [this](QKCursorRects&) {});
        QKRozavUtils::AddResizeCursorsToView(&mView, mText);
        return static_cast<int>(rects.GetEntries().size());
    }

    QWidget mView;
    QSRozavText mText{nullptr, nullptr, nullptr, true};
};

TEST_F(QKAddResizeCursorsTest, OnlyImagesThatTheSelectionDoesNotCoverWholeGetACursor) {
    // The image takes up two offsets, 1 and 2, as the selections below show. The later insertions
    // count what was put in before them, so their order matters.
    Insert(QSEmbeddedRef::kEmbeddedData, 1);
    Insert(QSEmbeddedRef::kDualDialogue, 5);
    Insert(QSEmbeddedRef::kOmittedScene, 7);
    struct Case {
        const char* name;
        QSGenericRange<int> selection;
        int cursors;
    } const cases[] = {
        {"a caret away from the image", {0, 0, false}, 1},
        {"the image selected whole", {1, 3, false}, 0},
        {"a selection over it and beyond", {0, 4, false}, 0},
        {"only its first half selected", {0, 2, false}, 1},
    };
    // The range {0, 2} ends between the image's two offsets, so the image is not wholly covered
    // and keeps its cursor.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mText.Selection().SetSelection(QSRangeSpec(c.selection.start, c.selection.end), false);
        EXPECT_EQ(CursorCount(), c.cursors);
    }
}

TEST_F(QKAddResizeCursorsTest, TheCursorIsTheNorthEastResizeCursorOverTheImageCorner) {
    Insert(QSEmbeddedRef::kEmbeddedData, 0);
    // At 200 % the 5-unit handle becomes the 10 by 10 rectangle expected below.
    mText.SetScaling(2000);
    QKCursorRects rects(&mView, [](QKCursorRects&) {});
    QKRozavUtils::AddResizeCursorsToView(&mView, mText);
    ASSERT_EQ(rects.GetEntries().size(), 1U);
    const QKCursorRects::Entry& entry = rects.GetEntries().front();
    EXPECT_EQ(entry.mRect.size(), QSize(10, 10));
    // Copies of one pixmap share a cache key, so equal keys mean the same cursor image without
    // comparing pixels.
    EXPECT_EQ(entry.mCursor.pixmap().cacheKey(),
              QKCoreUtils::NorthEastCursor().pixmap().cacheKey());
}

TEST_F(QKAddResizeCursorsTest, AViewWithoutCursorRectanglesIsLeftAlone) {
    Insert(QSEmbeddedRef::kEmbeddedData, 0);
    QKRozavUtils::AddResizeCursorsToView(&mView, mText);
    // The call doesn't create rectangles for a view that has none.
    EXPECT_EQ(QKCursorRects::Of(&mView), nullptr);
}

} // namespace
