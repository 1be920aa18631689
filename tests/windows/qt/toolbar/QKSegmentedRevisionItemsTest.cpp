// The toolbar's revision and bookmark buttons of a script window: enabled only with the focus
// in the script text, and the revision buttons reaching the document's revision commands.
#include "windows/qt/toolbar/QKBookmarkCtrlToolbarItem.h"
#include "windows/qt/toolbar/QKRevisionsCtrlToolbarItem.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/windows/qt/controllers/ScriptDocumentWindow.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

using qs::test::ScriptDocumentWindow;

// Stands for the document in the chain: it keeps the revision commands it is sent.
class RevisionResponder : public QObject {
    Q_OBJECT

public:
    // Invokable so that the command can be found by its name at run time. Renaming either method
    // breaks the delivery without a compile error, and the class needs the moc file included at
    // the end.
    Q_INVOKABLE void markRevised() { mSent.push_back("markRevised"); }
    Q_INVOKABLE void clearRevision() { mSent.push_back("clearRevision"); }
    std::vector<std::string> mSent;
};

// Provides an active script window with the focus in its text, the state in which both items are
// enabled. A test that needs them off has to move the focus or bar a command.
class QKSegmentedRevisionItemsTest : public ::testing::Test {
protected:
    QKSegmentedRevisionItemsTest() {
        // Works because mDisplays, built earlier, has made a QKDisplayMgr the shared display
        // manager.
        static_cast<QKDisplayMgr&>(QSAbstractSingleton<QSDisplayMgr>::The())
            .RegisterObservers(QSNotificationCenter::The());
        mWindow.Text().InsertText("INT. HALL - DAY\rShe waits.", QSRangeSpec(0), false, false);
        mWindow.Activate();
        mWindow.Pane().rozavTextView()->setFocus();
    }

    template <typename Item> Item& ToolbarItem() {
        Item* item = mWindow.Controller().toolbar().findChild<Item*>();
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // One enabled segment is enough for true, so a false result proves that the whole control is
    // off.
    static bool AnyEnabled(QKSegmentedControlToolbarItem& item) {
        for (QAbstractButton* segment : item.segmentedControl().buttons())
            if (segment->isEnabled())
                return true;
        return false;
    }
    // Looks at each button instead of asking the group for its checked id, so it also holds for a
    // group that allows several checked segments or none.
    static bool AnySelected(QKSegmentedControlToolbarItem& item) {
        for (QAbstractButton* segment : item.segmentedControl().buttons())
            if (segment->isChecked())
                return true;
        return false;
    }

    // The fakes come before the window so that it is built and destroyed while they are in place.
    ScopedFake<QSDisplayMgr, QKDisplayMgr> mDisplays;
    ScopedFake<QSApp, ValidationApp> mApplication;
    ScriptDocumentWindow mWindow;
};

TEST_F(QKSegmentedRevisionItemsTest, BothItemsNeedTheFocusInTheScriptText) {
    QKRevisionsCtrlToolbarItem& revisions = ToolbarItem<QKRevisionsCtrlToolbarItem>();
    QKBookmarkCtrlToolbarItem& bookmarks = ToolbarItem<QKBookmarkCtrlToolbarItem>();
    revisions.validate();
    EXPECT_TRUE(AnyEnabled(revisions)) << "an editable script takes style commands";
    EXPECT_FALSE(AnySelected(revisions));

    // Selects a segment by hand; otherwise the last check would pass even if validate() cleared
    // nothing.
    bookmarks.segmentedControl().button(kQSAddBookmarkCommand)->setChecked(true);
    auto* field = new QLineEdit(&mWindow.Window());
    field->show();
    field->setFocus();
    // Makes sure the focus really moved. Without it the disabled items below could have another
    // cause.
    ASSERT_EQ(QKResponderChain::FirstResponder(&mWindow.Window()), field);
    revisions.validate();
    bookmarks.validate();
    EXPECT_FALSE(AnyEnabled(revisions));
    EXPECT_FALSE(AnyEnabled(bookmarks));
    EXPECT_FALSE(AnySelected(bookmarks)) << "no segment stays selected";
    delete field;
}

TEST_F(QKSegmentedRevisionItemsTest, ABarredFirstCommandDisablesTheItem) {
    QKRevisionsCtrlToolbarItem& revisions = ToolbarItem<QKRevisionsCtrlToolbarItem>();
    QKBookmarkCtrlToolbarItem& bookmarks = ToolbarItem<QKBookmarkCtrlToolbarItem>();
    // The focus is still in the script, so the bar is the sole reason for being off. One number
    // for each item is enough: 402 turns off the revisions and the previous-bookmark command the
    // bookmarks.
    mApplication->mBarred = {402, kQSPreviousBookmarkCommand};
    revisions.validate();
    bookmarks.validate();
    EXPECT_FALSE(AnyEnabled(revisions));
    EXPECT_FALSE(AnyEnabled(bookmarks));
}

TEST_F(QKSegmentedRevisionItemsTest, MarkAndClearRevisedGoToTheDocument) {
    RevisionResponder document;
    // Puts the recorder behind the window's controller in the responder chain, where commands
    // meant for the document arrive.
    QKResponderChain::SetController(&mWindow.Controller(), &document);
    QKRevisionsCtrlToolbarItem& revisions = ToolbarItem<QKRevisionsCtrlToolbarItem>();
    // A click on a disabled button does nothing in Qt, so the recorded commands also show that the
    // mark and clear segments were enabled.
    for (const int32_t command : {kQSMarkRevisedCommand, kQSClearRevisedCommand,
                                  kQSNextRevisionCommand, kQSPreviousRevisionCommand})
        revisions.segmentedControl().button(command)->click();
    // The recorder is a local and is destroyed before the fixture's window, so it has to leave the
    // chain first.
    QKResponderChain::SetController(&mWindow.Controller(), nullptr);
    // Four clicks but two entries: the recorder has no method for next and previous, so those add
    // nothing here.
    EXPECT_EQ(document.mSent, (std::vector<std::string>{"markRevised", "clearRevision"}));
}

} // namespace

#include "QKSegmentedRevisionItemsTest.moc"
