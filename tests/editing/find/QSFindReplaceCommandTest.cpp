/*
 * Checks that the find and go-to commands show the right page of the find dialog and report an
 * analytics event. The dialog and the tracker are replaced by recorders, so each test compares the
 * whole sequence of pages and events. Commands are made through the pane's factory in the first
 * test and directly in the others.
 */
#include "editing/find/QSFindReplaceCommand.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "editing/commands/QSTextPaneCommandFactory.h"
#include "editing/find/QSFindDialog.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/ScopedFake.h"
#include "support/editing/FakeEditingPane.h"
#include "support/enginetext/EngineTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Notes the pages it is shown on.
class RecordingFindDialog : public QSFindDialog {
public:
    void Show(int page) override { mPages.push_back(page); }
    // Hiding is noted as -1 in the same list, so an unexpected Hide() breaks the expected sequence
    // of pages.
    void Hide() override { mPages.push_back(-1); }
    std::vector<int> mPages;
};

class QSFindReplaceCommandTest : public EngineTextTest {
protected:
    // Declared before mTracker, which is built on it and writes into it.
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    ScopedFake<QSFindDialog, RecordingFindDialog> mDialog;
};

} // namespace

TEST_F(QSFindReplaceCommandTest, FindAndGoToOpenTheirPagesWhateverWasShownLast) {
    const std::shared_ptr<QSRozavText> text = NewText();
    FakeEditingPane pane(text.get());
    QSTextPaneCommandFactory factory;
    EXPECT_TRUE(factory.MakeCommand(kQSFindCommand, pane).Execute());
    EXPECT_TRUE(factory.MakeCommand(kQSGoToCommand, pane).Execute());
    // Going back to Find after Go To shows that the page comes from the command's number and not
    // from the page shown last.
    EXPECT_TRUE(factory.MakeCommand(kQSFindCommand, pane).Execute());
    EXPECT_EQ(mDialog->mPages, (std::vector<int>{QSFindDialog::kFindPage, QSFindDialog::kGoToPage,
                                                 QSFindDialog::kFindPage}));
    EXPECT_EQ(mEvents, (std::vector<std::string>{"Find", "Go To", "Find"}));
}

TEST_F(QSFindReplaceCommandTest, AnyOtherNumberIsNotHandled) {
    // The braces give all three values the same type, which the initializer list needs in order to
    // deduce its element type.
    for (const int32_t id : {int32_t{kQSCopyCommand}, int32_t{1401}, int32_t{0}}) {
        SCOPED_TRACE(id);
        QSFindReplaceCommand command(id);
        EXPECT_FALSE(command.Execute());
    }
    EXPECT_TRUE(mDialog->mPages.empty());
    EXPECT_TRUE(mEvents.empty());
}

// Runs without the fixture, so no recording dialog is installed. Update() enables the item all the
// same; only Execute() finds out that there is no dialog and answers false.
TEST(QSFindReplaceCommandAlone, IsAlwaysEnabledAndNeedsAFindWindowToRun) {
    const ScopedService<QSFindDialog> none;
    QSFindReplaceCommand command(kQSFindCommand);
    // Kept in a shared pointer so the test can still read the enabled state that the command sets
    // through the item.
    const auto element = std::make_shared<FakeCommandUIObject>();
    QSCommandUIObject item(element);
    EXPECT_TRUE(command.Update(item));
    EXPECT_TRUE(element->mEnabled);
    EXPECT_FALSE(command.Execute());
}
