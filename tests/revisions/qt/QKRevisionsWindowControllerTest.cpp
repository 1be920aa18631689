/*
 * Opens the revisions window on a script with three sets and checks what it shows, what its
 * buttons do and what the script holds afterwards. The window works on a copy of the script's
 * sets, reached through revisionsDialog(): adding, deleting, moving, editing and activating change
 * that copy. OK writes it back and reports the events gathered so far, while Cancel leaves the
 * script as it was. Script sets therefore have to be in place before Open() is called. The last
 * test covers the sheet that ties the window to a document window.
 */
#include "revisions/qt/QKRevisionsWindowController.h"

#include "core/ui/QSDialogFactory.h"
#include "revisions/QSRevisionsDialog.h"
#include "revisions/qt/QKRevisionEditWindowController.h"
#include "revisions/qt/QKRevisionsSheet.h"
#include "revisions/qt/QKRevisionsTableModel.h"
#include "support/core/EventRecorder.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontSpec.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

class QKRevisionsWindowControllerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        SetSets({"Blue", "Pink", "Yellow"});
    }

    // Replaces the script's sets, numbering them from 1 and making the first one active. An empty
    // list leaves the script without sets.
    void SetSets(const std::vector<std::string>& labels) {
        QSRevisionMgr& manager = mText->GetTextData().GetRevisionMgr();
        manager.GetRevisions()->clear();
        int32_t id = 0;
        for (const std::string& label : labels) {
            QSRevisionObject revision;
            revision.SetID(++id);
            revision.SetName(label);
            manager.GetRevisions()->push_back(revision);
        }
        manager.SetActiveRevisionIndex(0);
    }

    static std::vector<std::string> Labels(const QSRevisionMgr::Revisions& revisions) {
        std::vector<std::string> labels;
        for (const QSRevisionObject& revision : revisions)
            labels.push_back(revision.GetName());
        return labels;
    }

    // The window takes its copy here, so later changes to the script's sets are not expected to
    // show in it.
    std::unique_ptr<QKRevisionsWindowController> Open() {
        return std::make_unique<QKRevisionsWindowController>(*mText, nullptr);
    }

    // The lists stand before the fakes that write into them, so they outlive them.
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

// A point is 1/72 inch. The field starts at 7.750, two steps of 0.125 make 8.0, and 8 times 72
// gives the 576 that is stored.
TEST_F(QKRevisionsWindowControllerTest, TheMarkLocationShowsInInchesAndIsStoredInPoints) {
    auto window = Open();
    QDoubleSpinBox& field = window->rMarkLocationField();
    EXPECT_EQ(field.text().toStdString(), "7.750\"");
    EXPECT_EQ(field.singleStep(), 0.125);
    field.stepBy(2);
    EXPECT_EQ(field.value(), 8.0);
    window->okButton().click();
    EXPECT_EQ(mText->GetTextData().GetRevisionMgr().GetMarkLocation(), 576);
    EXPECT_EQ(window->revisionsDialog(), nullptr) << "the model goes with the window";
}

TEST_F(QKRevisionsWindowControllerTest, AScriptWithoutSetsShowsTheDefaultSet) {
    SetSets({});
    auto window = Open();
    QKRevisionsTableModel& table = window->tableModel();
    // Asserted before the cell is read: the window puts one set into its copy when the script has
    // none.
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.data(table.index(0, QKRevisionsTableModel::kRevisionColumn), Qt::DisplayRole)
                  .toString()
                  .toStdString(),
              "Red");
    EXPECT_EQ(window->selectedRow(), 0);
    // The default set exists only in the copy, so after Cancel the script's list is still empty.
    window->cancelButton().click();
    EXPECT_TRUE(mText->GetTextData().GetRevisionMgr().GetRevisions()->empty())
        << "Cancel leaves the script";
}

TEST_F(QKRevisionsWindowControllerTest, EveryColumnShowsWholeWhenTheWindowOpens) {
    SetSets({"Blue", "A revision set with a rather long label", "Yellow"});
    auto window = Open();
    window->show();
    // Lets the pending layout happen, since the scroll bar's range is settled only once the table
    // has its size.
    QCoreApplication::processEvents();
    const QTableView& table = window->revisionNumberTable();
    // A maximum of 0 means there is nothing to scroll to, so even the long label fits.
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0) << "no column behind the scroll bar";
    window->cancelButton().click();
}

