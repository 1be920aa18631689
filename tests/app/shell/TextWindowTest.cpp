// A rich-text ("Text") document opened into its window: its text in a focused rich-text view,
// typing, Edit ▸ Undo, Save and reopening, the close question, and the window's own commands.
#include "app/QKQuillstoneCommonDialogFactory.h"
#include "app/shell/QKRTDocument.h"
#include "core/commands/QSCommand.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "document/QSRTDocument.h"
#include "document/QSRTText.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "text/formats/QSFontSpec.h"
#include "views/panes/QSTextDisplay.h"
#include "views/qt/controller/QKRTView.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKFontPanel.h"
#include "windows/qt/controllers/QKRTWindowController.h"
#include "windows/qt/wrappers/QKRTWindow.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Command numbers are stored and sent: they must not change.
constexpr int32_t kPageViewCommand = 7102;
constexpr int32_t kSpeedViewCommand = 50308;
constexpr int32_t kNormalViewCommand = 50309;
constexpr int32_t kNightModeCommand = 50508;

// Each test gets its own copy of the stored text document in the test's folder, so saving over it
// leaves the test data as it was.
class TextWindowTest : public DocumentWindowFixture {
protected:
    // Without an overwrite option copy_file throws when the target is already there or the source
    // is missing, so a test does not start on an old or absent file.
    TextWindowTest() { fs::copy_file(fs::path(QS_TEST_DATA_DIR) / "text-document.qsx", File()); }
    ~TextWindowTest() override {
        // Night mode is process-wide: every test starts and ends in the day theme.
        if (QSAppPrefs::The().IsNightMode())
            QSAppPrefs::The().SetNightMode(false);
    }

    fs::path File() const { return mFolder.Path() / "text-document.qsx"; }
    // The cast to a reference throws std::bad_cast for a window of another kind, so callers need
    // no null check. The document must have its window already, because the pointer is
    // dereferenced first; the same holds for ControllerOf.
    static QKRTWindow& WrapperOf(QKRTDocument& document) {
        return dynamic_cast<QKRTWindow&>(*document.GetWindow());
    }
    static QKRTWindowController& ControllerOf(QKRTDocument& document) {
        return dynamic_cast<QKRTWindowController&>(*document.GetDocumentWindowController());
    }
};

TEST_F(TextWindowTest, OpeningShowsTheTextInAFocusedRichTextViewOfItsOwnWindow) {
    QKRTDocument* document = Open<QKRTDocument>(File());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle().toStdString().find("text-document"), 0u);
    EXPECT_NE(TextOf(*document).find("Notes for the second draft."), std::string::npos);

    // The focus is in the rich-text view of the document's text, inside the controller's
    // container.
    const auto* focus = qobject_cast<QKRozavTextView*>(window.focusWidget());
    // qobject_cast gives null both when nothing has the focus and when another kind of widget has
    // it, so either case stops the test before focus is used.
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->rozavText(), document->GetRozavDocument()->GetRozavText());
    EXPECT_TRUE(ControllerOf(*document).textView().isAncestorOf(focus));
    QKRTWindow& wrapper = WrapperOf(*document);
    ASSERT_NE(dynamic_cast<QKRTView*>(wrapper.GetView()), nullptr);
    EXPECT_TRUE(dynamic_cast<QKRTView&>(*wrapper.GetView()).IsRichTextView());
    EXPECT_EQ(wrapper.GetActiveTextPane(), focus->displayPane());

    // While its window is active, the display manager answers its view and its document, and
    // no script.
    const QSDisplayMgr& displays = *QSAbstractSingleton<QSDisplayMgr>::Instance();
    EXPECT_EQ(displays.GetFocusedTextDisplay(), wrapper.GetActiveTextDisplay());
    // Two null displays would also have compared equal, so this line gives the comparison above
    // its worth.
    EXPECT_NE(displays.GetFocusedTextDisplay(), nullptr);
    EXPECT_EQ(displays.GetActiveDocument(), document->GetDocument());
    EXPECT_EQ(displays.GetActiveScript(), nullptr);
}

