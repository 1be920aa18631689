// The element settings window over the sample script, offscreen: its fields pass through the
// model's rules, OK writes the working list into the script and Cancel leaves it alone.
#include "dialogs/qt/elements/QKEditElementsDialogController.h"

#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "dialogs/qt/elements/QKElementsDialog.h"
#include "text/formats/QSFontDesc.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "text/ranges/QSRangeSpec.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <filesystem>

namespace {

// Loads the sample script and opens the window's controller on it. The tests work through the
// named widgets and compare two lists: Working() reaches the list the window edits,
// ScriptElements() the one in the script, which may change only with OK.
class QKEditElementsDialogTest : public ::testing::Test {
protected:
    // The address of mPlatform is passed on while mPlatform is still being built; the file is read
    // in the body, when both objects exist.
    QKEditElementsDialogTest() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        // Clears the modified flag after loading, so that it later tells whether the window
        // changed the document.
        Document().SetModified(false);
        // Made last, so that the window starts from the elements of the sample that was just read.
        mController = std::make_unique<QKEditElementsDialogController>(Document());
    }

    // The platform document answers the base type; the cast holds because the constructor gave it
    // a QSSPDocument.
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSElementList& ScriptElements() { return Document().GetScript().GetElementList(); }
    template <typename Widget> Widget* Find(const char* name) {
        Widget* widget = mController->GetDialog().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QSElement& Working(int row) { return mController->GetModel().GetElements().ElementAt(row); }

    std::vector<std::string> mAlerts;
    // Replaces the dialog factory for the whole test, so alerts are recorded instead of shown. It
    // writes to mAlerts and so comes after it, and it stands before the document and the
    // controller so that it is in place when they are built and still there when they go.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mAlerts};
    QSFlagPlatformDocument mPlatform;
    // The last member is destroyed first, so the controller goes while the document it works on
    // still exists.
    std::unique_ptr<QKEditElementsDialogController> mController;
};

TEST_F(QKEditElementsDialogTest, ANewNamedElementReachesTheScriptOnOk) {
    // A new element is added at the end, so the old count is also its index.
    const int before = ScriptElements().GetCount();
    // The element selected on opening cannot be renamed; the field opens up once the new element
    // is selected.
    EXPECT_FALSE(Find<QLineEdit>("elementEditField")->isEnabled());
    Find<QPushButton>("newButton")->click();
    auto* name = Find<QLineEdit>("elementEditField");
    EXPECT_TRUE(name->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("deleteButton")->isEnabled());
    name->selectAll();
    QTest::keyClicks(name, "Insert");
    Find<QPushButton>("okButton")->click();
    EXPECT_EQ(mController->GetDialog().result(), QDialog::Accepted);
    ASSERT_EQ(ScriptElements().GetCount(), before + 1);
    EXPECT_EQ(ScriptElements().ElementAt(before).GetName(), "Insert");
    // The new element must arrive with a style sheet ID of its own, although nothing in the window
    // asked for one.
    EXPECT_FALSE(ScriptElements().ElementAt(before).GetParagraphSpec().GetStyleSheetID().IsEmpty());
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(QKEditElementsDialogTest, CancelLeavesTheScriptsElementsAsTheyWere) {
    // A copy and not a reference; otherwise the list would be compared with itself.
    const QSElementList before = ScriptElements();
    Find<QPushButton>("newButton")->click();
    // Together the clicks change the list, the fonts of its elements and a paragraph setting, so
    // Cancel is tried against each kind of edit.
    Find<QPushButton>("applyFontToAll")->click();
    Find<QCheckBox>("startNewPageCheckbox")->click();
    Find<QPushButton>("cancelButton")->click();
    EXPECT_EQ(mController->GetDialog().result(), QDialog::Rejected);
    // Equal counts are required before the loop, which steps through the old list without checking
    // for its end.
    ASSERT_EQ(ScriptElements().GetCount(), before.GetCount());
    auto kept = before.GetElements().begin();
    for (const QSElement& element : ScriptElements().GetElements())
        EXPECT_EQ(element, *kept++);
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(QKEditElementsDialogTest, TheShortcutFieldKeepsOneCharacterAndTheSecondModifier) {
    Find<QPushButton>("newButton")->click();
    const int row = mController->GetSelectedElement();
    auto* key = Find<QLineEdit>("shortcutKey");
    key->clear();
    key->setFocus();
    QTest::keyClicks(key, "q");
    EXPECT_EQ(Working(row).GetShortcut(), "q");
    // Puts the cursor behind "q" without selecting it, so "w" arrives as a second character. The
    // field must then keep the newer one instead of growing to "qw".
    key->end(false);
    QTest::keyClicks(key, "w");
    EXPECT_EQ(Working(row).GetShortcut(), "w");
    EXPECT_EQ(key->text(), "w");

    auto* second = Find<QCheckBox>("shortcutUseAltCheckbox");
    second->click();
    // The modifier is stored in front of the key as "Ctrl+", while the key field goes on showing
    // the single character.
    EXPECT_EQ(Working(row).GetShortcut(), "Ctrl+w");
    EXPECT_EQ(key->text(), "w");
    // Another element now owns plain "W". Clicking the box again would turn "Ctrl+w" into "w",
    // which clashes because case does not count, so the change is refused and the box must return
    // to its ticked state.
    Working(0).SetShortcut("W");
    second->click();
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(Working(row).GetShortcut(), "Ctrl+w");
}

TEST_F(QKEditElementsDialogTest, ARefusedSpaceBeforeAlertsAndTheLastGoodValueComesBack) {
    auto* combo = Find<QComboBox>("spaceBeforeCombo");
    QLineEdit* field = combo->lineEdit();
    field->clear();
    // Both steps of the typing, 1 and then 12, lie between 0 and 30, so no alert comes up on the
    // way.
    QTest::keyClicks(field, "12");
    EXPECT_EQ(Working(0).GetParagraphSpec().GetSpaceBefore(), 12);
    EXPECT_TRUE(mAlerts.empty());
    // Added to "12", the 9 gives a number above 30 and the "a" gives no number at all. Each raises
    // one alert, and 12 has to be back in the field before the next key is tried.
    for (const char* refused : {"9", "a"}) {
        QTest::keyClicks(field, refused);
        EXPECT_EQ(field->text(), "12") << refused;
        EXPECT_EQ(Working(0).GetParagraphSpec().GetSpaceBefore(), 12);
    }
    ASSERT_EQ(mAlerts.size(), 2u);
    EXPECT_EQ(mAlerts[0], "alert Enter a number between 0 and 30. [] 0 kind 0 [|]");
    // An emptied field is not refused like the two above: it stores 0 instead of bringing 12 back.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(Working(0).GetParagraphSpec().GetSpaceBefore(), 0);
}

TEST_F(QKEditElementsDialogTest, ARefusedLeftIndentStepsBackAndCapsTheStepper) {
    // These values go into the working list behind the window's back, so the selection change is
    // announced by hand to make the fields show them.
    Working(0).GetParagraphSpec().SetLeftIndent(0);
    Working(0).GetParagraphSpec().SetRightIndent(72);
    mController->GetModel().ElementSelectionChanged();
    auto* left = Find<QDoubleSpinBox>("leftStepper");
    left->stepUp();
    EXPECT_DOUBLE_EQ(left->value(), 0.0);
    // After the refusal the last accepted value becomes the upper limit, so the stepper cannot ask
    // for the refused value again.
    EXPECT_DOUBLE_EQ(left->maximum(), 0.0);
    EXPECT_EQ(Working(0).GetParagraphSpec().GetLeftIndent(), 0);
}

TEST_F(QKEditElementsDialogTest, AClickedRowShowsItsOwnElement) {
    auto* view = Find<QTableView>("elementView");
    mController->GetDialog().show();
    // The position of a row is known only after the view has been laid out, so the window must
    // really be on display before the clicks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mController->GetDialog()));
    for (const char* name : {"Action", "Character", "General"}) {
        // The index found in the script's list also fits the window's table, because nothing has
        // been edited and both lists have the same order.
        const int row = ScriptElements().IndexOf(ScriptElements().FindElementByName(name));
        ASSERT_GE(row, 0) << name;
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        // visualRect() answers in coordinates of the viewport, which is also the widget that
        // receives an item view's mouse events.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(mController->GetSelectedElement(), row) << name;
        EXPECT_EQ(Find<QLineEdit>("elementEditField")->text().toStdString(), name);
        EXPECT_EQ(Find<QComboBox>("nextElementPopUp")->currentText().toStdString(),
                  Working(row).GetReturnKey())
            << name;
    }
}

TEST_F(QKEditElementsDialogTest, OkIsOneUndoStepThatLeavesNoOlderRedo) {
    QSSPText& text = *Document().GetSPText();
    QSUndoMgr& undo = *text.GetUndoMgr();
    // The second paragraph is action; an element change made there and undone leaves a redo.
    const int action = text.GetParagraphRange(0).end;
    text.SetSelectionRange(QSRangeSpec(action, action), false);
    QSChangeCurrentElementCommand(&Document().GetScript(), "Transition").Execute();
    undo.Undo();
    ASSERT_TRUE(undo.CanRedo());

    const int row = ScriptElements().IndexOf(ScriptElements().FindElementByName("Action"));
    ASSERT_GE(row, 0);
    // The indent is read from the text and not from the element, so the test sees whether
    // paragraphs already written are formatted again.
    const int32_t indentBefore = text.GetParagraphSpec(QSRangeSpec(action, action)).GetLeftIndent();
    const int countBefore = ScriptElements().GetCount();
    // Two different edits go into one OK: a wider indent, which changes existing paragraphs, and a
    // new element, which changes the list. One undo must cover both.
    Working(row).GetParagraphSpec().SetLeftIndent(
        Working(row).GetParagraphSpec().GetLeftIndent() + 36);
    Find<QPushButton>("newButton")->click();
    Find<QPushButton>("okButton")->click();
    const int32_t indentAfter = text.GetParagraphSpec(QSRangeSpec(action, action)).GetLeftIndent();
    // If the indent had not changed, the comparisons after undo and redo would prove nothing.
    ASSERT_NE(indentAfter, indentBefore);
    ASSERT_EQ(ScriptElements().GetCount(), countBefore + 1);
    EXPECT_FALSE(undo.CanRedo()) << "the element change of the old list is out of reach";
    ASSERT_TRUE(undo.CanUndo());

    undo.Undo();
    // A single undo has to bring back the list and the indent together.
    EXPECT_EQ(ScriptElements().GetCount(), countBefore);
    EXPECT_EQ(text.GetParagraphSpec(QSRangeSpec(action, action)).GetLeftIndent(), indentBefore);
    // The paragraph must still be known as action after the list has been exchanged, and again
    // after the redo below.
    EXPECT_EQ(text.Elements().GetElementTypeInRange(QSRangeSpec(action, action)),
              QSElement::kAction);
    ASSERT_TRUE(undo.CanRedo());
    undo.Redo();
    EXPECT_EQ(ScriptElements().GetCount(), countBefore + 1);
    EXPECT_EQ(text.GetParagraphSpec(QSRangeSpec(action, action)).GetLeftIndent(), indentAfter);
    EXPECT_EQ(text.Elements().GetElementTypeInRange(QSRangeSpec(action, action)),
              QSElement::kAction);
}

} // namespace

namespace {

// A model whose font window sets the size of the one editable row and confirms, or cancels.
class FontChoosingModel : public QSElementsDialog {
public:
    using QSElementsDialog::QSElementsDialog;
    // False plays the Cancel button: the row is still edited, but the rows are not applied.
    bool mConfirm = true;
    // Keeps the identifier of the row the window was asked to open on, for the test to compare.
    uint64_t mIdentifier = 0;

protected:
    // Takes the place of the font window. It finds the requested row by its identifier, sets size
    // 20 and applies the rows only when confirming. Because the row is edited either way, a
    // cancelled run shows that setting a font alone does not reach the element.
    bool RunFontDialog(const std::shared_ptr<QSFontDialogDataSource>& rows) override {
        mIdentifier = rows->GetIdentifier();
        const int64_t index = rows->IndexForIdentifier(mIdentifier);
        // A negative index means that no row has the identifier. This must be checked before the
        // cast to size_t, which would turn -1 into a huge index.
        if (index < 0)
            return false;
        QSFontDialogItem& row = rows->GetItem(size_t(index));
        // Works on a copy of the whole description and changes just the size, so the row's other
        // font settings go back as they were.
        QSFontDesc desc = row.GetFontDesc();
        desc.SetSize(20);
        row.SetFontDesc(desc);
        if (mConfirm)
            rows->Apply();
        return mConfirm;
    }
    int GetSelectedElement() override { return 3; }
};

TEST_F(QKEditElementsDialogTest, TheFontWindowEditsTheSelectedElementsRowOnly) {
    FontChoosingModel model(ScriptElements());
    const int32_t before = model.GetElements().ElementAt(3).GetFontSpec().GetSize();
    // Built from an empty shared_ptr, this one points at the fixture's document without owning it,
    // so nothing is deleted when it goes. The document has to outlive each use of it.
    const std::shared_ptr<QSDocument> document(std::shared_ptr<void>(), &Document());
    model.mConfirm = false;
    model.EditFont(document);
    // A row's identifier is kFirstElement plus the index of its element, here 3 from
    // GetSelectedElement().
    EXPECT_EQ(model.mIdentifier, QSFontDialogDataSource::kFirstElement + 3);
    EXPECT_EQ(model.GetElements().ElementAt(3).GetFontSpec().GetSize(), before);
    model.mConfirm = true;
    model.EditFont(document);
    EXPECT_EQ(model.GetElements().ElementAt(3).GetFontSpec().GetSize(), 20);
    // Size 20 stays in the model's own list: confirming the font window is not yet the OK that
    // writes to the script.
    EXPECT_EQ(ScriptElements().ElementAt(3).GetFontSpec().GetSize(), before);
}

} // namespace
