// A pane's panel switch is one undo step that shows the former panel again, in the pane it was
// in, or in the first when that pane is gone.
#include "windows/undo/QSChangePanelUndoObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/windows/display/FakeSplitPanes.h"
#include "views/panes/QSDisplayPane.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSChangePanelTypeCommand.h"
#include "windows/display/QSDisplayMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The display manager of a program whose active document and split view are the test's.
class ActiveSplitViewDisplays : public QSDisplayMgr {
public:
    // Keeps references, not copies, so the document and the split view have to outlive the
    // installed manager.
    ActiveSplitViewDisplays(QSDocument& document, QSSplitView& splitView)
        : mDocument(document), mSplitView(splitView) {}
    QSDisplayPane* GetActivePane() const override { return nullptr; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    // The method is const and still hands out a mutable document, since constness does not reach
    // through a reference member.
    QSDocument* GetActiveDocument() const override { return &mDocument; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return &mSplitView; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

private:
    QSDocument& mDocument;
    QSSplitView& mSplitView;
};

// Wires one unsplit split view and one script document to an installed display manager, because an
// undo step finds the split view through that manager and not through an argument. Each test
// starts with the script panel in mode 0 and an empty undo list.
class ChangePanelUndoTest : public ::testing::Test {
protected:
    ChangePanelUndoTest() {
        // Members are complete by the time the body runs, so the manager can take references to
        // them. It goes in before the panel is set, so that code asking for the active split view
        // finds this one.
        QSAbstractSingleton<QSDisplayMgr>::Install(
            std::make_unique<ActiveSplitViewDisplays>(mDocument, mSplitView));
        QSInstallChangePanelUndoMaker();
        // An EXPECT, because a fatal ASSERT returns from its function with a void expression and
        // cannot stand in a constructor.
        EXPECT_TRUE(mSplitView.SetPanel(1, QSPanelType::kScript, 0));
        // Drops whatever the setup recorded, so the counts the tests check come from their own
        // changes.
        Undo().Clear();
    }
    // The body runs before the members are destroyed, so the manager is gone before the document
    // and split view it refers to.
    ~ChangePanelUndoTest() override { QSAbstractSingleton<QSDisplayMgr>::Reset(); }

    QSScript& Script() { return mDocument.GetScript(); }
    QSSPText& Text() { return *Script().GetSPText(); }
    QSUndoMgr& Undo() { return Script().GetUndoMgr(); }

    // A step as the factory makes it, handed the values of a change away from the panel.
    std::unique_ptr<QSChangePanelUndoObject> Step(QSPanelType type, int32_t mode, int32_t pane) {
        // Builds a step by hand, without running a command, so a test can name a pane that does
        // not exist. Panes count from 1: pane 1 is the first view.
        auto step = std::make_unique<QSChangePanelUndoObject>(
            QSChangePanelTypeCommand::kPanelChangeAction, &Script());
        step->SetValue(QSChangePanelTypeCommand::kPanelChangeAction, 0);
        step->SetValue(QSChangePanelTypeCommand::kPreviousTypeValue, static_cast<int16_t>(type));
        step->SetValue(QSChangePanelTypeCommand::kPreviousModeValue, mode);
        step->SetValue(QSChangePanelTypeCommand::kActivePaneValue, pane);
        return step;
    }

    // Declaration order matters: the factory needs the splitter and the split view needs both, and
    // destruction runs the other way round.
    QSSPDocument mDocument{nullptr};
    FakeSplitter mSplitter;
    FakePaneFactory mFactory{mSplitter};
    QKSplitView mSplitView{mSplitter, mFactory};
};

TEST_F(ChangePanelUndoTest, ASwitchedPanelIsUndoneAndRedone) {
    // The switch goes through the command as a menu would send it, so the recording of the step is
    // tested together with its undo.
    ASSERT_TRUE(mSplitView.ExecuteCommand(kQSIndexCardsScriptViewCommand));
    ASSERT_EQ(Undo().GetUndoCount(), 1u);
    EXPECT_EQ(Undo().GetTopUndo()->GetName(), "Change View");

    // Created after the switch, so it hears the undo alone: exactly one post, with the split view
    // as its subject.
    NotificationRecorder posts({QSNotificationNames::kSplitViewChanged});
    Undo().Undo();
    EXPECT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kScript);
    EXPECT_EQ(mSplitView.GetFirstView()->GetDisplayMode(), 0);
    EXPECT_EQ(posts.mSubjects, (std::vector<QSSubject*>{&mSplitView}));
    ASSERT_EQ(Undo().GetRedoCount(), 1u);

    Undo().Redo();
    EXPECT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kIndexCards);
    // Mode 4 came with the switch to the cards. The undo has to save it along with the panel type,
    // or redo would show the cards in the script's mode 0.
    EXPECT_EQ(mSplitView.GetFirstView()->GetDisplayMode(), 4);
    EXPECT_EQ(Undo().GetUndoCount(), 1u);
}

