/*
 * Tests how a script view handles focus, notifications and a missing pane, using a view whose
 * visibility and focus are plain flags. Focus and the pane switch end in the TakeFocus override,
 * which sets the display's flag, and a recorder collects the activations posted on the way.
 * Notifications reach a view only after RegisterObservers, so tests that post call it first.
 */
#include "views/wrappers/QSScriptView.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/text/QSSPText.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "support/views/PaneActivationRecorder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qs::test;
using namespace QSNotificationNames;

namespace {

// A script pane's view without a platform: its focus is the display's flag, and the window may
// refuse to give it.
class FakeScriptView : public QSScriptView {
public:
    // Both pointers may be null, which stands for a view without a pane; the focus methods below
    // check for that.
    FakeScriptView(FakeTextDisplay* display, QSSPText* text) : mDisplay(display), mText(text) {}

    QSTextDisplay* GetTextDisplay() const override { return mDisplay; }
    QSMultiPageText* GetMultiPageText() const override { return mText; }
    bool IsVisible() const override { return mVisible; }
    bool IsFocused() const override { return mDisplay != nullptr && mDisplay->mFocused; }
    void Redraw() override {}

    FakeTextDisplay* mDisplay;
    QSSPText* mText;
    bool mVisible = true;
    bool mWindowAcceptsFocus = true;

protected:
    // The step where Focus asks the window. A refusal leaves the display's flag alone and comes
    // back to the caller as false.
    bool TakeFocus() override {
        if (!mWindowAcceptsFocus || mDisplay == nullptr)
            return false;
        mDisplay->mFocused = true;
        return true;
    }
};


class QSScriptViewTest : public ScriptTextTest {
protected:
    // The pane as notifications name it: its QSSubject base, reached through QSDisplayPane. Posts
    // and expectations both use this pointer, so they compare equal.
    QSSubject* PaneSubject() { return static_cast<QSDisplayPane*>(&mDisplay); }
    void Post(const char* name, QSSubject* subject) {
        QSNotificationCenter::The().PostNotification(name, subject);
    }

    // Declared ahead of the display, so it is set up before the display and destroyed after it.
    ScopedPaneTimers mTimers;
    FakeTextDisplay mDisplay{mText};
    PaneActivationRecorder mActivations;
};

} // namespace

TEST_F(QSScriptViewTest, FocusPostsPaneActivatedOnlyWhenTheFocusMoves) {
    FakeScriptView view(&mDisplay, mText);

    // The pane already has the focus: Focus succeeds but must post nothing, or observers would see
    // an activation that did not happen.
    mDisplay.mFocused = true;
    EXPECT_TRUE(view.Focus());
    EXPECT_TRUE(mActivations.mSubjects.empty());

    mDisplay.mFocused = false;
    EXPECT_TRUE(view.Focus());
    EXPECT_TRUE(view.IsFocused());
    EXPECT_EQ(mActivations.mSubjects, std::vector<QSSubject*>{PaneSubject()});

    mDisplay.mFocused = false;
    // A refused focus counts as no move, so the number of activations stays at the one from the
    // step before.
    view.mWindowAcceptsFocus = false;
    EXPECT_FALSE(view.Focus());
    EXPECT_EQ(mActivations.mSubjects.size(), 1u);
}

TEST_F(QSScriptViewTest, SwitchDocumentPaneFocusesAVisibleViewOnly) {
    FakeScriptView view(&mDisplay, mText);
    view.RegisterObservers();

    // The hidden view gets the same post as the visible one; only the flag differs, so the single
    // activation counted at the end comes from the second post.
    view.mVisible = false;
    Post(kSwitchDocumentPane, PaneSubject());
    EXPECT_FALSE(mDisplay.mFocused);

    view.mVisible = true;
    Post(kSwitchDocumentPane, PaneSubject());
    EXPECT_TRUE(mDisplay.mFocused);
    EXPECT_EQ(mActivations.mSubjects.size(), 1u);
}

TEST_F(QSScriptViewTest, AnUndoSeenWithoutTheFocusTakesTheTextsSelectionOver) {
    struct Case {
        const char* name;
        bool visible;
        bool focused;
        bool takesSelection;
    } const cases[] = {
        {"visible, without the focus", true, false, true},
        {"visible, focused", true, true, false},
        {"hidden", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextDisplay display(mText);
        FakeScriptView view(&display, mText);
        view.RegisterObservers();
        view.mVisible = c.visible;
        display.mFocused = c.focused;
        // The display's caret and the text's selection are set to different places, so the range
        // read at the end shows which one won: paragraph 4 if the view took the text's selection
        // over, the caret at paragraph 1 if it kept its own.
        display.SetSelection(QSRangeSpec(mStarts[1]), false);
        mText->Selection().SetSelection(QSRangeSpec(mStarts[4], mStarts[5]), false);

        Post(kUndoOccurred, mText->AsSubject());

        const QSResolvedRange expected = c.takesSelection ? QSResolvedRange{mStarts[4], mStarts[5]}
                                                          : QSResolvedRange{mStarts[1], mStarts[1]};
        EXPECT_EQ(display.GetSelectionRange(), expected);
    }
}

TEST_F(QSScriptViewTest, AViewWithoutAPaneAnswersTheNeutralValues) {
    FakeScriptView view(nullptr, nullptr);
    view.RegisterObservers();
    // Setting a mode without a pane is dropped: the query after it answers 0, not the 2 passed in.
    view.SetDisplayMode(2);
    EXPECT_EQ(view.GetDisplayMode(), 0);
    EXPECT_EQ(view.GetDisplayPane(), nullptr);
    EXPECT_EQ(view.GetScriptText(), nullptr);
    EXPECT_FALSE(view.Focus());
    EXPECT_EQ(view.GetPanelType(), QSPanelType::kScript);
    EXPECT_FALSE(view.IsRichTextView());
}
