/*
 * Shows the MORE and CONT'D settings in a window-modal sheet and applies them on OK. The factory
 * makes a dialog for the script's window, and its Show creates a QKMoreContinuedOptions, which
 * builds the controls from a working copy held by its own QSMoreContinuedDialog. The font goes
 * into that copy as soon as it is chosen, the other controls only in ok(), which then applies the
 * copy to the script. Ending the sheet either way schedules the options object for deletion.
 */
#include "continueds/qt/QKMoreContinuedOptions.h"

#include "core/base/QSAbstractSingleton.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "dialogs/pagelayout/QSDocOptionsDataTransfer.h"
#include "dialogs/qt/fonts/QKFontButton.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontSpecDescription.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr const char* kCheckNames[] = {
    "dialogueBreakBottomOfPageCheck", "dialogueBreakTopOfNextPageCheck",
    "sceneBreakBottomOfPageCheck", "sceneBreakTopOfNextPageCheck"};
constexpr const char* kTextNames[] = {
    "dialogueBreakBottomOfPageText", "dialogueBreakTopOfNextPageText",
    "sceneBreakBottomOfPageText", "sceneBreakTopOfNextPageText"};
// Index 1 in the order shared by the name tables, the captions and the settings: dialogue bottom,
// dialogue top, scene bottom, scene top. Changing the order in one place alone would attach a mark
// to the wrong row.
constexpr int kDialogueTop = 1;

// The dialog whose window is the sheet the factory opened.
class QKMoreContinuedDialog : public QSMoreContinuedDialog {
public:
    QKMoreContinuedDialog(QSScript& script, QWidget* window)
        : QSMoreContinuedDialog(script), mScript(script), mWindow(window) {}
    void Show() override {
        if (mWindow == nullptr)
            return;
        // The options object has no parent to delete it and reads the script's settings afresh
        // here, so the sheet does not show edits made through this dialog's own GetSettings().
        auto* options = new QKMoreContinuedOptions(mScript, mWindow);
        QDialog& sheet = options->GetDialog();
        sheet.setWindowModality(Qt::WindowModal);
        // Two ways lead to the deletion: finished comes after OK or Cancel, destroyed when the
        // window takes its child sheet down with it. deleteLater waits for the event loop, because
        // finished is emitted while ok() or cancel() is still running on the object.
        QObject::connect(&sheet, &QDialog::finished, options, &QObject::deleteLater);
        QObject::connect(&sheet, &QObject::destroyed, options, &QObject::deleteLater);
        sheet.open();
    }

private:
    QSScript& mScript;
    QWidget* mWindow;
};
} // namespace