// Previous is enabled when a set stands before the active one, Next when one stands after it. A
// single set therefore disables both.
TEST_F(QKRevisionsWindowControllerTest, StepButtonsFollowTheActiveSet) {
    struct Case {
        std::vector<std::string> labels;
        int active;
        bool previous;
        bool next;
    } const cases[] = {
        {{"Blue", "Pink", "Yellow"}, 0, false, true},
        {{"Blue", "Pink", "Yellow"}, 1, true, true},
        {{"Blue", "Pink", "Yellow"}, 2, true, false},
        {{"Blue"}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        SetSets(c.labels);
        // Set before Open(), because the buttons and the selection follow the index the window
        // finds on opening.
        mText->GetTextData().GetRevisionMgr().SetActiveRevisionIndex(c.active);
        auto window = Open();
        EXPECT_EQ(window->previousSetButton().isEnabled(), c.previous);
        EXPECT_EQ(window->nextSetButton().isEnabled(), c.next);
        EXPECT_EQ(window->selectedRow(), c.active) << "the active set is selected";
    }
    SetSets({"Blue", "Pink"});
    auto window = Open();
    // With two sets one step reaches the last, so the button disables itself, and the tick in
    // column 0 moves from row 0 to row 1.
    window->nextSetButton().click();
    EXPECT_EQ(window->revisionsDialog()->GetActiveRevisionIndex(), 1);
    EXPECT_FALSE(window->nextSetButton().isEnabled());
    QKRevisionsTableModel& table = window->tableModel();
    EXPECT_EQ(table.data(table.index(1, 0), Qt::DisplayRole).toString().toStdString(), "✓");
    EXPECT_EQ(table.data(table.index(0, 0), Qt::DisplayRole).toString().toStdString(), "");
}

TEST_F(QKRevisionsWindowControllerTest, DeletingTheLastRowSelectsTheNewLastRow) {
    auto window = Open();
    // Row 2 is gone after the delete, so the selection has to move to 1, the last row left.
    window->selectRevisionRow(2);
    window->deleteButton().click();
    EXPECT_EQ(Labels(*window->revisionsDialog()->GetRevisions()),
              (std::vector<std::string>{"Blue", "Pink"}));
    EXPECT_EQ(window->selectedRow(), 1);

    // Row 0 is the active set, as SetSets left it. The delete is refused with a message and the
    // count stays at 2.
    window->selectRevisionRow(0);
    window->deleteButton().click();
    EXPECT_EQ(window->revisionsDialog()->GetRevisionCount(), 2) << "the active set stays";
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_NE(mLog[0].find("The active revision set cannot be deleted."), std::string::npos)
        << mLog[0];
}

TEST_F(QKRevisionsWindowControllerTest, ARowDroppedOntoAnotherGoesAboveIt) {
    auto window = Open();
    QKRevisionsTableModel& table = window->tableModel();
    // mimeData hands over an object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(table.mimeData({table.index(2, 2)}));
    ASSERT_NE(dragged, nullptr);
    ASSERT_TRUE(dragged->hasFormat(QKRevisionsTableModel::kRowMimeType));
    // Row and column -1 with a valid parent is how Qt reports a drop on an item itself, not
    // between two. Row 2 dropped onto row 0 goes in at 0 and pushes the others down.
    EXPECT_TRUE(table.dropMimeData(dragged.get(), Qt::CopyAction, -1, -1, table.index(0, 1)));
    EXPECT_EQ(Labels(*window->revisionsDialog()->GetRevisions()),
              (std::vector<std::string>{"Yellow", "Blue", "Pink"}));
    EXPECT_EQ(window->selectedRow(), 0);
    // Being active belongs to the set and not to its row: Blue is now in row 1 and must still be
    // the active one.
    EXPECT_EQ(window->revisionsDialog()->GetActiveRevisionName(), "Blue");

    // Data without the table's own row format is refused, even when its text matches a label.
    QMimeData foreign;
    foreign.setText("Blue");
    EXPECT_FALSE(table.dropMimeData(&foreign, Qt::CopyAction, 0, 0, QModelIndex()));
}

TEST_F(QKRevisionsWindowControllerTest, ALabelShowsStyledOnlyWithAStyleOrColour) {
    QSRevisionMgr::Revisions& revisions = *mText->GetTextData().GetRevisionMgr().GetRevisions();
    revisions[1].SetStyle(QSFontSpec::kBold);
    // Setting even the default colour counts as having a colour, so row 2 gets a foreground while
    // row 0, never given one, gets none.
    revisions[2].SetTextColor(QSRevisionObject::kDefaultTextColor);
    auto window = Open();
    QKRevisionsTableModel& table = window->tableModel();
    const int label = QKRevisionsTableModel::kRevisionColumn;
    // An invalid variant leaves the font and colour to the view.
    EXPECT_FALSE(table.data(table.index(0, label), Qt::FontRole).isValid());
    EXPECT_FALSE(table.data(table.index(0, label), Qt::ForegroundRole).isValid());
    EXPECT_TRUE(table.data(table.index(1, label), Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(table.data(table.index(2, label), Qt::ForegroundRole).isValid());
    EXPECT_EQ(table.data(table.index(0, QKRevisionsTableModel::kShowingColumn), Qt::DisplayRole)
                  .toString()
                  .toStdString(),
              "Revised pages only");
    EXPECT_EQ(table.data(table.index(0, QKRevisionsTableModel::kMarkColumn), Qt::DisplayRole)
                  .toString()
                  .toStdString(),
              "*");
    EXPECT_FALSE(table.data(table.index(0, QKRevisionsTableModel::kColorColumn), Qt::DecorationRole)
                     .isNull());
}

TEST_F(QKRevisionsWindowControllerTest, CancelLeavesTheScriptAndOKReportsWhatWasDone) {
    {
        auto window = Open();
        window->addButton().click();
        window->addButton().click();
        // Three sets and two added make five; the newest, in row 4, is selected.
        EXPECT_EQ(window->selectedRow(), 4);
        window->cancelButton().click();
    }
    EXPECT_EQ(Labels(*mText->GetTextData().GetRevisionMgr().GetRevisions()),
              (std::vector<std::string>{"Blue", "Pink", "Yellow"}));
    mEvents.clear();
    auto window = Open();
    window->nextSetButton().click();
    window->addButton().click();
    window->revisionModeCheck().click();
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand in the next line.
    window->revisionTypePopUp().setCurrentIndex(QSRevisionMgr::kAll);
    emit window->revisionTypePopUp().activated(QSRevisionMgr::kAll);
    // Cleared just before OK, so what is compared below was reported by OK and not while clicking.
    mEvents.clear();
    window->okButton().click();
    // The order is the report's own and not that of the clicks: the mode was clicked after the
    // step and the new set, yet it comes first.
    EXPECT_EQ(mEvents,
              (std::vector<std::string>{"ModeOnOff", "AddSet", "ActivateNextSet", "TMAllSets"}));
    QSRevisionMgr& script = mText->GetTextData().GetRevisionMgr();
    EXPECT_EQ(script.GetRevisions()->size(), 4u);
    // The step to the next set reaches the script as index 1; adding a set afterwards did not move
    // it.
    EXPECT_EQ(script.GetStoredActiveRevisionIndex(), 1);
    EXPECT_TRUE(script.GetRevisionMode());
    EXPECT_EQ(script.GetRevisionsShown(), QSRevisionMgr::kAll);
}

TEST_F(QKRevisionsWindowControllerTest, EditingAndActivatingWorkOnTheWindowsCopy) {
    auto window = Open();
    window->selectRevisionRow(1);
    // A double click activates the selected row, here 1, in the copy.
    window->doubleClickOnRow();
    EXPECT_EQ(window->revisionsDialog()->GetActiveRevisionIndex(), 1);

    // Queued before the click on Edit, which does not return until the editor closes. The timer
    // then finds the editor as the active modal widget.
    QTimer::singleShot(0, [] {
        auto* editor =
            qobject_cast<QKRevisionEditWindowController*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        editor->revisionSetTextField().setText("Second Pink");
        editor->okButton().click();
    });
    window->editRevisionBtn().click();
    QKRevisionsTableModel& table = window->tableModel();
    EXPECT_EQ(table.data(table.index(1, QKRevisionsTableModel::kRevisionColumn), Qt::DisplayRole)
                  .toString()
                  .toStdString(),
              "Second Pink");
    // Editing refreshes the row's text but must not lose the selection.
    EXPECT_EQ(window->selectedRow(), 1);
    // The editor's own OK writes to the window's copy; the script's set gets the new name when the
    // window's OK is clicked.
    EXPECT_EQ((*mText->GetTextData().GetRevisionMgr().GetRevisions())[1].GetName(), "Pink")
        << "the script's set changes only with OK";
    mEvents.clear();
    window->okButton().click();
    EXPECT_EQ((*mText->GetTextData().GetRevisionMgr().GetRevisions())[1].GetName(), "Second Pink");
    EXPECT_EQ(mEvents, (std::vector<std::string>{"DblClkActivate", "EditSet"}));
}

TEST_F(QKRevisionsWindowControllerTest, TheSheetIsModalToItsWindowAndGoesWhenClosed) {
    QWidget documentWindow;
    documentWindow.show();
    auto* sheet = new QKRevisionsSheet(*mText, &documentWindow);
    // A QPointer turns null when its object is deleted, which lets the test see the window go
    // without touching freed memory.
    QPointer<QKRevisionsWindowController> controller = sheet->GetController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->parentWidget(), &documentWindow);
    EXPECT_EQ(controller->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(controller->isVisible());
    controller->addButton().click();
    controller->okButton().click();
    // A window closed with deleteLater is destroyed when its deferred delete event is handled. The
    // test runs no event loop of its own, so the event is delivered here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(controller.isNull());
    EXPECT_EQ(mText->GetTextData().GetRevisionMgr().GetRevisions()->size(), 4u);

    // A document window that goes first takes its open sheet with it.
    sheet = new QKRevisionsSheet(*mText, &documentWindow);
    controller = sheet->GetController();
    delete controller.data();
    EXPECT_TRUE(controller.isNull());
}

} // namespace
