/*
 * Checks how a script holds its MORE and CONT'D settings and when new settings strip the automatic
 * CONT'D flag from its cues. The fixture gives three paragraphs a flagged run, and the tests read
 * those flags back after a change. Settings written straight to the text's break settings leave
 * the flags alone, while SetMoreContinued on the script clears them where they no longer hold. The
 * dialog edits its own copy, which reaches the script through OK().
 */
#include "continueds/QSMoreContinuedDialog.h"

#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace qs::test;

// Cues 2 ("BOB") and 5 ("MARY (V.O.)") and the action 1 carry automatic CONT'D flags.
class MoreContinuedScriptTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // Each of these paragraphs gets a run at its own start, so that Flags() finds a separate
        // run for each of them.
        for (int paragraph : {1, 2, 5})
            mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(
                QSSPParagraphRun(), mStarts[static_cast<size_t>(paragraph)]);
        // Comes after the insertions because only runs that already exist are flagged.
        MarkAll();
    }

    void MarkAll() {
        QSSPParagraphDataMgr& runs = mText->GetTextData().GetParagraphDataMgr();
        // The walk ends at the first index without a run. It flags the action's run too, which
        // later shows that clearing is confined to cues.
        for (int index = 0; QSSPParagraphRun* run = runs.GetRunAt(index); ++index)
            run->SetAutoContinued(true);
    }

    // The flag of each paragraph that has a run: action, BOB, MARY.
    std::vector<bool> Flags() {
        std::vector<bool> flags;
        for (int paragraph : {1, 2, 5})
            flags.push_back(mText->GetTextData()
                                .GetParagraphDataMgr()
                                .FindRunAt(QSPositionSpec(mStarts[static_cast<size_t>(paragraph)]))
                                ->IsAutoContinued());
        return flags;
    }
};

// Changes some settings and leaves others, such as the scene bottom text, at the document
// defaults, so a test can check both kinds.
QSMoreContinued Edited() {
    QSMoreContinued settings = QSMoreContinued::MakeDocumentDefaults();
    settings.SetSceneTopEnabled(true);
    settings.SetDialogueMoreText("(more)");
    settings.SetContinuedNumber(true);
    QSFontSpec& font = settings.GetFontSpec();
    font.SetName("Arial");
    font.SetSize(10);
    font.SetStyle(QSFontSpec::kBold);
    font.SetTextColor(QSColor(100, 200, 300));
    // Set only to show that the tag number is not carried over.
    font.SetTagNumber(7);
    return settings;
}

} // namespace

TEST_F(MoreContinuedScriptTest, TheTextTakesTheSettingsAMarkFontNeeds) {
    mText->BreakSettings().SetMoreContinued(Edited());
    const QSMoreContinued& own = mText->BreakSettings().GetMoreContinued();
    // Compares addresses: text and script share one settings object, so a change through either is
    // seen by both.
    EXPECT_EQ(&own, &mScript->GetMoreContinued());
    EXPECT_TRUE(own.GetSceneTopEnabled());
    EXPECT_EQ(own.GetDialogueMoreText(), "(more)");
    EXPECT_EQ(own.GetSceneBottomText(), "(CONTINUED)");
    EXPECT_TRUE(own.GetContinuedNumber());
    EXPECT_EQ(own.GetFontSpec().GetName(), "Arial");
    EXPECT_EQ(own.GetFontSpec().GetSize(), 10);
    EXPECT_EQ(own.GetFontSpec().GetStyle(), QSFontSpec::kBold);
    EXPECT_EQ(own.GetFontSpec().GetTextColor(), QSColor(100, 200, 300));
    EXPECT_EQ(own.GetFontSpec().GetTagNumber(), 0); // not a mark font's concern
    // Reading a document's settings is no change of them: the cues keep their marks.
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, true}));
}

TEST_F(MoreContinuedScriptTest, NewSettingsClearTheCuesMarksWhenTheyNoLongerHold) {
    struct Case {
        const char* what;
        bool automatic;
        const char* continuedText;
        std::vector<bool> flags;
    };
    // The first flag is the action's and stays true in every row; only BOB and MARY can lose
    // theirs.
    const Case cases[] = {
        {"unchanged", true, "", {true, true, true}},
        {"turned off", false, "", {true, false, false}},
        {"another text", true, "(CONTINUING)", {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written through the reference, not SetMoreContinued, and followed by MarkAll(), so each
        // row starts from the same settings with every flag set, whatever the row before cleared.
        mScript->GetMoreContinued() = QSMoreContinued();
        MarkAll();
        QSMoreContinued settings = mScript->GetMoreContinued();
        settings.mAutomaticCharacterContinueds = c.automatic;
        settings.SetDialogueContinuedText(c.continuedText);
        // Set in every row, so the first row also shows that a new scene text alone costs no cue
        // its mark.
        settings.SetSceneTopText("CONTINUED (2):");
        mScript->SetMoreContinued(settings);
        EXPECT_EQ(Flags(), c.flags);
        EXPECT_EQ(mScript->GetMoreContinued(), settings);
    }
}

TEST_F(MoreContinuedScriptTest, TheDialogChangesTheSettingsOnlyOnOK) {
    NotificationRecorder recorder({QSNotificationNames::kScriptChanged});
    mScript->GetMoreContinued().GetFontSpec().SetName("Courier New");
    const QSMoreContinued before = mScript->GetMoreContinued();
    {
        // This dialog goes out of scope without OK(), so editing, showing and destroying it must
        // all leave the script as it was.
        QSMoreContinuedDialog dialog(*mScript);
        EXPECT_EQ(dialog.GetSettings().GetFontSpec().GetName(), "Courier New");
        dialog.GetSettings().SetDialogueMoreText("(MORE TO COME)");
        dialog.Show();
    }
    EXPECT_EQ(mScript->GetMoreContinued(), before);
    EXPECT_TRUE(recorder.mSeen.empty());

    QSMoreContinuedDialog dialog(*mScript);
    dialog.GetSettings().SetDialogueMoreText("(MORE TO COME)");
    dialog.GetSettings().mAutomaticCharacterContinueds = false;
    dialog.OK();
    EXPECT_EQ(mScript->GetMoreContinued(), dialog.GetSettings());
    // OK() clears flags just as SetMoreContinued does: with automatic marks off, both cues lose
    // theirs and the action keeps its own.
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false}));
    // Exactly one notification is expected from both dialogs together, and its subject is the
    // text, not the script.
    EXPECT_EQ(recorder.mSeen, std::vector<std::string>{QSNotificationNames::kScriptChanged});
    EXPECT_EQ(recorder.mSubjects, std::vector<QSSubject*>{mText});
}
