/*
 * Drives navigators over a display of the fixture's script text and reads back where the selection
 * lands. Create answers null for a pane that is no text display; otherwise scene, page and range
 * moves end in a selection set on the display and the text under it. A text made apart from the
 * fixture's script is left as it was.
 */
#include "views/panes/QSPaneNavigator.h"

#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

class QSPaneNavigatorTest : public ScriptTextTest {
protected:
    // A fixture member, so that it exists before a test makes its first display and outlasts the
    // last one.
    ScopedPaneTimers mTimers;
};

} // namespace

TEST_F(QSPaneNavigatorTest, OnlyTextDisplaysGetANavigator) {
    QSDisplayPane other;
    FakeTextDisplay display(mText);
    EXPECT_EQ(QSPaneNavigator::Create(nullptr), nullptr);
    EXPECT_EQ(QSPaneNavigator::Create(&other), nullptr);
    EXPECT_NE(QSPaneNavigator::Create(&display), nullptr);
}

TEST_F(QSPaneNavigatorTest, ScenesAndPagesPutTheCaretAtTheirStartOrAtTheTextsStart) {
    struct Case {
        const char* name;
        bool scene;
        int index;
        QSResolvedRange selection;
    };
    const Case cases[] = {
        {"second scene", true, 1, {mStarts[8], mStarts[8]}},
        {"no scene", true, -1, {0, 0}},
        {"past the last scene", true, 2, {0, 0}},
        {"negative page", false, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextDisplay display(mText);
        // Starts away from 0, so that a bad index is seen to move the caret to the text's start
        // instead of leaving the selection alone.
        display.SetSelection(QSRangeSpec(5, 9), false);
        const std::unique_ptr<QSPaneNavigator> navigator = QSPaneNavigator::Create(&display);
        if (c.scene)
            navigator->NavigateToScene(c.index);
        else
            navigator->NavigateToPage(c.index);
        EXPECT_EQ(display.GetSelectionRange(), c.selection);
        EXPECT_EQ(mText->GetSelection(), c.selection);
    }
}

TEST_F(QSPaneNavigatorTest, ARangeIsSelectedAndANavigatorOverAnotherTextDoesNothing) {
    FakeTextDisplay display(mText);
    QSPaneNavigator::Create(&display)->NavigateToRange({mStarts[1], mStarts[2]});
    EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(mStarts[1], mStarts[2]));

    const std::shared_ptr<QSRozavText> plain = NewText();
    FakeTextDisplay plainDisplay(plain.get());
    QSPaneNavigator::Create(&plainDisplay)->NavigateToScene(1);
    QSPaneNavigator::Create(&plainDisplay)->NavigateToRange({0, 0});
    EXPECT_EQ(plainDisplay.GetSelectionRange(), QSResolvedRange(0, 0));
    // The range above would read 0 to 0 even if the second call had worked; the empty record of
    // previous selections shows that no change was announced.
    EXPECT_EQ(plainDisplay.mPrevious.size(), 0u);
}

TEST_F(QSPaneNavigatorTest, ARangeInTextThatCanHideShowsTheHiddenTextFirst) {
    for (QSElement& element : mScript->GetElementList().GetElements())
        if (element.GetType() == QSElement::kAction)
            element.GetParagraphSpec().SetCanHide(true);
    mText->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
    FakeTextDisplay display(mText);
    const std::unique_ptr<QSPaneNavigator> navigator = QSPaneNavigator::Create(&display);
    // This range touches none of the action paragraphs made hideable above, so the setting stays;
    // the one at mStarts[1] turns the display of hidden text on for the whole text.
    navigator->NavigateToRange({mStarts[0], mStarts[0] + 2});
    EXPECT_FALSE(mText->Drawing().ShouldDisplayHiddenText());
    navigator->NavigateToRange({mStarts[1], mStarts[1] + 2});
    EXPECT_TRUE(mText->Drawing().ShouldDisplayHiddenText());
    EXPECT_EQ(display.GetSelectionRange(), QSResolvedRange(mStarts[1], mStarts[1] + 2));
}
