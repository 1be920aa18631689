// The macros sheet over the example script, offscreen: the row labels, the key codes OK writes
// for twenty macros, edits of several rows kept, Cancel, the element pop-ups and the arrow keys
// wrapping round the table.
#include "dialogs/qt/macros/QKMacrosDialog.h"

#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "support/dialogs/SampleScriptDocument.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Gives each test twenty macros in place of the script's own, all with the key code "0000", so
// that any other code found later was written by OK.
class QKMacrosDialogTest : public ::testing::Test {
protected:
    QKMacrosDialogTest() {
        std::vector<QSMacroObject>& macros = mScript.Text().GetTextData().GetMacros();
        macros.clear();
        for (int n = 0; n < 20; ++n)
            macros.emplace_back(n == 3 ? "" : "Macro " + std::to_string(n), "text",
                                QKMacrosDialog::kNoElement, QKMacrosDialog::kNoElement, "0000");
        // Replacing the macros is not to count as an edit, because the tests read this flag to
        // learn whether the sheet changed anything.
        mScript.Document().SetModified(false);
    }
    // No event loop runs between tests, so widgets waiting for a deferred delete are flushed by
    // hand. This body runs before the members are destroyed, so the script is still there when
    // those widgets go.
    ~QKMacrosDialogTest() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Open() { mDialog = QKMacrosDialog::DoMacrosDialog(mScript.Document(), nullptr); }
    QKMacrosDialogController& Controller() { return mDialog->GetController(); }
    // Looks a widget up by its object name. A miss is reported under that name and gives null.
    template <typename Widget> Widget* Find(const char* name) {
        Widget* widget = Controller().window()->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::vector<QSMacroObject>& Macros() { return mScript.Text().GetTextData().GetMacros(); }
    // A macro stores the element's name, while the pop-ups show its localized title. Tests compare
    // stored values with this one and what is on screen with ElementTitle.
    std::string ElementName(int32_t type) {
        return mScript.Text().GetElementList()->GetElementOfType(type)->GetName();
    }
    std::string ElementTitle(int32_t type) {
        return mScript.Text().GetElementList()->GetElementOfType(type)->GetLocalizedName();
    }

    SampleScriptDocument mScript;
    std::shared_ptr<QKMacrosDialog> mDialog;
};

} // namespace

