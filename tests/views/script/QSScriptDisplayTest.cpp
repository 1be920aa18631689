#include "views/script/QSScriptDisplay.h"

#include "support/core/EventRecorder.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "core/notify/QSNotificationNames.h"
#include "script/text/QSSPText.h"
#include "views/script/QSScriptPaneCommandFactory.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;

// The command numbers written out in these tests are stored in documents and menus and sent to
// collaborators: they must not change.
namespace {

// The script's own text, as the script holds it; null for none.
std::shared_ptr<QSSPText> Shared(QSSPText* text) {
    return text ? std::static_pointer_cast<QSSPText>(text->shared_from_this()) : nullptr;
}

// A script pane without a view: the text display joined with the script display.
class FakeScriptDisplay : public FakeTextDisplay, public QSScriptDisplay {
public:
    explicit FakeScriptDisplay(QSSPText* text) : FakeTextDisplay(text), mScriptText(text) {
        InstallScriptFactories(*this, Shared(text));
    }

    QSSPText* GetSPText() override { return mScriptText; }
    QSResolvedRange GetSelectionRange() override { return QSTextDisplay::GetSelectionRange(); }
    void SetDisplayMode(int mode) override { QSScriptDisplay::SetDisplayMode(mode); }
    int GetDisplayMode() override { return QSScriptDisplay::GetDisplayMode(); }

    QSSPText* mScriptText;
};

class QSScriptDisplayTest : public ScriptTextTest {
protected:
    // The state the command leaves in a menu item of its id.
    FakeCommandUIObject Updated(QSTextDisplay& display, int32_t id) {
        auto item = std::make_shared<FakeCommandUIObject>(id);
        QSCommandUIObject element(item);
        mUpdated = display.UpdateCommand(element);
        return *item;
    }

    ScopedPaneTimers mTimers;
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    bool mUpdated = false;
};

} // namespace

TEST_F(QSScriptDisplayTest, ASelectionEndingAfterAReturnLeavesTheNextSceneOut) {
    FakeScriptDisplay display(mText);
    // The whole first scene with its last return, ending where the second scene starts.
    display.SetSelection(QSRangeSpec(mStarts[1], mStarts[8]), false);
    ASSERT_EQ(display.GetSelectedScenes().size(), 1u);
    EXPECT_EQ(display.GetSelectedScenes()[0].GetRange().start, 0);

    display.SetSelection(QSRangeSpec(mStarts[1], mStarts[8] + 1), false);
    EXPECT_EQ(display.GetSelectedScenes().size(), 2u);

    // Anchored at its end, just after the return: the scene before counts.
    mText->Selection().SetSelection(QSRangeSpec(mStarts[8]), false);
    mText->Selection().SetSelection(QSRangeSpec(mStarts[7], mStarts[8]), false);
    display.SyncSelectionFromText();
    EXPECT_EQ(display.GetCurrentScene().GetRange().start, 0);
    display.SetSelection(QSRangeSpec(mStarts[8]), false);
    EXPECT_EQ(display.GetCurrentScene().GetRange().start, mStarts[8]);
    EXPECT_EQ(display.GetScript(), mScript.get());
}

TEST_F(QSScriptDisplayTest, ModesReachTheTextOnceAppliedAndOthersMeanNormalView) {
    struct Case {
        int mode;
        int shown;
    };
    const Case cases[] = {{0, 0}, {2, 2}, {1, 1}, {6, 2}, {-3, 2}, {0, 0}};
    FakeScriptDisplay display(mText);
    EXPECT_FALSE(display.IsDisplayModeApplied());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        display.SetDisplayMode(c.mode);
        EXPECT_EQ(display.GetDisplayMode(), c.shown);
        EXPECT_TRUE(display.IsDisplayModeApplied());
    }
}

TEST_F(QSScriptDisplayTest, WithoutAScriptTextTheModeQueriesAnswerNeutrally) {
    FakeScriptDisplay display(nullptr);
    display.SetDisplayMode(0);
    EXPECT_FALSE(display.IsDisplayModeApplied());
    EXPECT_EQ(display.GetDisplayMode(), 1);
    EXPECT_EQ(display.GetScript(), nullptr);
    EXPECT_TRUE(display.GetSelectedScenes().empty());
    EXPECT_FALSE(display.GetCurrentScene().IsValid());
    EXPECT_FALSE(display.ExecuteCommand(7102));
}

TEST_F(QSScriptDisplayTest, BothFactoriesAnswerTheirCommandTables) {
    struct Case {
        int32_t id;
        bool enabled;
        bool checked;
        bool secureEnabled;
        bool secureChecked;
    };
    // In normal view: 7101 selects normal view through a mode never shown checked.
    const Case cases[] = {
        {7102, true, false, false, false},   {50308, true, false, false, false},
        {50309, true, true, false, true},    {7101, true, false, true, false},
        {12, false, false, false, false},    {15, false, false, false, false},
        {5009, false, false, false, false},  {1211, false, false, false, false},
    };
    FakeScriptDisplay display(mText);
    display.SetDisplayMode(2);
    for (const bool readOnly : {false, true}) {
        mText->SetReadOnly(readOnly);
        QSScriptDisplay::InstallScriptFactories(display, Shared(mText));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + (readOnly ? " read-only" : ""));
            const FakeCommandUIObject item = Updated(display, c.id);
            if (readOnly || c.id == 7102 || c.id == 50308 || c.id == 50309 || c.id == 7101) {
                EXPECT_TRUE(mUpdated);
                EXPECT_EQ(item.mEnabled, readOnly ? c.secureEnabled : c.enabled);
                EXPECT_EQ(item.mChecked, readOnly ? c.secureChecked : c.checked);
            }
        }
        // A read-only pane keeps its mode.
        EXPECT_TRUE(display.ExecuteCommand(7102));
        EXPECT_EQ(display.GetDisplayMode(), readOnly ? 2 : 0);
        display.SetDisplayMode(2);
    }
    mText->SetReadOnly(false);
}

TEST_F(QSScriptDisplayTest, SwitchingReportsTheModeAndKeepsTheCaretsHeight) {
    const ScopedFixedWidthLayout layout;
    // Pages apart in page view, so the caret's line moves with the switch.
    Build(std::vector<Paragraph>(120, {QSElement::kAction, "Rain."}));
    FakeScriptDisplay display(mText);
    display.BindToText();
    display.SetDisplayMode(0);
    display.SetSelection(QSRangeSpec(mStarts[100]), false);
    // A third down the view: the switch itself brings the caret to the top first.
    mText->GetScroller().ScrollToRange(1, qs::textinterface::range::SELECTION);
    ASSERT_GT(display.GetCaretOffsetFromTop(), 0);
    NotificationRecorder posts({QSNotificationNames::kChangeDisplayMode});

    EXPECT_TRUE(display.ExecuteCommand(7102));
    EXPECT_TRUE(posts.mSeen.empty());

    const int before = display.GetCaretOffsetFromTop();
    EXPECT_TRUE(display.ExecuteCommand(50309));
    EXPECT_EQ(display.GetDisplayMode(), 2);
    EXPECT_NEAR(display.GetCaretOffsetFromTop(), before, 1);
    EXPECT_EQ(posts.mSubjects, std::vector<QSSubject*>{static_cast<QSDisplayPane*>(&display)});

    EXPECT_TRUE(display.ExecuteCommand(50308));
    EXPECT_TRUE(display.ExecuteCommand(7101));
    EXPECT_EQ(display.GetDisplayMode(), 2);
    EXPECT_EQ(mEvents, (std::vector<std::string>{"Script Page View", "Script Normal View",
                                                 "Script Speed View"}));
}