TEST_F(ChangePanelUndoTest, UndoGivesThePaneBackWhatItHadSelectedAndRedoWhatTheNewOneHad) {
    // The lines below use GetDisplayPane() without a null check, so the views must have panes
    // first.
    mSplitter.mViewsHavePanes = true;
    // Looks the pane up at each call instead of keeping a pointer, because a switch or an undo may
    // put another view in first place.
    const auto selectionsOfFirst = [this] {
        return mSplitView.GetFirstView()->GetDisplayPane()->GetSelections();
    };
    const std::list<QSResolvedRange> word = {{120, 134}};
    mSplitView.GetFirstView()->GetDisplayPane()->SetSelections(word);
    ASSERT_TRUE(mSplitView.ExecuteCommand(kQSIndexCardsScriptViewCommand));
    // The cards hold the selection only as its scene, which the script pane would take back.
    ASSERT_EQ(selectionsOfFirst(), (std::list<QSResolvedRange>{{100, 100}}));
    // Two carets, unlike both the word and the {100, 100} the switch left, so a redo that merely
    // repeated the switch would fail the last check.
    const std::list<QSResolvedRange> cards = {{200, 200}, {300, 300}};
    mSplitView.GetFirstView()->GetDisplayPane()->SetSelections(cards);

    Undo().Undo();
    ASSERT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kScript);
    // The range 120 to 134 must come from the step itself: the cards showed other positions just
    // before the undo.
    EXPECT_EQ(selectionsOfFirst(), word);

    Undo().Redo();
    ASSERT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kIndexCards);
    EXPECT_EQ(selectionsOfFirst(), cards);
}

TEST_F(ChangePanelUndoTest, AStepWhoseSecondPaneIsGoneRestoresIntoTheFirst) {
    // Names pane 2 while the view is unsplit, so the step has to fall back to pane 1.
    const auto step = Step(QSPanelType::kOutline, 5, 2);
    ASSERT_FALSE(mSplitView.IsSplit());
    const std::unique_ptr<QSUndoObject> redo = step->Undo();
    EXPECT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kOutline);
    EXPECT_EQ(mSplitView.GetFirstView()->GetDisplayMode(), 5);
    const auto* back = dynamic_cast<const QSChangePanelUndoObject*>(redo.get());
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsEmpty());
    // The returned step names the pane really changed, 1, not the 2 it was asked for. It holds
    // what was displaced there, the script panel in mode 0, so redoing it reverses the fallback.
    EXPECT_EQ(back->GetPane(), 1);
    EXPECT_EQ(back->GetPanelType(), static_cast<int16_t>(QSPanelType::kScript));
    EXPECT_EQ(back->GetPaneState(), 0);
}

TEST_F(ChangePanelUndoTest, ARefusedChangeOrAnotherDocumentsScriptUndoesNothing) {
    // Refuses each request and notes the token's name, which shows that the undo asked and what it
    // asked for.
    class Refusing : public QSSPTextCommandDelegate {
    public:
        bool AllowTokenRequest(QSSPText*) override {
            mNames.push_back(GetCurrentToken()->GetName());
            return false;
        }
        std::vector<std::string> mNames;
    } refusing;
    Text().SetCommandDelegate(&refusing);
    // A null result means there is no opposite step, so nothing is put on the redo side for a
    // change that did not happen.
    EXPECT_EQ(Step(QSPanelType::kOutline, 5, 1)->Undo(), nullptr);
    // The text is left with no pointer to the delegate, a local that dies before the fixture's
    // document.
    Text().SetCommandDelegate(nullptr);
    EXPECT_EQ(refusing.mNames, (std::vector<std::string>{"ChangePanelType"}));

    // This script is not that of the active document, so its step must not touch the split view of
    // another document.
    QSSPDocument other(nullptr);
    QSChangePanelUndoObject elsewhere(QSChangePanelTypeCommand::kPanelChangeAction,
                                      &other.GetScript());
    // Names a panel other than the one shown, so a step that ran by mistake would be visible in
    // the last check.
    elsewhere.SetValue(QSChangePanelTypeCommand::kPreviousTypeValue,
                       static_cast<int16_t>(QSPanelType::kOutline));
    EXPECT_EQ(elsewhere.Undo(), nullptr);
    // Covers both halves: neither the refused step nor the foreign one left the outline behind.
    EXPECT_EQ(mSplitView.GetFirstView()->GetPanelType(), QSPanelType::kScript);
}

TEST_F(ChangePanelUndoTest, AStepThatWasNeverToldOfTheChangeIsDropped) {
    QSChangePanelUndoObject made(QSChangePanelTypeCommand::kPanelChangeAction, &Script());
    EXPECT_TRUE(made.IsEmpty());
    {
        // The inner braces end the recording before the count is read. That end is where a
        // finished step would join the undo list.
        const QSUndoRecordingScope recording(Text(), QSChangePanelTypeCommand::kPanelChangeAction);
        // The pane number alone does not make a step: without the former panel there is nothing to
        // go back to, so the count stays 0.
        Text().SetUndoValue(QSChangePanelTypeCommand::kActivePaneValue, 1);
    }
    EXPECT_EQ(Undo().GetUndoCount(), 0u);
}

} // namespace
