// The Assign Voices sheet over a script with three actors and two characters: new actor names,
// the name check, deleting an actor, the sliders' levels, the narrator on OK and Cancel putting
// every edit back.
#include "dialogs/qt/voices/QKAssignVoicesDialog.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/text/QSSPText.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <set>

namespace {

// Keeps the order of the actors, so the comparisons also notice an actor that has come back in the
// wrong place.
std::vector<std::string> NamesOf(const std::vector<QSActor>& actors) {
    std::vector<std::string> names;
    for (const QSActor& actor : actors)
        names.push_back(actor.GetName());
    return names;
}

// Opens the sheet's controller over a script seeded with actors, characters and a narrator. The
// tests press the sheet's own buttons or call the controller, then read the script's data, which
// the edits reach before OK is pressed.
class QKAssignVoicesDialogTest : public ::testing::Test {
protected:
    // The document is given the address of mPlatform while that member is still being built, so
    // its constructor can do no more than keep the address.
    QKAssignVoicesDialogTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        // The numbers start at 3 on purpose. With three actors the search for a new name begins
        // around names that are taken, while the free numbers 1 and 2 lie below it.
        Text().GetTextData().GetActors() = {QSActor("Actor 3"), QSActor("Actor 4"),
                                            QSActor("Actor 5")};
        // BOB has an actor and ALICE has none, which covers a character whose actor is deleted and
        // one who is given an actor for the first time.
        Text().GetTextData().GetRavuzArazLists().mCharacters = {QSCharacter("BOB", "Actor 4"),
                                                                QSCharacter("ALICE", "")};
        Text().GetTextData().GetVoicePrefs().SetNarrator(QSCharacter("Voice", "Actor 5"));
        // Created last, because the sheet reads the actors, the characters and the narrator as it
        // opens, and because the fake dialog factory has to be in place.
        mController = std::make_unique<QKAssignVoicesDialogController>(
            std::make_shared<QKAssignVoicesDialog>(Text()), nullptr);
    }
    // The cast holds because the constructor gave mPlatform a QSSPDocument.
    QSSPText& Text() { return *static_cast<QSSPDocument&>(*mPlatform.GetDocument()).GetSPText(); }
    template <typename Widget> Widget* Find(const char* name) {
        Widget* widget = mController->window()->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void SelectActor(int row) { Find<QTableView>("actorsTable")->selectRow(row); }

    QSFlagPlatformDocument mPlatform;
    std::vector<std::string> mLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    // Last in the class, so it is destroyed first, while the document and the dialog factory it
    // uses still exist.
    std::unique_ptr<QKAssignVoicesDialogController> mController;
};

TEST_F(QKAssignVoicesDialogTest, ANewActorTakesTheFirstFreeNumberFromTheCount) {
    // Counting up from the three actors there are, the taken names are passed over until Actor 6
    // is free. Actor 1 and Actor 2 are not filled in.
    Find<QPushButton>("newButton")->click();
    EXPECT_EQ(NamesOf(Text().GetTextData().GetActors()),
              (std::vector<std::string>{"Actor 3", "Actor 4", "Actor 5", "Actor 6"}));
    // The new actor becomes the selected one, with its name in the field ready for typing.
    EXPECT_EQ(mController->selectedActor(), 3);
    EXPECT_EQ(Find<QLineEdit>("actorsName")->text(), "Actor 6");
}

TEST_F(QKAssignVoicesDialogTest, ARenameToAnotherActorsNameIsRefused) {
    // The check depends on the selection: with false it judges a rename of the selected actor,
    // whose own name is allowed. With true it judges a new actor, for whom any existing name is
    // taken.
    SelectActor(0);
    EXPECT_FALSE(mController->validNewActorName("Actor 4", false));
    EXPECT_TRUE(mController->validNewActorName("Actor 3", false)) << "its own name";
    EXPECT_FALSE(mController->validNewActorName("Actor 3", true));
    EXPECT_FALSE(mController->validNewActorName("", false));

    auto* name = Find<QLineEdit>("actorsName");
    name->setText("Actor 4");
    // Called directly, since setting the text from code does not count as finishing an edit. A
    // refused name leaves the actor as it was.
    mController->editTextToCell();
    EXPECT_EQ(Text().GetTextData().GetActors()[0].GetName(), "Actor 3");
    name->setText("Narrator Jane");
    mController->editTextToCell();
    EXPECT_EQ(Text().GetTextData().GetActors()[0].GetName(), "Narrator Jane");
    EXPECT_EQ(Find<QTableView>("actorsTable")->model()->index(0, 0).data().toString(),
              "Narrator Jane");
}

TEST_F(QKAssignVoicesDialogTest, TheNameCheckComparesEveryActorPastASixteenBitCount) {
    std::vector<QSActor>& actors = Text().GetTextData().GetActors();
    // This makes 33003 actors, the last at index 33002, beyond the 32767 that a signed sixteen-bit
    // counter can reach. A counter of that size would not get to Extra 32999, the name asked for
    // below.
    for (int n = 0; n < 33000; ++n)
        actors.emplace_back("Extra " + std::to_string(n));
    EXPECT_FALSE(mController->validNewActorName("Extra 32999", true));
    // The first number not handed out, so a check over the whole list must find it free.
    EXPECT_TRUE(mController->validNewActorName("Extra 33000", true));
}

TEST_F(QKAssignVoicesDialogTest, DeletingAnActorAsksAndLeavesTheCharactersName) {
    SelectActor(1);
    // The question is asked first, and a cancelled answer leaves the three actors in place.
    mDialogs->mAlertAnswer = QSAlertResult::Cancel;
    mController->deleteCharacter();
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], std::string("alert ") + QKAssignVoicesDialogController::kDeleteQuestion +
                           " [] 1 kind 0 [|]");
    EXPECT_EQ(Text().GetTextData().GetActors().size(), 3u);

    mDialogs->mAlertAnswer = QSAlertResult::OK;
    mController->deleteCharacter();
    EXPECT_EQ(NamesOf(Text().GetTextData().GetActors()),
              (std::vector<std::string>{"Actor 3", "Actor 5"}));
    // The character keeps the name of an actor who no longer exists; deleting does not clear it.
    EXPECT_EQ(Text().GetTextData().GetRavuzArazLists().mCharacters[0].mActor, "Actor 4");
    // Row 0 is BOB. No row matches his actor any more, so nothing may be selected in the actors'
    // table beside him, not even the actor who moved into the freed row.
    Find<QTableView>("characterTable")->selectRow(0);
    EXPECT_FALSE(Find<QTableView>("actorsCharacterTable")->selectionModel()->hasSelection());
}

