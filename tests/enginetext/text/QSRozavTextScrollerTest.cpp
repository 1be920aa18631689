#include "enginetext/text/QSRozavTextScroller.h"

#include "EngineTextFixture.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
namespace names = QSNotificationNames;

using QSRozavTextScrollerTest = EngineTextTest;

TEST_F(QSRozavTextScrollerTest, TheSwitchesLeaveTheEnginesAttributesAlone) {
    const std::shared_ptr<QSRozavText> text = NewText();
    const uint64_t attributes = PgEngineGetAttributes(text->GetRozavRef());
    EXPECT_TRUE(text->IsScrollEnabled());
    EXPECT_TRUE(text->IsAutoScrollEnabled());
    text->SetScrollEnabled(false);
    text->SetAutoScrollEnabled(false);
    EXPECT_FALSE(text->IsScrollEnabled());
    EXPECT_FALSE(text->IsAutoScrollEnabled());
    EXPECT_EQ(PgEngineGetAttributes(text->GetRozavRef()), attributes);
}

TEST_F(QSRozavTextScrollerTest, WithoutAutomaticScrollingTheCaretNeverScrolls) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("a\rb\rc", qs::textinterface::range::DOCUMENT, false, false);
    text->SetAutoScrollEnabled(false);
    NotificationRecorder recorder({names::kScrollPositionChanged});
    text->ScrollCaretIntoView();
    EXPECT_TRUE(recorder.mSeen.empty());
}

TEST_F(QSRozavTextScrollerTest, ScrollingByUnitsTellsOnceAndMovesTheSurfaceOrigin) {
    const std::shared_ptr<QSRozavText> text = NewText();
    NotificationRecorder recorder({names::kScrollPositionChanged});
    text->ScrollByUnits(7, 2);
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    EXPECT_EQ(text->GetPaintSurface().GetScrollPosition(), text->GetScrollPosition());
    recorder.mSeen.clear();
    text->SetScrollPosition(text->GetScrollPosition());
    EXPECT_TRUE(recorder.mSeen.empty());
}

TEST_F(QSRozavTextScrollerTest, OnlyAnObservingScrollerListensToTheText) {
    const std::shared_ptr<QSRozavText> text = NewText();
    EXPECT_TRUE(text->GetScroller().IsObserving());
    QSRozavText quiet(nullptr, nullptr, nullptr, false);
    EXPECT_FALSE(quiet.GetScroller().IsObserving());
}