// Ten rows share the number keys, with 0 as the tenth, and the next ten add Shift. Row 9 is thus
// Opt-0 and row 10 starts over at Opt-Shift-1. A row with no name ends at the colon, with no space
// after it.
TEST_F(QKMacrosDialogTest, RowsAreLabelledByTheirKeys) {
    const struct {
        int row;
        std::string name;
        const char* label;
    } cases[] = {
        {0, "Cut", "Opt-1: Cut"},        {3, "", "Opt-4:"},
        {9, "Fade", "Opt-0: Fade"},      {10, "Dissolve", "Opt-Shift-1: Dissolve"},
        {19, "End", "Opt-Shift-0: End"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QKMacrosDialogController::RowLabel(c.row, c.name), c.label) << c.row;

    Open();
    auto* table = Find<QListWidget>("macroTable");
    ASSERT_EQ(table->count(), 20);
    EXPECT_EQ(table->item(3)->text(), "Opt-4:");
    EXPECT_EQ(table->item(19)->text(), "Opt-Shift-0: Macro 19");
    EXPECT_EQ(table->currentRow(), 0);
    Controller().cancel();
}

TEST_F(QKMacrosDialogTest, OkKeepsTheEditsOfEveryRowAndWritesTheKeyCodes) {
    Open();
    auto* table = Find<QListWidget>("macroTable");
    auto* title = Find<QLineEdit>("macroTitle");
    auto* text = Find<QLineEdit>("macroText");
    auto* element = Find<QComboBox>("macroElementPopUp");
    title->setText("Smash");
    EXPECT_EQ(table->item(0)->text(), "Opt-1: Smash") << "the label follows the typing";
    text->setText("SMASH CUT TO:");
    element->setCurrentText(QString::fromStdString(ElementTitle(QSElement::kTransition)));
    // The first row's edits stay as the selection leaves it.
    table->setCurrentRow(12);
    // No change of selection follows this edit, so OK itself has to store the row that is being
    // edited. Row 0 was stored by the move to row 12.
    title->setText("Flashback");
    Controller().ok();

    EXPECT_EQ(Macros()[0].GetName(), "Smash");
    EXPECT_EQ(Macros()[0].GetText(), "SMASH CUT TO:");
    EXPECT_EQ(Macros()[0].GetElement(), ElementName(QSElement::kTransition));
    // The transition pop-up was never touched, and setting the element must not spill into it.
    EXPECT_EQ(Macros()[0].GetTransition(), QKMacrosDialog::kNoElement);
    EXPECT_EQ(Macros()[12].GetName(), "Flashback");
    // The first digit is 1 on the Shift rows and the last follows the number key: rows 0 and 10
    // differ in the first, rows 0 and 9 in the last.
    EXPECT_EQ(Macros()[0].GetShortcut(), "0111");
    EXPECT_EQ(Macros()[9].GetShortcut(), "0110");
    EXPECT_EQ(Macros()[10].GetShortcut(), "1111");
    EXPECT_EQ(Macros()[19].GetShortcut(), "1110");
    EXPECT_TRUE(mScript.IsModified());
}

TEST_F(QKMacrosDialogTest, CancelStoresNothingAndOtherCountsKeepTheirCodes) {
    Open();
    Find<QLineEdit>("macroTitle")->setText("Renamed");
    Controller().cancel();
    EXPECT_EQ(Macros()[0].GetName(), "Macro 0");
    EXPECT_FALSE(mScript.IsModified());

    // With five macros instead of twenty, OK assigns no key codes: "0000" stays. As no row was
    // edited either, the document must remain unmodified.
    Macros().resize(5);
    // The new sheet replaces the cancelled one in mDialog, so Controller() now answers the second
    // sheet.
    Open();
    Controller().ok();
    EXPECT_EQ(Macros()[0].GetShortcut(), "0000");
    EXPECT_FALSE(mScript.IsModified()) << "nothing changed";
}

TEST_F(QKMacrosDialogTest, TheElementPopUpsOfferNoElementFirst) {
    Macros()[1].SetElement(ElementName(QSElement::kDialogue));
    // A name the element list does not know must not break the pop-up; it falls back to the first
    // entry.
    Macros()[1].SetTransition("No Such Element");
    Open();
    auto* element = Find<QComboBox>("macroElementPopUp");
    auto* transition = Find<QComboBox>("transitionElementPopUp");
    EXPECT_EQ(element->itemText(0), QKMacrosDialog::kNoElement);
    // The sheet opens on row 0, whose macro has no element. Row 1 with its dialogue element
    // appears only after the selection moves.
    EXPECT_EQ(element->currentIndex(), 0);
    Find<QListWidget>("macroTable")->setCurrentRow(1);
    EXPECT_EQ(element->currentText().toStdString(), ElementTitle(QSElement::kDialogue));
    EXPECT_EQ(transition->currentIndex(), 0) << "an unknown name shows no element";
    element->setCurrentIndex(0);
    Controller().ok();
    // Choosing the first entry stores the kNoElement text, the same value the fixture gives a
    // macro without an element.
    EXPECT_EQ(Macros()[1].GetElement(), QKMacrosDialog::kNoElement);
}

TEST_F(QKMacrosDialogTest, TheArrowKeysWrapRoundTheTable) {
    Open();
    auto* table = Find<QListWidget>("macroTable");
    // The selection starts at row 0, so Up goes to row 19 and Down returns to 0. The last Down is
    // an ordinary step to 1, showing that the wrap happens only at the ends.
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(table->currentRow(), 19);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 1);
    Controller().cancel();
}
