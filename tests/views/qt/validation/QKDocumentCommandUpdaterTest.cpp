/*
 * Pins down which commands a script and a rich text document enable, and which they leave to the
 * platform document. updateCommand returns whether a table lists the command, which is separate
 * from whether the item ends up enabled; validateUserInterfaceItem passes unlisted commands to a
 * platform callback. The answers depend on the text, the read-only flag, the split state, the
 * report runner and the text's undo manager. Tests change these step by step on the same
 * documents, so the order of the steps matters.
 */
#include "views/qt/validation/QKDocumentCommandUpdater.h"

#include "core/commands/QSCommand.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSRTDocument.h"
#include "document/QSReportRunner.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

// The command numbers written out in these tests are stored in documents and menus and sent to
// collaborators: they must not change.
namespace {

// The expected answer for a command that a table lists. An unlisted command cannot be written as a
// disabled row, because ExpectRows also demands that a table decided.
struct Row {
    int32_t command;
    bool enabled;
};

// Reports with dialogs: all but the cast report.
class ReportsWithDialogs : public QSReportRunner {
public:
    // Does nothing, since these tests ask only whether a report exists.
    void RunReport(int, QSSPDocument&) override {}
    bool HasReport(int command) const override { return command != 2605; }
};

class DocumentCommandUpdaterTest : public ::testing::Test {
protected:
    // The state of the item of the command as the updater leaves it; the second answer says
    // whether a table decided.
    std::pair<bool, bool> Update(QKDocumentCommandUpdater& updater, int32_t command) {
        // A fresh item for each call keeps one command's state from leaking into the next. The
        // shared pointer is kept here so that the state can be read after the update.
        auto item = std::make_shared<FakeCommandUIObject>(command);
        QSCommandUIObject element(item);
        const bool decided = updater.updateCommand(element);
        // IsCommandUpdated tells of the latest update only, so it is compared before another
        // command is asked about.
        EXPECT_EQ(decided, updater.IsCommandUpdated());
        return {item->mEnabled, decided};
    }
    void ExpectRows(QKDocumentCommandUpdater& updater, const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.command);
            const auto [enabled, decided] = Update(updater, row.command);
            EXPECT_TRUE(decided);
            EXPECT_EQ(enabled, row.enabled);
        }
    }
    // Types into the text as one undo step.
    static void Type(QSRozavText& text, const std::string& typed) {
        // The scope closes when Type returns, which makes the whole insertion one step: a single
        // Undo takes it all back.
        const QSUndoRecordingScope recording(text, kTypingAction);
        text.InsertText(typed, qs::textinterface::range::DOCUMENT, false, false);
    }
    static constexpr std::int32_t kTypingAction = 1;

    // Each platform document owns its document.
    QSFlagPlatformDocument mScriptFile{new QSSPDocument(&mScriptFile)};
    // Members are initialized in the order they are declared, so the platform document comes
    // first, then this pointer, then the updater that dereferences it. Moving the updater up would
    // have it use an unset pointer.
    QSSPDocument* mScript = static_cast<QSSPDocument*>(mScriptFile.GetDocument());
    QSFlagPlatformDocument mRichFile{new QSRTDocument(&mRichFile)};
    QSRTDocument* mRich = static_cast<QSRTDocument*>(mRichFile.GetDocument());
    int mSplitState = 0;
    // The callback reads mSplitState each time it is called, so a test can change the state after
    // the updater was built.
    QKDocumentCommandUpdater mScriptUpdater{*mScript, [this] { return mSplitState; }};
    QKDocumentCommandUpdater mRichUpdater{*mRich, nullptr};
};

} // namespace

// The rounds build on each other: an empty editable script, then one with text that is read-only,
// then the same with reports available, and last with another split state.
TEST_F(DocumentCommandUpdaterTest, AScriptDocumentsTable) {
    ExpectRows(mScriptUpdater, {{18, true},
                                {1005, true},
                                {1655, true},
                                {1103, true},
                                {416, true},
                                {2702, true},
                                {1306, true},
                                {1501, true},
                                {1304, true},
                                {1313, true},
                                {7500, true},
                                {7501, true},
                                // An empty script has nothing to report.
                                {2600, false},
                                {2608, false},
                                {1415, false},
                                // Commands this program does not have yet.
                                {7, false},
                                {1107, false},
                                {1205, false},
                                {2208, false}});
    // The text is typed before the document turns read-only, so the test does not hinge on how a
    // read-only text treats typing.
    Type(*mScript->GetRozavText(), "FADE IN:");
    mScript->SetReadOnly(true);
    mSplitState = 1;
    // Without reports nothing is reported; a report without a dialog stays disabled.
    ExpectRows(mScriptUpdater, {{2600, false}, {1415, true}});
    const ScopedFake<QSReportRunner, ReportsWithDialogs> reports;
    // Command 2600 needs both text and a runner: it was off for the empty script, off again with
    // text but no runner, and is on now. 2605 stays off because HasReport refuses it. 1304, 1313
    // and 7500 were on while the script could be edited.
    ExpectRows(mScriptUpdater, {{2600, true},
                                {2608, true},
                                {2605, false},
                                {1415, true},
                                {1304, false},
                                {1313, false},
                                {7500, false}});
    // Command 7501 was enabled in the first round, at split state 0.
    mSplitState = -1;
    ExpectRows(mScriptUpdater, {{7501, false}});
}

