#include "enginetext/typing/QSRozavMouseListener.h"

#include "core/events/QSMouseEvent.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;
using Point = QSGenericPoint<int>;
namespace range = qs::textinterface::range;

namespace {

// Paragraphs "one two" [0, 8), "three four" [8, 19) and "five" [19, 23), each on one line of
// 12 units; a character is 6 units wide.
class QSRozavMouseListenerTest : public EngineTextTest {
protected:
    void SetUp() override {
        mText->InsertText("one two\rthree four\rfive", range::DOCUMENT, false, false);
        // In a view, so that a drag inside it does not scroll.
        mText->SetPaintSurface(ViewSurface({0, 0, 612, 400}), false);
    }

    // The middle of the character's left half, so that the boundary before it is nearest.
    static Point At(int column, int line) { return {column * 6 + 1, line * 12 + 6}; }

    static QSMouseEvent Event(Point point, int clicks, bool shift = false) {
        return QSMouseEvent(false, false, shift, 0, clicks, point, 0);
    }

    ScopedFixedWidthLayout mLayout;
    std::shared_ptr<QSRozavText> mText = NewText();
};

} // namespace

TEST_F(QSRozavMouseListenerTest, ClickSelectPutsTheCaretUnderThePoint) {
    mText->GetInput().ClickSelect(At(2, 1));
    EXPECT_EQ(mText->GetSelection(), Range(10, 10));
    mText->GetInput().ClickSelect(At(0, 2));
    EXPECT_EQ(mText->GetSelection(), Range(19, 19));
}

TEST_F(QSRozavMouseListenerTest, PressDragAndReleaseSelectByTheUnitOfTheClickCount) {
    struct Case {
        const char* name;
        Point press;
        int clicks;
        Point release;
        Range selected;
    };
    const Case cases[] = {
        {"a drag selects characters", At(1, 0), 1, At(2, 1), {1, 10}},
        {"a drag backward selects the same way", At(2, 1), 1, At(1, 0), {1, 10}},
        {"a click leaves a caret", At(4, 1), 1, At(4, 1), {12, 12}},
        {"a double click selects the word", At(7, 1), 2, At(7, 1), {14, 18}},
        {"three clicks select the paragraph", At(7, 1), 3, At(7, 1), {8, 19}},
    };
    QSRozavMouseListener listener(mText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(listener.MouseDown(Event(c.press, c.clicks)));
        // Drag events carry no click count: the press's unit holds.
        listener.MouseDragged(Event(c.release, 0));
        listener.MouseUp(Event(c.release, 0));
        EXPECT_EQ(mText->GetSelection().start, c.selected.start);
        EXPECT_EQ(mText->GetSelection().end, c.selected.end);
    }
}

TEST_F(QSRozavMouseListenerTest, AShiftClickExtendsTheSelection) {
    QSRozavMouseListener listener(mText);
    mText->Selection().SetSelection(QSRangeSpec(2, 2), false);
    listener.MouseDown(Event(At(3, 1), 1, true));
    listener.MouseUp(Event(At(3, 1), 0, true));
    EXPECT_EQ(mText->GetSelection().start, 2);
    EXPECT_EQ(mText->GetSelection().end, 11);
}

TEST_F(QSRozavMouseListenerTest, WhatAPressLeavesRunsOnceAtTheRelease) {
    QSRozavMouseListener listener(mText);
    std::vector<std::string> ran;
    const auto press = [&](int clicks, bool omitted) {
        listener.MouseDown(Event(At(1, 0), clicks));
        // As an embedded object's handler does while the press is tracked.
        mText->GetInput().SetMouseClickHandler(
            [&](const QSMouseEvent&) { ran.push_back("click"); });
        mText->GetInput().SetMouseDoubleClickHandler(
            [&](const QSMouseEvent&) { ran.push_back("double"); });
        if (omitted)
            mText->GetInput().SetOmittedSceneAction([&] { ran.push_back("omitted"); });
        listener.MouseUp(Event(At(1, 0), 0));
    };
    press(1, false);
    press(2, false);
    press(1, true);
    EXPECT_EQ(ran, (std::vector<std::string>{"click", "double", "omitted"}));
    // Nothing is left for a release without a press of its own.
    listener.MouseUp(Event(At(1, 0), 0));
    // A press drops what an earlier press left.
    mText->GetInput().SetMouseClickHandler([&](const QSMouseEvent&) { ran.push_back("stale"); });
    listener.MouseDown(Event(At(1, 0), 1));
    listener.MouseUp(Event(At(1, 0), 0));
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(QSRozavMouseListenerTest, TheListenerAnnouncesItselfAndWithdrawsAndOutlivesItsText) {
    {
        QSRozavMouseListener listener(mText);
        EXPECT_EQ(mText->GetInput().GetMouseListener(), &listener);
        EXPECT_EQ(listener.GetText(), mText);
    }
    EXPECT_EQ(mText->GetInput().GetMouseListener(), nullptr);
    // Handlers given to a text without a listener are dropped.
    mText->GetInput().SetMouseClickHandler([](const QSMouseEvent&) { FAIL(); });

    QSRozavMouseListener first(mText);
    { QSRozavMouseListener second(mText); }
    // The second had replaced the first: it leaves the text without a listener.
    EXPECT_EQ(mText->GetInput().GetMouseListener(), nullptr);

    auto orphan = std::make_unique<QSRozavMouseListener>(mText);
    mText.reset();
    EXPECT_FALSE(orphan->MouseDown(Event(At(1, 0), 1)));
    orphan->MouseDragged(Event(At(2, 0), 0));
    orphan->MouseUp(Event(At(2, 0), 0));
}
