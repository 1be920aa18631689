/*
 * Creates the desktop's dialogs over Qt's active window and picks the font dialog that suits the
 * focused text. ShowFontDialog without arguments sorts by the text: a script's goes on through the
 * identifier overload to the one that takes a data source, any other gets the panel held in
 * mFontPanel. The focused display is looked up anew at each call through the QSDisplayMgr
 * singleton, which may be absent.
 */
#include "app/QKQuillstoneCommonDialogFactory.h"

#include "app/shell/QKSaveAsDialog.h"

#include "app/printing/QKSPPrintDialog.h"
#include "document/QSSPDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "dialogs/qt/fonts/QKFontDialog.h"
#include "editing/commands/QSRozavCmdHandler.h"
#include "enginetext/text/QSRozavText.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSTextDisplay.h"
#include "platform/dialogs/QKChooseDialog.h"
#include "platform/dialogs/QKGenericSaveAsDialog.h"
#include "platform/dialogs/QKIndeterminateProgressDlg.h"
#include "views/qt/widgets/QKFontPanel.h"
#include "windows/display/QSDisplayMgr.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <utility>

namespace {

// Null when no display manager is installed, so callers test the result before using it.
QSTextDisplay* FocusedDisplay() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetFocusedTextDisplay() : nullptr;
}

// The landed panel of the selection's font, for texts that are no script.
bool ShowFontPanel(QKFontPanel& panel, QSRozavText& text) {
    // The range is taken once, before the panel runs, so the font shown and the font set concern
    // the same selection.
    const QSRangeSpec selection(text.GetSelection());
    const std::optional<QSFontDesc> chosen = panel.Run(text.GetFontSpec(selection));
    if (!chosen)
        return false;
    {
        // The scope closes with this block and so surrounds the one change; a cancelled panel has
        // returned before it and records no undo step.
        const QSUndoRecordingScope step(text, QSRozavCmdHandler::kFontAction);
        text.SetFontSpec(*chosen, selection, true);
    }
    return true;
}

} // namespace

QKQuillstoneCommonDialogFactory::QKQuillstoneCommonDialogFactory()
    : QKQuillstoneCommonDialogFactory(std::make_unique<QKFontPanel>()) {}

QKQuillstoneCommonDialogFactory::QKQuillstoneCommonDialogFactory(
    std::unique_ptr<QKFontPanel> fontPanel)
    : mFontPanel(std::move(fontPanel)) {}

// Defined here because the header only declares QKFontPanel, and destroying the unique_ptr needs
// the complete type.
QKQuillstoneCommonDialogFactory::~QKQuillstoneCommonDialogFactory() = default;

bool QKQuillstoneCommonDialogFactory::ShowFontDialog() {
    QSTextDisplay* display = FocusedDisplay();
    // The cast answers null for a null text as well, so no display, no text and a text of another
    // kind all end in the one test below.
    auto* text =
        display != nullptr ? dynamic_cast<QSRozavText*>(display->GetTextInterface()) : nullptr;
    if (text == nullptr || text->IsReadOnly())
        return false;
    // Past this test the text is known to be writable, but only a QSSPText can go to the font
    // window.
    if (dynamic_cast<QSSPText*>(text) == nullptr)
        return ShowFontPanel(*mFontPanel, *text);
    return ShowFontDialog(QSFontDialogDataSource::kSelectedText, nullptr);
}

bool QKQuillstoneCommonDialogFactory::ShowFontDialog(uint64_t identifier, QSFontDesc* desc) {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    if (displays == nullptr)
        return false;
    QSTextDisplay* display = FocusedDisplay();
    // Without a focused display the identifier stays as given. With one, a missing text counts as
    // no script text too, since the cast then answers null.
    if (identifier == QSFontDialogDataSource::kSelectedText && display != nullptr &&
        dynamic_cast<QSSPText*>(display->GetTextInterface()) == nullptr) {
        // The description came with the identifier being replaced, so it is dropped together with
        // it.
        identifier = QSFontDialogDataSource::kSelectedTextOnly;
        desc = nullptr;
    }
    // The display may still be null here: only the display manager is required above.
    return ShowFontDialog(std::make_shared<QSFontDialogDataSource>(
        displays->GetActiveDocumentShared(), identifier, desc, display));
}

bool QKQuillstoneCommonDialogFactory::ShowFontDialog(
    std::shared_ptr<QSFontDialogDataSource> dataSource) {
    // The dialog takes over the data source and lives on the stack, so it is gone once its answer
    // is returned.
    QKFontDialog dialog(std::move(dataSource), QApplication::activeWindow());
    return dialog.DoFontDialog();
}

std::unique_ptr<QSPrintDialog> QKQuillstoneCommonDialogFactory::CreatePrintDialog(
    QSDocument& document) {
    if (auto* script = dynamic_cast<QSSPDocument*>(&document))
        return std::make_unique<QKSPPrintDialog>(*script);
    return QSHeadlessCommonDialogFactory::CreatePrintDialog(document);
}

std::unique_ptr<QSGenericSaveAsDialog>
QKQuillstoneCommonDialogFactory::CreateGenericSaveAsDialog(const std::string& defaultName) {
    // QApplication::activeWindow() is null while none of the application's windows is active, so
    // the dialogs made here may get a null parent.
    return std::make_unique<QKGenericSaveAsDialog>(defaultName, QApplication::activeWindow());
}

std::unique_ptr<QSChooseDialog>
QKQuillstoneCommonDialogFactory::CreateChooseDialog(const std::string& title,
                                                    const std::string& prompt,
                                                    const std::vector<std::string>& fileTypes) {
    return std::make_unique<QKChooseDialog>(title, prompt, fileTypes,
                                            QApplication::activeWindow());
}

std::unique_ptr<QSIndeterminateProgressDlg>
QKQuillstoneCommonDialogFactory::CreateIndeterminateProgressDlg(const std::string& title,
                                                                const std::string& actionText,
                                                                std::int32_t showCancel,
                                                                bool modal) {
    return std::make_unique<QKIndeterminateProgressDlg>(title, actionText, showCancel, modal,
                                                        QApplication::activeWindow());
}

std::unique_ptr<QSSaveAsDialog> QKQuillstoneCommonDialogFactory::CreateSaveAsDialog(
    QSDocument& document, const std::vector<std::string>& formatNames,
    const std::vector<std::string>& extensions, const std::string& title,
    const std::string& proposedName) {
    return std::make_unique<QKSaveAsDialog>(document, formatNames, extensions, title,
                                            proposedName, QApplication::activeWindow());
}
