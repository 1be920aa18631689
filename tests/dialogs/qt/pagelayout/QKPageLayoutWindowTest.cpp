// The page layout sheet over the sample script, offscreen: margins through the steppers, OK and
// Cancel, the refusal of margins that leave no text, and two documents' sheets apart.
#include "dialogs/qt/pagelayout/QKPageLayoutWindowController.h"

#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "engine/display/PgEngineDisplay.h"
#include "script/text/QSSPText.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

namespace {

// Loads the example script into a document of its own, so a test can hold two that share nothing.
class SampleDocument {
public:
    SampleDocument() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        // Cleared after loading, so that IsModified later tells only of what a sheet did.
        Document().SetModified(false);
    }
    // The cast holds because the constructor gave mPlatform a QSSPDocument.
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }

private:
    QSFlagPlatformDocument mPlatform;
};

class QKPageLayoutWindowTest : public ::testing::Test {
protected:
    using Window = QKPageLayoutWindowController;

    template <typename Widget> Widget* Find(Window& window, const char* name) {
        Widget* widget = window.GetDialog().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Must stand before the dialog factory, which is built with it and records the alerts there.
    // The factory in turn is in place before the sample script is loaded.
    std::vector<std::string> mAlerts;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mAlerts};
    SampleDocument mSample;
};

TEST_F(QKPageLayoutWindowTest, MarginsShowInInchesAndComeBackAsTruncatedPoints) {
    Window window(mSample.Document(), nullptr);
    window.SetPointsValue(Window::kTop, 72);
    EXPECT_EQ(Find<QLabel>(window, "topMarginsField")->text(), "1.000\"");
    // 100 / 72 is 1.3888..., shown rounded to three decimals.
    window.SetPointsValue(Window::kTop, 100);
    EXPECT_EQ(Find<QLabel>(window, "topMarginsField")->text(), "1.389\"");
    auto* top = Find<QDoubleSpinBox>(window, "topMarginsStepper");
    top->stepUp();
    // One step takes 100 points to 109, about an eighth of an inch.
    EXPECT_EQ(window.PointsValue(Window::kTop), 109);
    // Every whole point must survive the trip through inches, which truncation makes delicate. 5
    // points are 0.0694 inches; kept as 0.069 they would come back as 4.968 and be cut to 4. The
    // assertion stops at the first value that fails.
    for (int points = 0; points <= 648; ++points) {
        window.SetPointsValue(Window::kBottom, points);
        ASSERT_EQ(window.PointsValue(Window::kBottom), points);
    }
    // 9 inches are 648 points, the upper limit: a step beyond it changes nothing, and neither does
    // a step below 0.
    top->setValue(9.0);
    top->stepUp();
    EXPECT_EQ(window.PointsValue(Window::kTop), 648);
    top->setValue(0.0);
    top->stepDown();
    EXPECT_EQ(window.PointsValue(Window::kTop), 0);
}

// Every text the margins page shows has the room to show it whole.
TEST_F(QKPageLayoutWindowTest, TheMarginFieldsShowTheirNumbersWhole) {
    Window window(mSample.Document(), nullptr);
    window.SetPointsValue(Window::kTop, 648);
    // The widths come from the layout, and isVisible is true only in a shown window, so the dialog
    // has to be shown before anything is measured.
    window.GetDialog().show();
    QWidget* page = Find<QWidget>(window, "margins");
    for (QLabel* label : page->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        // The contents rectangle leaves out the label's frame, where no text can go.
        EXPECT_GE(label->contentsRect().width(),
                  label->fontMetrics().horizontalAdvance(label->text()));
    }
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        // A hidden edit shows no text, so its width does not matter.
        if (!edit->isVisible())
            continue;
        SCOPED_TRACE(edit->text().toStdString());
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()));
    }
}

TEST_F(QKPageLayoutWindowTest, ThePaperListShowsTheDocumentsPaper) {
    Window window(mSample.Document(), nullptr);
    auto* paper = Find<QComboBox>(window, "paperTypePopUp");
    ASSERT_EQ(paper->count(), 2);
    EXPECT_EQ(paper->itemText(0), "US Letter");
    EXPECT_EQ(paper->itemText(1), "A4");
    EXPECT_EQ(paper->currentText().toStdString(), mSample.Text().GetPaperName());
}

TEST_F(QKPageLayoutWindowTest, OkWritesTheMarginAndMarksTheDocumentCancelChangesNothing) {
    // Three sheets follow one another, each destroyed at the end of its block, so each new one
    // starts from what the document holds by then.
    const int before = mSample.Text().GetTopMargin();
    {
        Window window(mSample.Document(), nullptr);
        window.SetPointsValue(Window::kTop, 108);
        window.cancel();
    }
    EXPECT_EQ(mSample.Text().GetTopMargin(), before);
    EXPECT_FALSE(mSample.Document().IsModified());
    {
        Window window(mSample.Document(), nullptr);
        window.ok();
        EXPECT_EQ(window.GetDialog().result(), QDialog::Accepted);
    }
    EXPECT_EQ(mSample.Text().GetTopMargin(), before);
    // OK marks the document even though no margin was changed, which is how it differs from
    // Cancel.
    EXPECT_TRUE(mSample.Document().IsModified());
    {
        Window window(mSample.Document(), nullptr);
        window.SetPointsValue(Window::kTop, 108);
        window.ok();
    }
    EXPECT_EQ(mSample.Text().GetTopMargin(), 108);
    EXPECT_TRUE(mAlerts.empty());
}

