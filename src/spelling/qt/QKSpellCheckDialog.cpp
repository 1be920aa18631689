/*
 * Joins the checking logic of QSSpellCheckDialog to a Qt window. The overrides forward to the
 * controller in mWindow, which holds a pointer back to this dialog for the user's actions.
 * Instance creates one shared dialog on first use, and Show prepares it for the active text.
 */
#include "spelling/qt/QKSpellCheckDialog.h"

#include "enginetext/text/QSRozavText.h"
#include "find/QSDocFindReplace.h"
#include "spelling/qt/QKSpellingController.h"

QKSpellCheckDialog::QKSpellCheckDialog()
    : QKSpellCheckDialog(&QSDocFindReplace::ActiveTextDisplay) {}

QKSpellCheckDialog::QKSpellCheckDialog(DisplaySource display)
    : QSSpellCheckDialog(std::move(display)), mWindow(std::make_unique<QKSpellingController>()) {
    mWindow->setDialog(this);
}

// Members are destroyed after this body, so the back pointer is cleared while the window still
// exists and cannot be followed during its destruction.
QKSpellCheckDialog::~QKSpellCheckDialog() {
    mWindow->setDialog(nullptr);
}

namespace {

std::unique_ptr<QKSpellCheckDialog>& Holder() {
    static std::unique_ptr<QKSpellCheckDialog> dialog;
    return dialog;
}

} // namespace

QKSpellCheckDialog& QKSpellCheckDialog::Instance() {
    if (!Holder())
        Holder() = std::make_unique<QKSpellCheckDialog>();
    return *Holder();
}

// References obtained from Instance dangle after this; the next Instance call makes a new dialog.
void QKSpellCheckDialog::Release() {
    Holder().reset();
}

void QKSpellCheckDialog::Show(bool start) {
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
    // With no text display the window still appears, but disabled and without reading options or
    // starting a check.
    if (GetTextDisplay() == nullptr) {
        Disable();
        return;
    }
    Activate();
    mWindow->readOptions();
    mWindow->reset();
    QSRozavText* text = GetRozavText();
    // A check starts at once only on request and when there is text to check.
    if (start && text != nullptr && text->GetTextLength() > 0)
        mWindow->startSkip();
}

void QKSpellCheckDialog::Close() {
    mWindow->close();
}

bool QKSpellCheckDialog::IsVisible() const {
    return mWindow->isVisible();
}

void QKSpellCheckDialog::CheckNext() {
    mWindow->spellCheck(false);
}

void QKSpellCheckDialog::EnableControls(bool on) {
    mWindow->enableControls(on);
}

// The text argument is ignored and both word fields are emptied, so SetErrorWord and SetChangeTo
// must come after this call to have a lasting effect.
void QKSpellCheckDialog::SetProblem(int32_t kind, const std::string&) {
    mWindow->enableLearnButton(CanLearn(kind));
    mWindow->setSpellingProblem(kind);
    mWindow->setErrorWord("");
    mWindow->setChangeTo("");
}

void QKSpellCheckDialog::EnableStartButton(bool on) {
    mWindow->enableStartButton(on);
}

void QKSpellCheckDialog::EnableLearnButton(bool on) {
    mWindow->enableLearnButton(on);
}

void QKSpellCheckDialog::EnableSkipAndReplaceAllButtons(bool on) {
    mWindow->enableSkipAndReplaceAllButtons(on);
}

void QKSpellCheckDialog::EnableChangeToField(bool on) {
    mWindow->enableChangeToField(on);
}

void QKSpellCheckDialog::EnableGuessTable(bool on) {
    mWindow->enableGuessTable(on);
}

void QKSpellCheckDialog::ClearSuggestions() {
    mWindow->clearSuggestions();
}

void QKSpellCheckDialog::SetErrorWord(const std::string& text) {
    mWindow->setErrorWord(text);
}

void QKSpellCheckDialog::SetChangeTo(const std::string& text) {
    mWindow->setChangeTo(text);
}
