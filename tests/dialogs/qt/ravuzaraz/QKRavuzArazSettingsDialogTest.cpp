// The RavuzAraz settings sheet over the example script, offscreen: deletions and drags carried
// over when another list is chosen, renaming the later of two equal rows, moving rows inside
// the table only, the separators, the options' dependent boxes, and OK and Cancel.
#include "dialogs/qt/ravuzaraz/QKRavuzArazSettingsDialog.h"

#include "completion/QSRavuzArazMgrImp.h"
#include "support/core/ScopedFake.h"
#include "support/dialogs/SampleScriptDocument.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Names = std::vector<std::string>;
using Controller = QKRavuzArazSettingsDialogController;

// Only the names are kept, in list order, so a comparison says nothing about an entry's other
// fields.
template <class Entry> Names NamesOf(const std::vector<Entry>& list) {
    Names names;
    for (const Entry& entry : list)
        names.push_back(entry.GetName());
    return names;
}

// The constructor fills the script's lists and opens the sheet over them. The tests then work the
// sheet through Sheet() and Find(), and compare Shown(), the rows on screen, with Lists(), what
// the script holds. The two may differ while an edit has not been carried over.
class QKRavuzArazSettingsDialogTest : public ::testing::Test {
protected:
    // The lists are filled before the sheet opens, because the state it opens with is the one
    // Cancel puts back.
    QKRavuzArazSettingsDialogTest() {
        QSRavuzArazLists& lists = mScript.Text().GetTextData().GetRavuzArazLists();
        lists.mLocations = {QSRavuzArazListItem("KITCHEN"), QSRavuzArazListItem("GARDEN"),
                            QSRavuzArazListItem("ATTIC")};
        lists.mTransitions = {QSRavuzArazListItem("CUT TO:"), QSRavuzArazListItem("FADE OUT.")};
        lists.mTimeOfDaySeparator = " - ";
        // Clears the flag after the setup, so a modified script at the end of a test is the
        // sheet's doing.
        mScript.Document().SetModified(false);
        mDialog =
            QKRavuzArazSettingsDialog::ShowRavuzArazSettingsDialog(mScript.Document(), nullptr);
    }
    ~QKRavuzArazSettingsDialogTest() override {
        // No event loop runs here, so objects given to deleteLater would stay. They are destroyed
        // now, while the members, the script among them, still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Controller& Sheet() { return mDialog->GetController(); }
    template <typename Widget> Widget* Find(const char* name) {
        // Looks the widget up by type and object name below the sheet's window. A miss is reported
        // but still returned as null, since a function that returns a value cannot use ASSERT.
        Widget* widget = Sheet().window()->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void ShowList(Controller::ListIndex list) {
        // A combo box signals a change only when the index differs, so choosing the list already
        // shown reloads nothing. Tests that need fresh rows go to another list and back.
        Find<QComboBox>("listPopUp")->setCurrentIndex(list);
    }
    Names Shown() {
        Names names;
        for (const QString& text : Sheet().currentList())
            names.push_back(text.toStdString());
        return names;
    }
    QSRavuzArazLists& Lists() { return mScript.Text().GetTextData().GetRavuzArazLists(); }

    // Members are built in this order and released in reverse: the manager is in place before the
    // script and the sheet, and the sheet's pointer is let go first, while the script it edits is
    // still there.
    ScopedFake<QSRavuzArazMgr, QSRavuzArazMgrImp> mMgr;
    SampleScriptDocument mScript;
    std::shared_ptr<QKRavuzArazSettingsDialog> mDialog;
};

} // namespace

TEST_F(QKRavuzArazSettingsDialogTest, DeletionsReachTheListWhenAnotherIsChosenDragsDoNot) {
    ShowList(Controller::kLocations);
    ASSERT_EQ(Shown().size(), 3u);
    auto* table = Find<QListWidget>("listTable");
    // Deleting row 0 removes KITCHEN and leaves GARDEN, ATTIC. Row 1 is then ATTIC, so GARDEN
    // alone remains.
    table->setCurrentRow(0);
    Sheet().doDelete();
    table->setCurrentRow(1);
    Sheet().doDelete();
    EXPECT_EQ(NamesOf(Lists().mLocations).size(), 3u) << "deleted from the rows only";
    ShowList(Controller::kTransitions);
    EXPECT_EQ(NamesOf(Lists().mLocations), Names{"GARDEN"});

    // The new order shows in the rows, but choosing another list does not write it. The
    // transitions keep the order they were given in the constructor.
    Sheet().moveRow(1, 0);
    EXPECT_EQ(Shown(), (Names{"FADE OUT.", "CUT TO:"}));
    ShowList(Controller::kLocations);
    EXPECT_EQ(NamesOf(Lists().mTransitions), (Names{"CUT TO:", "FADE OUT."}));
    Sheet().cancel();
}

TEST_F(QKRavuzArazSettingsDialogTest, RowsMoveByTheirDropRowAndOnlyFromTheTableItself) {
    ShowList(Controller::kLocations);
    // The target is the gap the row is dropped into, counted before the row is taken out. From 0
    // to 2 puts KITCHEN before ATTIC, from 0 to 1 is the gap just below it and changes nothing,
    // and from 0 to 3 is the end. A target past the end, such as 7, leaves the order alone.
    const struct {
        int from;
        int to;
        Names order;
    } cases[] = {
        {0, 2, {"GARDEN", "KITCHEN", "ATTIC"}}, {0, 1, {"KITCHEN", "GARDEN", "ATTIC"}},
        {0, 3, {"GARDEN", "ATTIC", "KITCHEN"}}, {2, 0, {"ATTIC", "KITCHEN", "GARDEN"}},
        {0, 7, {"KITCHEN", "GARDEN", "ATTIC"}},
    };
    for (const auto& c : cases) {
        // The trace number joins both rows: 20 means from 2 to 0, and 7 means from 0 to 7.
        SCOPED_TRACE(c.from * 10 + c.to);
        // A drag is not carried over, so going away and back reloads the stored order and each
        // case starts from KITCHEN, GARDEN, ATTIC.
        ShowList(Controller::kTransitions);
        ShowList(Controller::kLocations);
        Sheet().moveRow(c.from, c.to);
        EXPECT_EQ(Shown(), c.order);
    }

    // A drop from outside the table carries no rows of it.
    ShowList(Controller::kTransitions);
    ShowList(Controller::kLocations);
    auto* table = Find<QListWidget>("listTable");
    table->setCurrentRow(0);
    QMimeData foreign;
    // The text could be read as a row number, and row 0 is the current one, yet it must move
    // nothing.
    foreign.setText("0");
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    // Item views take their drops on the viewport, so the event goes there and not to the table.
    QCoreApplication::sendEvent(table->viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(Shown(), (Names{"KITCHEN", "GARDEN", "ATTIC"}));
    Sheet().cancel();
}

TEST_F(QKRavuzArazSettingsDialogTest, TypingRenamesTheLaterOfTwoEqualEntries) {
    // The two names differ only in case, which counts as equal here. They are put into the script
    // behind the sheet's back, so the lists are switched to load them.
    Lists().mLocations = {QSRavuzArazListItem("Barn"), QSRavuzArazListItem("BARN")};
    ShowList(Controller::kTransitions);
    ShowList(Controller::kLocations);
    auto* table = Find<QListWidget>("listTable");
    table->setCurrentRow(0);
    auto* field = Find<QLineEdit>("editText");
    field->selectAll();
    // The letters arrive one by one, each as an edit of its own. After the first the two names are
    // no longer equal, and the rest must still go to the second entry while row 0 stays current.
    // The script's list changes as the typing goes on, with no change of list and no OK.
    QTest::keyClicks(field, "Stable");
    EXPECT_EQ(NamesOf(Lists().mLocations), (Names{"Barn", "Stable"}));
    EXPECT_EQ(table->currentRow(), 0);
    // The lists were remembered when the sheet opened, so the two barns put in afterwards go as
    // well.
    Sheet().cancel();
    EXPECT_EQ(NamesOf(Lists().mLocations), (Names{"KITCHEN", "GARDEN", "ATTIC"}))
        << "Cancel restores the lists the sheet opened with";
}

TEST_F(QKRavuzArazSettingsDialogTest, OkStoresTheRowsTheSeparatorsAndMarksTheScript) {
    ShowList(Controller::kTimesOfDay);
    // Asks whether the container would show if the window did, so the answer does not depend on
    // the window being on screen.
    EXPECT_TRUE(Find<QWidget>("seperatorContainer")->isVisibleTo(Sheet().window()));
    auto* separator = Find<QLineEdit>("editSeparatorText");
    EXPECT_EQ(separator->text(), " - ");
    separator->selectAll();
    QTest::keyClicks(separator, " / ");
    // Leaves the list with the separator before OK, so the typed text has to survive the change of
    // list.
    ShowList(Controller::kLocations);
    EXPECT_FALSE(Find<QWidget>("seperatorContainer")->isVisibleTo(Sheet().window()));
    // Moves ATTIC to the top. Unlike a change of list, OK does store a dragged order.
    Sheet().moveRow(2, 0);
    Sheet().doNewButton();
    EXPECT_EQ(Shown().back(), "NEW ENTRY") << "locations follow the heading's capitals";
    Sheet().ok();
    EXPECT_EQ(NamesOf(Lists().mLocations), (Names{"ATTIC", "KITCHEN", "GARDEN", "NEW ENTRY"}));
    EXPECT_EQ(Lists().mTimeOfDaySeparator, " / ");
    EXPECT_TRUE(mScript.IsModified());
}

TEST_F(QKRavuzArazSettingsDialogTest, OptionsEnableTheirDependentsAndStayWhenTheListsTabIsChosen) {
    auto* character = Find<QCheckBox>("ravuzArazCharCheck");
    auto* guess = Find<QCheckBox>("guessCharacterCheck");
    auto* useWindow = Find<QCheckBox>("useRavuzArazWindowCheck");
    auto* position = Find<QCheckBox>("autoPositionWindowCheck");
    // The clicks below toggle, so they switch the options off only if both start out on.
    ASSERT_TRUE(character->isChecked());
    ASSERT_TRUE(useWindow->isChecked());
    character->click();
    EXPECT_FALSE(guess->isEnabled());
    useWindow->click();
    EXPECT_FALSE(position->isEnabled());

    // A list edit is made beside the option changes, to show that Cancel treats them differently:
    // the deleted location comes back, while the options, held by the manager and not by the
    // script, stay as stored.
    ShowList(Controller::kLocations);
    Sheet().doDelete();
    auto* tabs = Find<QTabWidget>("multiPanelView");
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    Sheet().cancel();
    EXPECT_FALSE(mMgr->mCharacterOn) << "stored when the Lists tab was chosen";
    EXPECT_FALSE(mMgr->mUseWindow);
    EXPECT_EQ(NamesOf(Lists().mLocations).size(), 3u);
    // Neither the stored options nor the cancelled deletion counts as a change to the script.
    EXPECT_FALSE(mScript.IsModified());
}