QKMoreContinuedOptions::QKMoreContinuedOptions(QSScript& script, QWidget* window)
    : mDialogController(std::make_unique<QSMoreContinuedDialog>(script)), mScript(script),
      mDialog(new QDialog(window)) {
    mDialog->setObjectName("Mores and Continueds");
    mDialog->setWindowTitle(tr("MORE and CONT'D"));
    const QSMoreContinued& settings = mDialogController->GetSettings();
    const bool curly = QSDocOptionsDataTransfer(*script.GetSPText()).mSmartQuotes;
    const QString captions[] = {tr("Dialogue, bottom of page:"), tr("Dialogue, top of next page:"),
                                tr("Scene, bottom of page:"), tr("Scene, top of next page:")};
    auto* form = new QFormLayout;
    for (int index = 0; index < 4; ++index) {
        mBreakChecks[index] = new QCheckBox;
        mBreakChecks[index]->setObjectName(kCheckNames[index]);
        mBreakChecks[index]->setChecked(settings.GetBreakEnabled(index));
        // Only the mark at index 1 is fetched with the text's smart-quotes setting; the other
        // three appear as stored. ok() saves the text as it then stands in the field, quotes
        // included.
        mBreakTexts[index] = new QLineEdit(QString::fromStdString(
            index == kDialogueTop ? settings.GetBreakTextWithQuotes(index, curly)
                                  : settings.GetBreakText(index)));
        mBreakTexts[index]->setObjectName(kTextNames[index]);
        auto* row = new QHBoxLayout;
        row->addWidget(mBreakChecks[index]);
        row->addWidget(mBreakTexts[index]);
        form->addRow(captions[index], row);
    }
    mAutomaticCharacterContinuedsCheck = new QCheckBox(tr("Automatic CONT'D after a character"));
    mAutomaticCharacterContinuedsCheck->setObjectName("automaticCharacterContinuedsCheck");
    mAutomaticCharacterContinuedsCheck->setChecked(settings.mAutomaticCharacterContinueds);
    mContinuedNumbCheck = new QCheckBox(tr("Number CONT'D marks"));
    mContinuedNumbCheck->setObjectName("continuedNumbCheck");
    mContinuedNumbCheck->setChecked(settings.GetContinuedNumber());
    mFontLabel = new QLabel;
    mFontLabel->setObjectName("fontLabel");
    updateFontLabel();
    auto* fontButton = new QPushButton(tr("Font…"));
    fontButton->setObjectName("fontButton");
    // Decided once, while the sheet is built; performSetFont looks the document up again at the
    // click.
    fontButton->setEnabled(ScriptDocument() != nullptr);
    connect(fontButton, &QPushButton::clicked, this, [this] { performSetFont(); });
    auto* font = new QHBoxLayout;
    font->addWidget(mFontLabel, 1);
    font->addWidget(fontButton);
    form->addRow(mAutomaticCharacterContinuedsCheck);
    form->addRow(mContinuedNumbCheck);
    form->addRow(tr("Font:"), font);

    QHBoxLayout* buttons = QKOkCancelRow(this, [this] { ok(); }, [this] { cancel(); });
    auto* layout = new QVBoxLayout(mDialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// The parent window may have destroyed the sheet already. The QPointer is null then and the delete
// does nothing; otherwise the sheet and its controls go with this object.
QKMoreContinuedOptions::~QKMoreContinuedOptions() { delete mDialog.data(); }

// Every control is copied before the controller's OK(), which passes the whole working copy to the
// script. The font needs no step here, as performSetFont has already stored it in the copy.
void QKMoreContinuedOptions::ok() {
    QSMoreContinued& settings = mDialogController->GetSettings();
    for (int index = 0; index < 4; ++index) {
        settings.SetBreakText(index, mBreakTexts[index]->text().toStdString());
        settings.SetBreakEnabled(index, mBreakChecks[index]->isChecked());
    }
    settings.mAutomaticCharacterContinueds = mAutomaticCharacterContinuedsCheck->isChecked();
    settings.SetContinuedNumber(mContinuedNumbCheck->isChecked());
    mDialogController->OK();
    mDialog->accept();
    // Members can still be used after accept(), since the deletion it sets off is only queued.
    mScript.GetSPText()->InvalidatePaintSurface();
}

void QKMoreContinuedOptions::cancel() { mDialog->reject(); }

// Null when there is no display manager, when the active document is not a script document, or
// when it shows another script; scripts are compared by address, not by content. The lock also
// gives null for a document that no shared_ptr owns.
std::shared_ptr<QSDocument> QKMoreContinuedOptions::ScriptDocument() const {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    auto* script =
        dynamic_cast<QSSPDocument*>(displays != nullptr ? displays->GetActiveDocument() : nullptr);
    if (script == nullptr || &script->GetScript() != &mScript)
        return nullptr;
    return script->weak_from_this().lock();
}

void QKMoreContinuedOptions::updateFontLabel() {
    mFontLabel->setText(QString::fromStdString(
        QSStringUtils::DescribeFontSpec(mDialogController->GetSettings().GetFontSpec())));
}

void QKMoreContinuedOptions::performSetFont() {
    // The choice stays in the working copy: Cancel drops it with the rest.
    QSMoreContinued& settings = mDialogController->GetSettings();
    // Without a choice the copy keeps its font, and refreshing the label afterwards changes
    // nothing.
    if (const std::optional<QSFontSpec> chosen =
            QKChooseFont(ScriptDocument(), QSFontDialogDataSource::kMoresAndContinueds,
                         settings.GetFontSpec(), mDialog))
        settings.SetFontSpec(*chosen);
    updateFontLabel();
}

std::unique_ptr<QSMoreContinuedDialog>
QKMoreContinuedDialogFactory::CreateDialog(QSScript& script) {
    // Without a finder, or when it finds no window, the dialog is still made but its Show()
    // returns without a sheet.
    return std::make_unique<QKMoreContinuedDialog>(script, mWindowOf ? mWindowOf(script) : nullptr);
}
