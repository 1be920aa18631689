// The element settings model as its window shows it: each display operation is one call to the
// window's controller.
#pragma once

#include "dialogs/elements/QSElementsDialog.h"

// A forward declaration is enough for the reference held here. The calls need the full class, so
// they stand in the source file, which includes the controller's header.
class QKEditElementsDialogController;

class QKElementsDialog : public QSElementsDialog {
public:
    // The controller is not owned; it owns this model.
    QKElementsDialog(const QSElementList& elements, QKEditElementsDialogController& controller)
        : QSElementsDialog(elements), mController(controller) {}

protected:
    // The base class declares these operations and the model reaches the window through them, so a
    // new one needs an override here and usually a method on the controller.
    bool RunFontDialog(const std::shared_ptr<QSFontDialogDataSource>& rows) override;
    void Beep() override;
    void PopulateElementsList() override;
    void EnableElementName(bool enabled) override;
    void FocusElementName() override;
    void EnableDeleteButton(bool enabled) override;
    void SetElementName(const std::string& name) override;
    std::string GetElementName() override;
    void SelectElement(int row) override;
    int GetSelectedElement() override;
    void LoadPaginatePopup() override;
    void LoadElementPopup() override;
    void EnablePaginateAsPopup(bool enabled) override;
    void SetPaginateAs(const std::string& name) override;
    void SetShortcut(const std::string& shortcut) override;
    void SetNextElement(const std::string& name) override;
    void SetStartNewPage(bool newPage) override;
    void SetFont(const std::string& description) override;
    void SetLeftIndent(const std::string& text) override;
    void SetLeftIndentStepper(double inches) override;
    void SetRightIndent(const std::string& text) override;
    void SetRightIndentStepper(double inches) override;
    void SetSpaceBefore(int value) override;
    void SetAlignment(int index) override;
    void SetSpacing(int index) override;

private:
    // Valid for the model's whole life, because the controller destroys the model and not the
    // reverse. The controller's widgets must be built before a display operation runs, as its
    // methods use them without a null check.
    QKEditElementsDialogController& mController;
};
