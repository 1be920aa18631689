#include "core/notify/QSNotificationNames.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSMacroObject.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qs::test;

class SPTextElementsTest : public ScriptTextTest {
protected:
    int32_t TypeAt(int paragraph) {
        const int at = mStarts[static_cast<size_t>(paragraph)];
        return mText->Elements().GetElementTypeInRange(QSRangeSpec(at, at));
    }
    QSSPParagraphRun& RunAt(int paragraph) {
        const int at = mStarts[static_cast<size_t>(paragraph)];
        mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), at);
        return *mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
    }

    std::vector<std::string> mAlerts;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mAlerts};
};

TEST_F(SPTextElementsTest, DialogueWithAlternatesAtTheRangesStartIsNotReformatted) {
    const QSElement* action = mScript->GetElementList().GetAction();
    std::vector<int32_t> alts{7};
    RunAt(4).SetAlts(alts);

    EXPECT_FALSE(
        mText->Elements().ChangeElement(action, QSRangeSpec(mStarts[4], mStarts[6]), false));
    EXPECT_EQ(TypeAt(4), QSElement::kDialogue);
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_NE(mAlerts[0].find("This Dialogue Element contains Alts and cannot be reformatted."),
              std::string::npos);

    // Alternates further into the range do not count.
    EXPECT_TRUE(
        mText->Elements().ChangeElement(action, QSRangeSpec(mStarts[3], mStarts[4]), false));
    EXPECT_EQ(TypeAt(3), QSElement::kAction);
    EXPECT_EQ(TypeAt(4), QSElement::kDialogue);
}

TEST_F(SPTextElementsTest, ReplacingTheElementsMovesRemovedOnesToActionAndStylesNewOnes) {
    QSElementList replacement = mScript->GetElementList();
    auto& elements = replacement.GetElements();
    elements.remove_if([](const QSElement& e) { return e.GetType() == QSElement::kTransition; });
    QSElement renamed = *mScript->GetElementList().GetCharacter();
    elements.remove_if([](const QSElement& e) { return e.GetType() == QSElement::kCharacter; });
    renamed.SetName("Speaker");
    elements.push_back(renamed);
    QSElement added = *mScript->GetElementList().GetAction();
    added.SetName("Insert");
    added.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID(9999, 9999, true));
    elements.push_back(added);
    mText->GetTextData().GetMacros() = {
        QSMacroObject("cut", "CUT TO:", "Action", "Transition", ""),
        QSMacroObject("fade", "FADE OUT.", "Transition", "Character", "")};
    NotificationRecorder changes({QSNotificationNames::kElementsChanged});

    mText->Elements().ReplaceElements(replacement, true);

    // The toolbar's element menu and the find dialog's list are built again.
    EXPECT_EQ(changes.mSeen.size(), 1u);
    // A macro names no element the script lost, as its element or as its transition.
    EXPECT_EQ(mText->GetTextData().GetMacros()[0].GetElement(), "Action");
    EXPECT_EQ(mText->GetTextData().GetMacros()[0].GetTransition(), "");
    EXPECT_EQ(mText->GetTextData().GetMacros()[1].GetElement(), "");
    EXPECT_EQ(mText->GetTextData().GetMacros()[1].GetTransition(), "Character");
    EXPECT_EQ(TypeAt(7), QSElement::kAction);
    // A renamed element keeps its paragraphs: its paragraph style is the same.
    EXPECT_EQ(mText->Elements().GetElementInRange(QSRangeSpec(mStarts[2], mStarts[2])).GetName(),
              "Speaker");
    const QSElement* insert = mScript->GetElementList().FindElementByName("Insert");
    ASSERT_NE(insert, nullptr);
    const int32_t id = insert->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID();
    EXPECT_NE(id, 9999);
    EXPECT_NE(id, 0);
    for (const QSElement& other : mScript->GetElementList().GetElements()) {
        if (&other != insert) {
            EXPECT_NE(other.GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID(), id);
        }
    }
}

TEST_F(SPTextElementsTest, AListWithoutActionLeavesTheParagraphsOfRemovedElements) {
    mScript->GetElementList().GetElements().remove_if(
        [](const QSElement& e) { return e.GetType() == QSElement::kAction; });
    mScript->GetElementList().RebuildLookups();
    QSElementList replacement = mScript->GetElementList();
    replacement.GetElements().remove_if(
        [](const QSElement& e) { return e.GetType() == QSElement::kTransition; });
    mText->Elements().ReplaceElements(replacement, true);
    EXPECT_EQ(TypeAt(7), QSElement::kInvalid);
    EXPECT_EQ(TypeAt(8), QSElement::kSceneHeading);
}

} // namespace
