/*
 * Opens the font window over script documents, works its check boxes, size box and row table as a
 * user would, and checks both the script text and the sample view. The tests on the recording
 * fixture look at font specs, control states and logged alerts. The others let the real drawing
 * run and judge it from grabbed images, by counting dark pixels or by comparing whole pictures.
 * Where the window runs modally, the answer has to be queued before DoFontDialog is called, since
 * that call returns only once the window has ended.
 */
#include "dialogs/qt/fonts/QKFontDialog.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QKRozavTextView.h"
#include "support/platform/dialogs/AnswerNextDialog.h"
#include "support/revisions/TrackedScriptFixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>

using namespace qs::test;

namespace {

// Finds a box by its exact visible title, so a test depends on the wording in the window. Null
// means no box bears that title.
QCheckBox* Box(QKFontDialog& dialog, const char* title) {
    for (QCheckBox* box : dialog.GetWindow().findChildren<QCheckBox*>())
        if (box->text() == title)
            return box;
    return nullptr;
}
// The size box is told from the other combo boxes by being editable; the first editable one found
// is taken.
QComboBox* Sizes(QKFontDialog& dialog) {
    for (QComboBox* box : dialog.GetWindow().findChildren<QComboBox*>())
        if (box->isEditable())
            return box;
    return nullptr;
}

class FontWindowTest : public TrackedScriptTest {
protected:
    FontWindowTest() {
        Given("INT. HOUSE - DAY", {});
        Document().SetTrackingState(0);
        // "INT." bold, the rest not: the selection's bold is mixed.
        Text().SetFontSpec(QSFontDesc::MakeAddStyle(QSFontSpec::kBold), QSRangeSpec(0, 4), false);
        // The selection is "INT. HOU", four bold characters followed by four plain ones.
        Text().Selection().SetSelection(QSRangeSpec(0, 8), false);
    }
    std::unique_ptr<QKFontDialog> Open() {
        mSource = std::make_shared<QSFontDialogDataSource>(
            Document().shared_from_this(), QSFontDialogDataSource::kSelectedText, nullptr,
            &mDisplay);
        return std::make_unique<QKFontDialog>(mSource);
    }
    // Kept by the fixture as well as passed to the dialog, so the source lives on after a test
    // drops its dialog. Opening again replaces it.
    std::shared_ptr<QSFontDialogDataSource> mSource;
};

// The font window over a script document drawn by the program's own graphics, which the
// recording fixture above replaces.
class FontWindowSampleTest : public ::testing::Test {
protected:
    FontWindowSampleTest() : mPlatform(new QSSPDocument(&mPlatform)) {}
    std::unique_ptr<QKFontDialog> Open() {
        return std::make_unique<QKFontDialog>(std::make_shared<QSFontDialogDataSource>(
            mPlatform.GetDocument()->shared_from_this(), QSFontDialogDataSource::kAllRows, nullptr,
            nullptr));
    }
    QSFlagPlatformDocument mPlatform;
};

// Where the sample view shows ink: its left and right ends and how many dark pixels.
struct Ink {
    // An end of -1 means no dark pixel was found; pixels is then 0.
    int left = -1;
    int right = -1;
    int pixels = 0;
};
// Grabbing paints the widget into an image, so the result does not depend on what covers the
// window on screen. The ends are image pixels, which match widget widths at a device pixel ratio
// of 1.
Ink InkOf(QKRozavTextView& view) {
    const QImage image = view.grab().toImage();
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink.pixels;
                // The first dark pixel has to replace the -1, which a plain minimum would keep for
                // good. The right end needs no such case, as the maximum of -1 and x is x.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

} // namespace

TEST_F(FontWindowTest, AMixedBoldIsShownMixedAndAClickMakesTheWholeSelectionBold) {
    std::unique_ptr<QKFontDialog> dialog = Open();
    EXPECT_EQ(dialog->GetSelectedRow(), 1) << "the selected text";
    QCheckBox* bold = Box(*dialog, "Bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->checkState(), Qt::PartiallyChecked);
    bold->click();
    EXPECT_EQ(bold->checkState(), Qt::Checked) << "a click never leaves it mixed";
    // Queued first, because DoFontDialog blocks until OK is pressed from inside it.
    AnswerNextDialog<QDialog>([&dialog](QDialog&) { dialog->Ok(); });
    EXPECT_TRUE(dialog->DoFontDialog());
    // Only the second half of the selection is looked at: it began plain, while the first four
    // characters were bold before the dialog opened and would prove nothing.
    EXPECT_NE(Text().GetFontSpec(QSRangeSpec(4, 8)).GetStyle() & QSFontSpec::kBold, 0u);
}

TEST_F(FontWindowTest, ASizeOutOfRangeIsPutBackAndNoSizeIsRefusedOnOk) {
    std::unique_ptr<QKFontDialog> dialog = Open();
    QComboBox* sizes = Sizes(*dialog);
    ASSERT_NE(sizes, nullptr);
    const QString current = sizes->currentText();
    // 250 lies above the limit of 200 that the alert names, and the box returns to its former text
    // at once, with no OK needed.
    sizes->setCurrentText("250");
    EXPECT_EQ(sizes->currentText(), current);
    // An empty box is not put back in the same way; it stays empty until OK refuses it.
    sizes->setCurrentText("");
    // Cleared so that the exact comparison below sees nothing but the alert that OK raises.
    mLog.clear();
    AnswerNextDialog<QDialog>([&dialog, this](QDialog& window) {
        dialog->Ok();
        EXPECT_TRUE(window.isVisible()) << "refused: still open";
        EXPECT_EQ(mLog, (std::vector<std::string>{
                            "alert Enter a font size between 1 and 200 [] 0 kind 1 [|]"}));
        // The refused OK leaves the window running, so it must be ended here or DoFontDialog would
        // not return.
        window.reject();
    });
    // Read after the edits in the size box but before the dialog runs, so the comparison covers
    // the refused OK and the cancel.
    const QSFontDesc before = Text().GetFontSpec(QSRangeSpec(0, 8));
    EXPECT_FALSE(dialog->DoFontDialog());
    EXPECT_EQ(Text().GetFontSpec(QSRangeSpec(0, 8)), before) << "Cancel changes nothing";
}

TEST_F(FontWindowTest, OnlyEditableRowsSelectAndEachRowDimsTheControlsItCannotUse) {
    std::unique_ptr<QKFontDialog> dialog = Open();
    // The row flags are read from the items themselves, which needs the standard item model behind
    // the table.
    auto* model = qobject_cast<QStandardItemModel*>(
        dialog->GetWindow().findChild<QTableView*>()->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(0)->flags() & Qt::ItemIsSelectable) << "Features";
    EXPECT_FALSE(model->item(4)->flags() & Qt::ItemIsSelectable) << "Index Card";
    EXPECT_TRUE(model->item(2)->flags() & Qt::ItemIsSelectable) << "Scene Numbers";
    dialog->SelectRow(2);
    EXPECT_FALSE(Box(*dialog, "Strike-out")->isEnabled());
    EXPECT_TRUE(Box(*dialog, "Bold")->isEnabled());
    // Going back to row 1 shows that the dimming follows the selected row and is undone when
    // another row can use the control.
    dialog->SelectRow(1);
    EXPECT_TRUE(Box(*dialog, "Strike-out")->isEnabled());
}

TEST_F(FontWindowSampleTest, TheSampleIsAnEngineTextInTheRowsFontWrappedAtTheViewsWidth) {
    std::unique_ptr<QKFontDialog> dialog = Open();
    dialog->GetWindow().show();
    // The view gets its real size only once the window is shown, and the widths measured below
    // depend on that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog->GetWindow()));
    QKRozavTextView& view = dialog->GetSampleView();
    QSRozavText& sample = dialog->GetSampleText();
    namespace range = qs::textinterface::range;

    const Ink first = InkOf(view);
    EXPECT_GT(first.pixels, 100) << "the sample is drawn";
    // Wider than a text of its own default page, and never past the view.
    EXPECT_GT(first.right - first.left, 200);
    EXPECT_LT(first.right, view.width());

    Box(*dialog, "Bold")->click();
    EXPECT_NE(sample.GetFontSpec(range::DOCUMENT).GetStyle() & QSFontSpec::kBold, 0u);
    Sizes(*dialog)->setCurrentText("24");
    EXPECT_EQ(sample.GetFontSpec(range::DOCUMENT).GetSize(), 24);
    // By now both the bold and the size of 24 are in force, so the growth in dark pixels comes
    // from the two together.
    const Ink larger = InkOf(view);
    EXPECT_GT(larger.pixels, first.pixels) << "drawn again in the larger font";
    EXPECT_LT(larger.right, view.width()) << "wrapped at the view's width";
    dialog->GetWindow().hide();
}

namespace {

// The sample script in a window of its own, with its cues, transitions and ending set in from
// the left or against the right margin.
class FontWindowOverAScriptTest : public ::testing::Test {
protected:
    FontWindowOverAScriptTest()
        : mPlatform(new QSSPDocument(&mPlatform)), mScriptView(new QKRozavTextView) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        auto* layout = new QVBoxLayout(&mScriptWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout gives the view to mScriptWindow, which deletes it; hence the plain pointer.
        // The window is declared after mPlatform, so window and view are gone before the document
        // is.
        layout->addWidget(mScriptView);
        mScriptWindow.resize(900, 1100);
    }
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    // Asks for a redraw before grabbing, so that the picture comes from the text as it is laid out
    // now.
    QImage DrawScript() {
        mScriptView->setNeedsDisplay();
        return mScriptView->grab().toImage();
    }
    QSFlagPlatformDocument mPlatform;
    QWidget mScriptWindow;
    QKRozavTextView* mScriptView;
};

} // namespace

TEST_F(FontWindowOverAScriptTest, TheScriptDrawsAsAloneWhileTheSampleIsLaidOutInOtherFonts) {
    mScriptWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mScriptWindow));
    mScriptView->setTheRozavText(Document().GetSPText()->weak_from_this());
    // The reference picture has to be taken before the font window exists, while nothing else has
    // been laid out.
    const QImage alone = DrawScript();
    // Guards the comparison itself: at a view width of 900, some ink must lie beyond 675. Text set
    // against the right margin moves when its measured width changes, so a script without it would
    // show less.
    ASSERT_GT(InkOf(*mScriptView).right, mScriptView->width() * 3 / 4) << "a line at the right";

    QKFontDialog dialog(std::make_shared<QSFontDialogDataSource>(
        mPlatform.GetDocument()->shared_from_this(), QSFontDialogDataSource::kAllRows, nullptr,
        nullptr));
    dialog.GetWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog.GetWindow()));
    dialog.GetWindow().activateWindow();
    (void)QTest::qWaitForWindowActive(&dialog.GetWindow());
    // The steps build on one another: "shown" changes nothing, and "larger" is drawn with the bold
    // of the step before it.
    const struct Step {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"shown", [] {}},
        {"bold", [&] { Box(dialog, "Bold")->click(); }},
        {"larger", [&] { Sizes(dialog)->setCurrentText("24"); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Grabbing the sample makes it lay out and draw in its own font right before the script is
        // drawn again, which is the order that could disturb the script.
        EXPECT_GT(InkOf(dialog.GetSampleView()).pixels, 100) << "the sample is drawn";
        // Whole images are compared, so a single differing pixel fails the step.
        EXPECT_TRUE(DrawScript() == alone);
    }
    dialog.GetWindow().hide();
}