TEST_F(QKAssignVoicesDialogTest, SliderPositionsReadBackAsLevels) {
    // The five stops are 20 apart, so 60 gives 60 / 20 - 1 = 2. A value between the stops, such as
    // 50, or below them, such as 0, reads as the highest level, 4.
    struct Case {
        int value;
        int level;
    } const cases[] = {{20, 0}, {40, 1}, {60, 2}, {80, 3}, {100, 4}, {50, 4}, {0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(QKAssignVoicesDialogController::LevelOfSlider(c.value), c.level);
    }
    // The way back must give a stop that is recognised. For levels 0 to 3 a position off the stops
    // would show up, because it reads as 4.
    for (int level = 0; level <= 4; ++level)
        EXPECT_EQ(QKAssignVoicesDialogController::LevelOfSlider(
                      QKAssignVoicesDialogController::SliderValue(level)),
                  level);
}

TEST_F(QKAssignVoicesDialogTest, OkNamesTheNarratorAndCancelPutsEverythingBack) {
    // The narrator's actor is selected as the sheet opens.
    auto* narrators = Find<QTableView>("naratorVoiceTable");
    ASSERT_TRUE(narrators->selectionModel()->hasSelection());
    // Row 2 is Actor 5, the narrator's actor from the constructor.
    EXPECT_EQ(narrators->selectionModel()->currentIndex().row(), 2);

    // Makes one edit of each kind. The new actor is Actor 6, and deleting row 0 removes Actor 3,
    // so the list is then Actor 4, Actor 5, Actor 6.
    Find<QPushButton>("newButton")->click();
    SelectActor(0);
    mDialogs->mAlertAnswer = QSAlertResult::OK;
    mController->deleteCharacter();
    // Row 1 is ALICE, and row 0 of the actors is now Actor 4. Selecting an actor for her assigns
    // it at once, without waiting for OK.
    Find<QTableView>("characterTable")->selectRow(1);
    Find<QTableView>("actorsCharacterTable")->selectRow(0);
    EXPECT_EQ(Text().GetTextData().GetRavuzArazLists().mCharacters[1].mActor, "Actor 4");
    mController->cancel();
    EXPECT_EQ(NamesOf(Text().GetTextData().GetActors()),
              (std::vector<std::string>{"Actor 3", "Actor 4", "Actor 5"}));
    EXPECT_EQ(Text().GetTextData().GetRavuzArazLists().mCharacters[1].mActor, "");
    // Cancel also leaves the narrator under the name Voice, whereas OK below names the narrator
    // anew.
    EXPECT_EQ(Text().GetTextData().GetVoicePrefs().GetNarrator().GetName(), "Voice");

    // A second sheet over the restored text. Its widgets are looked up through its own window,
    // because Find() searches that of the first controller.
    QKAssignVoicesDialogController again(std::make_shared<QKAssignVoicesDialog>(Text()), nullptr);
    again.window()->findChild<QTableView*>("naratorVoiceTable")->selectRow(0);
    auto* readTable = again.window()->findChild<QTableView*>("naratorReadTable");
    QAbstractItemModel& reading = *readTable->model();
    ASSERT_GT(reading.rowCount(), 0);
    // The view's header counts the rows the view knows of, so rows added to the model without the
    // table being told would be noticed.
    EXPECT_EQ(readTable->verticalHeader()->count(), reading.rowCount()) << "the table shows them";
    // Column 1 holds the element's title and column 0 its check box. Clearing the box for Action
    // marks it as not to be read, and the preferences keep it in capitals, as ACTION.
    for (int row = 0; row < reading.rowCount(); ++row)
        if (reading.index(row, 1).data().toString() == "Action")
            reading.setData(reading.index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    again.ok();
    EXPECT_EQ(Text().GetTextData().GetVoicePrefs().GetSkippedElements(),
              (std::set<std::string>{"ACTION"}));
    EXPECT_EQ(Text().GetTextData().GetVoicePrefs().GetNarrator().GetName(), "Narrator");
    // Row 0 was chosen as the narrator's actor, and after the cancel that is Actor 3 again.
    EXPECT_EQ(Text().GetTextData().GetVoicePrefs().GetNarrator().mActor, "Actor 3");
}

TEST(QKAssignVoicesSheetTest, TheSheetKeepsItsDialogUntilItEnds) {
    QSFlagPlatformDocument platform(new QSSPDocument(&platform));
    QSSPText& text = *static_cast<QSSPDocument&>(*platform.GetDocument()).GetSPText();
    QWidget window;
    // The call returns while the sheet is still open. Nothing is handed back to hold on to, so the
    // sheet has to keep its controller and dialog alive by itself until it ends.
    QKAssignVoicesDialogController::RunAssignVoicesDialog(&window, text);
    // The guarded pointer turns null when the sheet is destroyed, which is what the last check
    // reads.
    QPointer<QDialog> sheet = window.findChild<QDialog*>("AssignVoicesDialog");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->isVisible());
    sheet->findChild<QPushButton*>("cancelButton")->click();
    // The sheet is deleted later, not during the click, and without an event loop that deletion
    // has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

} // namespace
