/*
 * Checks that a replacement reaches the text inside dual dialogues and nothing outside them. The
 * test turns the fixture's two speeches into one object, replaces a word, then reads each column
 * back from the object's record and compares the main text with its earlier copy.
 */
#include "script/dualdialogue/QSDualDialogueReplace.h"

#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QSDualDialogueReplaceTest : public qs::test::ScriptTextTest {
protected:
    std::string Column(int at, int column) {
        // Built anew from the record on each call, so it shows what the replacement stored and not
        // an older object's copy.
        const QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(at));
        QSRozavText* text = column == 0 ? object.GetLeftText() : object.GetRightText();
        return text->GetText(QSDocumentRangeSpec(), 0);
    }
};

} // namespace

TEST_F(QSDualDialogueReplaceTest, ReplacesWholeWordsInBothColumnsInTheirCase) {
    const int at = mStarts[2];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);
    const std::string before = mText->GetText(QSDocumentRangeSpec(), 0);
    // One match in each column; "Eggs" becomes "Toast" and "eggs" becomes "toast".
    EXPECT_EQ(QSDualDialogueReplace::ReplaceInDualDialogues("eggs", "toast", *mText, true), 2);
    EXPECT_NE(Column(at, 0).find("Toast again."), std::string::npos);
    EXPECT_NE(Column(at, 1).find("Always toast."), std::string::npos);
    // The main text around the dual dialogue is left alone.
    EXPECT_EQ(mText->GetText(QSDocumentRangeSpec(), 0), before);

    // Both columns now hold "toast", but "toas" is only part of that word.
    EXPECT_EQ(QSDualDialogueReplace::ReplaceInDualDialogues("toas", "x", *mText, true), 0);
    EXPECT_EQ(QSDualDialogueReplace::ReplaceInDualDialogues("", "x", *mText, true), 0);
    EXPECT_EQ(QSDualDialogueReplace::ReplaceInDualDialogues("Zo\xC3\xAB", "x", *mText, true), 0);
}
