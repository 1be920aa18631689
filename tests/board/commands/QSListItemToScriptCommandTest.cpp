/*
 * Checks the command that copies selected beats from the board into the script text, from its
 * enabled state through the edits to undo. Beats are made with a text scrap as their content,
 * selected, and sent with ExecuteCommand. Two delegates, one on the board and one on the script
 * text, write into a single log, so the order of batch and edits can be read from it. The
 * clipboard takes part as well, since the beats are copied there on the way to the script.
 */
#include "board/commands/QSListItemToScriptCommand.h"
#include "board/clipboard/QSListItemsTextPaste.h"
#include "board/clipboard/RuruClipboardFixture.h"
#include "board/model/QSBoardCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeCommandUIObject.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using qs::test::RuruClipboardTest;
namespace range = qs::textinterface::range;

namespace {

using Log = std::vector<std::string>;

// Notes the batches the board opens and closes.
class BatchingCmdDelegate : public QSDisplayBoardCmdDelegate {
public:
    // The log belongs to the test and is shared with the text delegate, which puts batch marks and
    // text commands into one sequence.
    explicit BatchingCmdDelegate(Log& log) : mLog(log) {}
    int BeginCommandBatch() override {
        mLog.push_back("begin batch");
        return 0;
    }
    int EndCommandBatch() override {
        mLog.push_back("end batch");
        return 0;
    }
    Log& mLog;
};

// Notes the commands the script text offers, and grants them.
class NotingTextDelegate : public QSSPTextCommandDelegate {
public:
    explicit NotingTextDelegate(Log& log) : mLog(log) {}
    bool AllowTokenRequest(QSSPText*) override {
        // Notes the name of the text's current token at the moment of asking, so nested edits
        // appear in the order they ask.
        mLog.push_back(GetCurrentToken()->GetName());
        return true;
    }
    Log& mLog;
};

} // namespace

class ListItemToScriptCommandTest : public RuruClipboardTest {
protected:
    // A beat of the Ruru Rired whose body holds the text.
    std::shared_ptr<QSListItem> BeatWithText(int n, const std::string& text) {
        // The number sets both the id, which Fixed(n) finds again, and the place: 1 gives x 400
        // and 2 gives x 700, so cards 240 wide do not overlap.
        std::shared_ptr<QSListItem> item = Beat(n, "beat", {100 + 300 * n, 100, 240, 100});
        auto scrap = std::make_shared<QSSPScrapText>();
        scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
        scrap->GetText()->InsertText(text, range::DOCUMENT, false, false);
        // Without this the beat would have no text of its own to send.
        item->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);
        return item;
    }
    // Takes a weak pointer as the command does, so an empty one can stand for a board that is
    // gone.
    bool Enabled(const std::weak_ptr<QSDisplayBoard>& board) {
        auto flag = std::make_shared<FakeCommandUIObject>();
        QSCommandUIObject element(flag);
        QSListItemToScriptCommand(board).Update(element);
        return flag->mEnabled;
    }
    std::string ScriptText() { return mScript.GetSPText()->GetText(range::DOCUMENT, 0); }

    ScopedFake<QSListItemsPaster, QSBoardListItemsPaster> mPaster;
    std::vector<std::string> mEvents;
    // Has to come after mEvents, because members are initialised in the order they are declared
    // and the recorder is handed that list.
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

TEST_F(ListItemToScriptCommandTest, IsEnabledOnlyOnTheRuruRiredWithASelection) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    const std::shared_ptr<qs::test::TestBoard> other = MakeBoard(delegate);
    const QSUUID onOther = AddCard(*other, "other", {100, 100, 240, 100});
    other->SelectItemByID(onOther);
    BeatWithText(1, "One");

    EXPECT_FALSE(Enabled(mRuru)) << "nothing selected";
    EXPECT_FALSE(Enabled(other)) << "another board kind, with a selection";
    EXPECT_FALSE(Enabled(std::weak_ptr<QSDisplayBoard>())) << "no board";
    mRuru->SelectItemByID(Fixed(1));
    EXPECT_TRUE(Enabled(mRuru));

    // The board's own command look-up answers the same.
    auto flag = std::make_shared<FakeCommandUIObject>(QSBoardCommands::kSendToScript);
    QSCommandUIObject element(flag);
    // The same element goes to both boards. The first leaves it disabled, so the true flag
    // afterwards must come from the Ruru Rired.
    EXPECT_TRUE(other->UpdateCommand(element));
    EXPECT_FALSE(flag->mEnabled);
    EXPECT_TRUE(mRuru->UpdateCommand(element));
    EXPECT_TRUE(flag->mEnabled);
}