TEST_F(TextWindowTest, TypingIsUndoneFromTheEditMenuAndSaveWritesWhatWasTyped) {
    QKRTDocument* document = Open<QKRTDocument>(File());
    ASSERT_NE(document, nullptr);
    const std::string original = TextOf(*document);
    // Opening a document must leave no step behind: before the first key there is nothing to undo.
    EXPECT_FALSE(QSApp::Instance()->ValidateCommandWithID(kQSUndoCommand));

    Type(*document, "Wake");
    EXPECT_NE(TextOf(*document).find("Wake"), std::string::npos);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(QSApp::Instance()->ValidateCommandWithID(kQSUndoCommand));
    // One Undo has to take back the whole word, since the text is compared with the original after
    // a single choice.
    EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(TextOf(*document), original);

    Type(*document, "Dusk");
    const std::string typed = TextOf(*document);
    // The log is emptied so that it holds just what the save adds. The message of the check below
    // reads the log's first entry, which an empty log does not have; GoogleTest evaluates the
    // message only when the check fails, and then there is an entry.
    mLog.clear();
    EXPECT_TRUE(Choose(*document, ItemWithAction(*document, "saveDocument")));
    // Saved over its own file, without asking where.
    EXPECT_TRUE(mLog.empty()) << mLog.front();
    EXPECT_FALSE(document->IsModified());

    Close(*document);
    EXPECT_TRUE(mController->GetDocuments().empty());
    // Still a Text document, with what was typed.
    QKRTDocument* reopened = Open<QKRTDocument>(File());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(TextOf(*reopened), typed);
    // Without this check the comparison above would also pass if the second word had been lost
    // before the save.
    EXPECT_NE(typed.find("Dusk"), std::string::npos);
}

TEST_F(TextWindowTest, ClosingTheModifiedWindowAsksAndCancelKeepsItOpen) {
    QKRTDocument* document = Open<QKRTDocument>(File());
    ASSERT_NE(document, nullptr);
    Type(*document, "Wake");
    // The answer is set before the close, because the question is asked and answered before
    // close() returns.
    mDialogs->mPress = "Cancel";
    mLog.clear();
    // QWidget::close() returns false when the window refuses the close event, which is how Cancel
    // shows here.
    EXPECT_FALSE(WindowOf(*document).close());
    const std::vector<std::string> questions = QuestionsOf(mLog);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("“text-document”"), std::string::npos) << questions[0];
    EXPECT_TRUE(WindowOf(*document).isVisible());
    EXPECT_EQ(mController->GetDocuments().size(), 1u);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(TextWindowTest, TheWindowChecksNightModeAndLeavesScriptCommandsDisabled) {
    QKRTDocument* document = Open<QKRTDocument>(File());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QKRTWindowController& controller = ControllerOf(*document);
    QAction* nightMode = window.itemWithTag(kNightModeCommand);
    QAction* speedView = window.itemWithTag(kSpeedViewCommand);
    ASSERT_NE(nightMode, nullptr);
    ASSERT_NE(speedView, nullptr);

    // Night comes before day, so the second round also shows that a check mark already set is
    // taken off again.
    for (const bool night : {true, false}) {
        SCOPED_TRACE(night ? "night" : "day");
        QSAppPrefs::The().SetNightMode(night);
        EXPECT_TRUE(controller.validateUserInterfaceItem(*nightMode));
        EXPECT_EQ(nightMode->isChecked(), night);
        EXPECT_FALSE(controller.validateUserInterfaceItem(*speedView));
    }
    // Opening the View menu asks the same of the window's responders.
    QSAppPrefs::The().SetNightMode(true);
    // Emitting the signal runs the connected slots at once, as opening the menu would, without a
    // popup on the screen. The states below can therefore be read directly.
    emit window.menuWithTag(QKQuillstoneDocumentWindow::kViewMenuTag)->aboutToShow();
    EXPECT_TRUE(nightMode->isEnabled());
    EXPECT_TRUE(nightMode->isChecked());
    // A rich text has no speed view.
    EXPECT_FALSE(speedView->isEnabled());
}

