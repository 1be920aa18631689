#include "board/panes/QSRuruRiredPane.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/board/BoardFixture.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using qs::test::BoardTest;

class RuruRiredPaneTest : public BoardTest {
protected:
    // The text's caret at the offset, and its change posted.
    static void ChangeText(QSScript& script, int caret) {
        QSSPText& text = *script.GetSPText();
        if (text.GetDocumentRange().end < caret)
            text.InsertText(std::string(static_cast<std::size_t>(caret), 'x'), QSRangeSpec(0, 0),
                            false, false);
        text.SetSelectionRange(QSRangeSpec(caret, caret), false);
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kTextChanged,
                                                     text.AsSubject());
    }
    static std::list<int> Starts(QSRuruRiredPane& pane) {
        std::list<int> starts;
        for (const QSResolvedRange& range : pane.GetSelections())
            starts.push_back(range.start);
        return starts;
    }

    QSScript mOther;
};

TEST_F(RuruRiredPaneTest, APaneWithoutScriptShowsNothingAndKeepsNoSelection) {
    QSRuruRiredPane pane;
    EXPECT_EQ(pane.GetDisplayMode(), 6);
    EXPECT_EQ(pane.GetScript(), nullptr);
    ChangeText(mScript, 3);
    ChangeText(mScript, 5);
    EXPECT_TRUE(pane.GetSelections().empty());
    EXPECT_TRUE(pane.GetSelectedScenes().empty());
}

TEST_F(RuruRiredPaneTest, ThePaneKeepsTheSelectionOfItsOwnScriptsTextOnly) {
    QSRuruRiredPane pane;
    pane.SetScript(&mScript);
    EXPECT_EQ(pane.GetScript(), &mScript);
    ChangeText(mScript, 120);
    ASSERT_EQ(pane.GetSelections().size(), 1u);
    EXPECT_EQ(pane.GetSelections().front().start, 120);
    EXPECT_EQ(pane.GetSelections().front().end, 120);

    pane.SetScript(&mOther);
    ChangeText(mScript, 7);
    EXPECT_EQ(Starts(pane), std::list<int>{120}) << "the first script is no longer followed";
    ChangeText(mOther, 9);
    EXPECT_EQ(Starts(pane), std::list<int>{9});
    EXPECT_FALSE(pane.GetCurrentScene().IsValid());
}