// A false row here means listed and disabled, so the platform document is not asked. Commands 416,
// 2702, 1501 and 1304 are on in an editable script but off in rich text.
TEST_F(DocumentCommandUpdaterTest, ARichTextDocumentsTable) {
    Type(*mRich->GetRozavText(), "Notes");
    ExpectRows(mRichUpdater, {{1005, true},
                              {1006, true},
                              {9, true},
                              {1301, true},
                              {1313, true},
                              {416, false},
                              {1007, false},
                              {2600, false},
                              {2702, false},
                              {2500, false},
                              {2507, false},
                              {2200, false},
                              {1415, false},
                              {1501, false},
                              {1304, false},
                              {1201, false},
                              {1104, false},
                              {1109, false},
                              {7, false}});
    // Both commands were enabled a moment ago; the read-only flag is all that changed.
    mRich->SetReadOnly(true);
    ExpectRows(mRichUpdater, {{1301, false}, {1313, false}});
}

TEST_F(DocumentCommandUpdaterTest, UndoAndRedoFollowTheUndoManagerOfTheDocumentsText) {
    // The casts to the common base give both pairs the same type, which the braced list of a
    // range-based for requires.
    for (auto [document, updater] :
         {std::pair{static_cast<QSRozavDocument*>(mScript), &mScriptUpdater},
          std::pair{static_cast<QSRozavDocument*>(mRich), &mRichUpdater}}) {
        ExpectRows(*updater, {{kQSUndoCommand, false}, {kQSRedoCommand, false}});
        Type(*document->GetRozavText(), "FADE IN:");
        ExpectRows(*updater, {{kQSUndoCommand, true}, {kQSRedoCommand, false}});
        // The undo goes straight to the text's manager and the updater is not told, so it has to
        // read the manager's state anew at each update.
        document->GetRozavText()->GetUndoMgr()->Undo();
        ExpectRows(*updater, {{kQSUndoCommand, false}, {kQSRedoCommand, true}});
    }
    // The script's steps are the script's, not the script document's own.
    EXPECT_FALSE(mScript->CanRedo());
}

TEST_F(DocumentCommandUpdaterTest, WhatNoTableListsIsThePlatformDocuments) {
    const ScopedFake<QSApp, ValidationApp> app;
    QMenu menu;
    QAction* save = menu.addAction("Save");
    save->setProperty(QKNSWindow::kTagProperty, kQSSaveCommand);
    QAction* print = menu.addAction("Print");
    print->setProperty(QKNSWindow::kTagProperty, 9);
    int asked = 0;
    // Answers true whatever the item, so the result alone cannot show who decided. The counter
    // can: Print is enabled for both documents, but only the script's updater asks the platform.
    const auto platform = [&asked](QAction&) {
        ++asked;
        return true;
    };
    EXPECT_TRUE(mScriptUpdater.validateUserInterfaceItem(*save, platform));
    EXPECT_FALSE(mScriptUpdater.IsCommandUpdated());
    EXPECT_EQ(asked, 1);
    // Print is in the rich text's table only.
    EXPECT_TRUE(mRichUpdater.validateUserInterfaceItem(*print, platform));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(mScriptUpdater.validateUserInterfaceItem(*print, platform));
    EXPECT_EQ(asked, 2);
    // A barred command keeps the document's answer: disabled.
    app->mBarred = {kQSSaveCommand};
    // No table lists Save, yet the bar counts as a decision: IsCommandUpdated turns true, and the
    // platform, which would answer true, is not asked.
    EXPECT_FALSE(mScriptUpdater.validateUserInterfaceItem(*save, platform));
    EXPECT_TRUE(mScriptUpdater.IsCommandUpdated());
    EXPECT_EQ(asked, 2);
}
