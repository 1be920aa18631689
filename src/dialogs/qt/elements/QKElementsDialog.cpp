/*
 * Connects the element settings model to its window. The model calls its display operations as
 * virtual functions, and each is passed on to the controller's method of the same name, which
 * works on the widgets; the beep and the font window are handled here instead. No state is kept
 * besides the controller reference.
 */
#include "dialogs/qt/elements/QKElementsDialog.h"

#include "dialogs/qt/elements/QKEditElementsDialogController.h"
#include "dialogs/qt/fonts/QKFontDialog.h"

#include <QDialog>

#include <QApplication>

// The settings dialog is the parent, so the font window opens over it. The font window is a
// temporary that lasts until DoFontDialog returns, and its result goes back to the model
// unchanged.
bool QKElementsDialog::RunFontDialog(const std::shared_ptr<QSFontDialogDataSource>& rows) {
    return QKFontDialog(rows, &mController.GetDialog()).DoFontDialog();
}

void QKElementsDialog::Beep() { QApplication::beep(); }
void QKElementsDialog::PopulateElementsList() { mController.PopulateElementsList(); }
void QKElementsDialog::EnableElementName(bool enabled) { mController.EnableElementName(enabled); }
void QKElementsDialog::FocusElementName() { mController.FocusElementName(); }
void QKElementsDialog::EnableDeleteButton(bool enabled) { mController.EnableDeleteButton(enabled); }
void QKElementsDialog::SetElementName(const std::string& name) { mController.SetElementName(name); }
// One of two operations that bring a value back: the text in the edit field as it stands, even if
// the model has not taken it up.
std::string QKElementsDialog::GetElementName() { return mController.GetElementName(); }
void QKElementsDialog::SelectElement(int row) { mController.SelectElement(row); }
// The row number, or -1 when nothing is selected.
int QKElementsDialog::GetSelectedElement() { return mController.GetSelectedElement(); }
void QKElementsDialog::LoadPaginatePopup() { mController.LoadPaginatePopup(); }
void QKElementsDialog::LoadElementPopup() { mController.LoadElementPopup(); }
void QKElementsDialog::EnablePaginateAsPopup(bool enabled) {
    mController.EnablePaginateAsPopup(enabled);
}
void QKElementsDialog::SetPaginateAs(const std::string& name) { mController.SetPaginateAs(name); }
void QKElementsDialog::SetShortcut(const std::string& shortcut) {
    mController.SetShortcut(shortcut);
}
void QKElementsDialog::SetNextElement(const std::string& name) { mController.SetNextElement(name); }
void QKElementsDialog::SetStartNewPage(bool newPage) { mController.SetStartNewPage(newPage); }
void QKElementsDialog::SetFont(const std::string& description) { mController.SetFont(description); }
void QKElementsDialog::SetLeftIndent(const std::string& text) { mController.SetLeftIndent(text); }
// Moves the stepper only; the text beside it is set separately through SetLeftIndent.
void QKElementsDialog::SetLeftIndentStepper(double inches) {
    mController.SetLeftIndentStepper(inches);
}
void QKElementsDialog::SetRightIndent(const std::string& text) { mController.SetRightIndent(text); }
void QKElementsDialog::SetRightIndentStepper(double inches) {
    mController.SetRightIndentStepper(inches);
}
void QKElementsDialog::SetSpaceBefore(int value) { mController.SetSpaceBefore(value); }
void QKElementsDialog::SetAlignment(int index) { mController.SetAlignment(index); }
void QKElementsDialog::SetSpacing(int index) { mController.SetSpacing(index); }