TEST_F(ListItemToScriptCommandTest, TwoBeatsGoIntoTheScriptAsOneUndoStep) {
    BeatWithText(1, "First beat.");
    BeatWithText(2, "Second beat.");
    mRuru->SelectItemByID(Fixed(1));
    mRuru->SelectItemByID(Fixed(2));
    const std::string before = ScriptText();
    QSUndoMgr& undo = mScript.GetUndoMgr();
    // Counted after the beats are made and selected, so that only the command's own step is
    // measured.
    const std::size_t steps = undo.GetUndoCount();

    Log log;
    BatchingCmdDelegate batching(log);
    NotingTextDelegate noting(log);
    mRuru->SetCommandDelegate(&batching);
    mScript.GetSPText()->SetCommandDelegate(&noting);
    EXPECT_TRUE(mRuru->ExecuteCommand(QSBoardCommands::kSendToScript));
    // Both delegates are local objects that the board and the text know by address, so they are
    // detached before they go out of scope.
    mScript.GetSPText()->SetCommandDelegate(nullptr);
    mRuru->SetCommandDelegate(nullptr);

    EXPECT_EQ(mEvents, std::vector<std::string>{"SendBeat"});
    // Each card's text is a paste of a board item's scrap (whose inner edits ask under its
    // name), the second after a return of its own, all inside one batch.
    log.erase(std::unique(log.begin(), log.end()), log.end());
    EXPECT_EQ(log, (Log{"begin batch", QSSPTextScrap::kListItemScrapPasteCommand, "SetText",
                        QSSPTextScrap::kListItemScrapPasteCommand, "end batch"}));
    EXPECT_EQ(mRuru->GetItemCount(), 2) << "the beats stay on the board";
    const std::string after = ScriptText();
    // In stream order, each card in a paragraph of its own.
    EXPECT_NE(after.find("First beat.\rSecond beat."), std::string::npos) << after;
    // Stops the test if the step is missing, since the next line reads the top step and its cast
    // to a reference would throw on another type.
    ASSERT_EQ(undo.GetUndoCount(), steps + 1);
    EXPECT_EQ(dynamic_cast<QSRozavUndo&>(*undo.GetTopUndo()).GetActionId(), 16);

    // A single undo takes out both beats and the return between them; the board and the clipboard
    // are not affected.
    undo.Undo();
    EXPECT_EQ(ScriptText(), before);
    EXPECT_EQ(mRuru->GetItemCount(), 2);
    // The beats went on the clipboard.
    mOtherRuru->Paste({0, 0});
    EXPECT_EQ(mOtherRuru->GetItemCount(), 2);
}

TEST_F(ListItemToScriptCommandTest, ABoardTheScriptDoesNotHoldIsReported) {
    // This board is not added to mScript, and that alone makes the command fail.
    auto loose = std::make_shared<qs::test::RuruRired>();
    auto delegate = std::make_shared<RecordingBoardDelegate>();
    loose->AddDelegate(delegate);
    const std::string before = ScriptText();

    // The answer is true despite the failure, because the exception goes to the delegate.
    EXPECT_TRUE(loose->ExecuteCommand(QSBoardCommands::kSendToScript));

    EXPECT_EQ(delegate->Calls("exception"),
              std::vector<std::string>{"exception Cannot send to script::Board does not exist!"});
    EXPECT_EQ(mEvents, std::vector<std::string>{"SendBeat"}) << "recorded all the same";
    // An empty item box shows that the check for the board comes before the copy, while the
    // tracked event comes before both.
    EXPECT_EQ(ItemBox(), std::string()) << "nothing copied";
    EXPECT_EQ(ScriptText(), before);
}