TEST_F(TextWindowTest, TheTextIsShownOnItsPagesAndTheViewMenuSwitchesToNormalViewAndBack) {
    QKRTDocument* document = Open<QKRTDocument>(File());
    ASSERT_NE(document, nullptr);
    QKQuillstoneDocumentWindow& window = WindowOf(*document);
    QSRTText& text = document->GetRTDocument().GetRTText();
    EXPECT_TRUE(text.IsPageView());
    EXPECT_TRUE(text.IsPaginated());

    QAction* pageView = window.itemWithTag(kPageViewCommand);
    QAction* normalView = window.itemWithTag(kNormalViewCommand);
    ASSERT_NE(pageView, nullptr);
    ASSERT_NE(normalView, nullptr);
    // Both items are checked each time, for one mark must go as the other comes. The menu's signal
    // is sent first, so that the marks are read as an opened menu would show them.
    const auto viewMenuShows = [&](bool page) {
        emit window.menuWithTag(QKQuillstoneDocumentWindow::kViewMenuTag)->aboutToShow();
        EXPECT_TRUE(pageView->isEnabled());
        EXPECT_TRUE(normalView->isEnabled());
        EXPECT_EQ(pageView->isChecked(), page);
        EXPECT_EQ(normalView->isChecked(), !page);
    };
    viewMenuShows(true);

    const std::string words = TextOf(*document);
    EXPECT_TRUE(Choose(*document, normalView));
    EXPECT_TRUE(text.IsNormalView());
    viewMenuShows(false);
    EXPECT_TRUE(Choose(*document, pageView));
    EXPECT_TRUE(text.IsPageView());
    viewMenuShows(true);
    EXPECT_EQ(TextOf(*document), words);
}

// Answers the font panel for the writer: the font, or a cancel.
class AnsweringFontPanel : public QKFontPanel {
public:
    // Returns at once instead of showing a panel. The answer is not used up by a run, so one panel
    // can cancel first and confirm later, once the test has set mAnswer.
    std::optional<QSFontDesc> Run(const QSFontDesc& preset) override {
        mPresets.push_back(preset);
        return mAnswer;
    }
    // Empty until a test sets it, and an empty answer counts as a cancel.
    std::optional<QSFontDesc> mAnswer;
    std::vector<QSFontDesc> mPresets;
};

TEST_F(TextWindowTest, ShowFontsAppliesTheConfirmedFontToTheSelectionAsOneUndoStep) {
    auto answering = std::make_unique<AnsweringFontPanel>();
    // The plain pointer is taken before the move, after which answering is null. The factory owns
    // the panel from then on, so the pointer must not be used once dialogs is gone.
    AnsweringFontPanel* panel = answering.get();
    ScopedFake<QSCommonDialogFactory, QKQuillstoneCommonDialogFactory> dialogs(
        std::move(answering));
    QKRTDocument* document = Open<QKRTDocument>(File());
    ASSERT_NE(document, nullptr);
    QSRTText& text = document->GetRTDocument().GetRTText();
    text.Selection().SetSelection(QSRangeSpec(0, 5), false);
    const QSFontDesc before = text.GetFontSpec(QSRangeSpec(0, 5));
    QAction* showFonts = WindowOf(*document).itemWithTag(1801);
    ASSERT_NE(showFonts, nullptr);

    // Cancelled, nothing changes.
    EXPECT_TRUE(Choose(*document, showFonts));
    // Shows that the panel really ran. If the item had done nothing, the document would be
    // unmodified as well and the cancel would prove nothing.
    ASSERT_EQ(panel->mPresets.size(), 1u);
    EXPECT_EQ(panel->mPresets.front().GetName(), before.GetName());
    EXPECT_FALSE(document->IsModified());

    QSFontDesc serif;
    serif.SetName("DejaVu Serif");
    serif.SetSize(18);
    serif.SetStyle(QSFontSpec::kBold);
    serif.SetValidStyleMask(QSFontSpec::kBold | QSFontSpec::kItalic);
    panel->mAnswer = serif;
    EXPECT_TRUE(Choose(*document, showFonts));
    const QSFontDesc after = text.GetFontSpec(QSRangeSpec(0, 5));
    EXPECT_EQ(after.GetName(), "DejaVu Serif");
    EXPECT_EQ(after.GetSize(), 18);
    EXPECT_NE(after.GetStyle() & QSFontSpec::kBold, 0u);
    // The text after the selection keeps its font.
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(6, 7)).GetName(), before.GetName());

    // A single Undo has to bring back name and size together; had the font been applied in several
    // steps, one of the two comparisons could still see the new value.
    EXPECT_TRUE(Choose(*document, WindowOf(*document).itemWithTag(kQSUndoCommand)));
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(0, 5)).GetName(), before.GetName());
    EXPECT_EQ(text.GetFontSpec(QSRangeSpec(0, 5)).GetSize(), before.GetSize());
}

} // namespace