// The first line of the script stands at the top margin (the sample's header is shorter than
// the room above it), so a taller margin moves it down; Undo takes the whole sheet back and
// Redo brings it again.
TEST_F(QKPageLayoutWindowTest, ANewTopMarginMovesTheTextDownAndOneUndoTakesTheSheetBack) {
    QSSPText& text = mSample.Text();
    text.SetPageView();
    const int margin = text.GetTopMargin();
    // Asks the engine afresh at each call, so the later checks see the layout after the sheet, the
    // Undo and the Redo.
    const auto firstLineTop = [&text] { return PgEngineLineTopInPage(text.GetRozavRef(), 0); };
    // The rest relies on this: if the first line did not start at the margin, its later position
    // would say nothing about the margin.
    ASSERT_EQ(firstLineTop(), margin);
    {
        Window window(mSample.Document(), nullptr);
        window.SetPointsValue(Window::kTop, 144);
        window.ok();
    }
    EXPECT_EQ(text.GetTopMargin(), 144);
    EXPECT_EQ(firstLineTop(), 144);

    QSUndoMgr& undo = *text.GetUndoMgr();
    EXPECT_EQ(undo.GetUndoTitle(), "Undo Page Layout");
    // A single Undo must restore both the stored margin and the laid-out text.
    undo.Undo();
    EXPECT_EQ(text.GetTopMargin(), margin);
    EXPECT_EQ(firstLineTop(), margin);
    undo.Redo();
    EXPECT_EQ(text.GetTopMargin(), 144);
    EXPECT_EQ(firstLineTop(), 144);
}

TEST_F(QKPageLayoutWindowTest, MarginsThatLeaveNoTextAreRefusedAndTheSheetStays) {
    const int before = mSample.Text().GetTopMargin();
    Window window(mSample.Document(), nullptr);
    window.GetDialog().show();
    // Each margin is within its own limit, but together they take 1296 points, or 18 inches, more
    // than the height of either paper offered. The refusal therefore concerns the sum and not a
    // single field.
    window.SetPointsValue(Window::kTop, 648);
    window.SetPointsValue(Window::kBottom, 648);
    window.ok();
    // The dialog was shown first, as otherwise this could not tell a sheet that stayed from one
    // that closed.
    EXPECT_TRUE(window.GetDialog().isVisible());
    EXPECT_EQ(mSample.Text().GetTopMargin(), before);
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_NE(mAlerts[0].find("leave no room"), std::string::npos);
}

TEST_F(QKPageLayoutWindowTest, TwoDocumentsSheetsEndEachOnItsOwn) {
    SampleDocument second;
    QWidget firstWindow;
    QWidget secondWindow;
    // The guarded pointers turn null when a sheet is deleted, which lets the test see that each
    // one goes away by itself after it ends.
    QPointer<Window> first = Window::DoPageLayoutSheet(mSample.Document(), &firstWindow);
    QPointer<Window> other = Window::DoPageLayoutSheet(second.Document(), &secondWindow);
    ASSERT_TRUE(first && other);
    // Changed while both sheets are open, and the other is cancelled before this one gets its OK,
    // so any state they shared would show in the margins below.
    other->SetPointsValue(Window::kTop, 144);
    first->cancel();
    other->ok();
    // No event loop runs here, so the deferred deletes have to be delivered by hand before the
    // pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(other.isNull());
    EXPECT_EQ(second.Text().GetTopMargin(), 144);
    EXPECT_NE(mSample.Text().GetTopMargin(), 144);
    EXPECT_FALSE(mSample.Document().IsModified());
    EXPECT_TRUE(second.Document().IsModified());
}

} // namespace

namespace {

TEST_F(QKPageLayoutWindowTest, TheOptionsPageMapsTheLeadingAndSavesTheScriptsOptions) {
    QSSPText& text = mSample.Text();
    // The options are set before the window is built, because it takes its values from the text
    // then. Smart quotes start off, so finding them on at the end must come from the sheet.
    text.Appearance().SetLineHeightAdjustment(-1);
    text.SetSmartQuotes(false);
    {
        Window window(mSample.Document(), nullptr);
        auto* spacing = window.GetDialog().findChild<QComboBox*>("lineSpacingPopup");
        ASSERT_NE(spacing, nullptr);
        EXPECT_EQ(spacing->currentIndex(), 0);
        EXPECT_TRUE(window.GetDialog().findChild<QWidget*>("dialogueBreakCheckBox")->isEnabled());
        // In both cases checked here the adjustment is the index minus one: -1 shows as index 0,
        // and index 3 is saved as 2.
        spacing->setCurrentIndex(3);
        window.GetDialog().findChild<QAbstractButton*>("smartQuotesCheckBox")->setChecked(true);
        window.ok();
    }
    EXPECT_EQ(text.Appearance().GetLineHeightAdjustment(), 2);
    EXPECT_TRUE(text.AreSmartQuotesOn());
}

} // namespace
