// The element settings window: an application-modal dialog over one script document whose
// controls pass every change to the element settings model and show what it answers.
#pragma once

#include <QObject>

#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QKElementsDialog;
class QSSPDocument;

class QKEditElementsDialogController : public QObject {
    Q_OBJECT

public:
    // The window over the document's elements, not shown yet; the document is not owned.
    explicit QKEditElementsDialogController(QSSPDocument& document, QWidget* parent = nullptr);
    ~QKEditElementsDialogController() override;

    // Runs the window application-modally: 1 after OK, which applied the elements, 0 after
    // Cancel.
    static int DoElementsDialog(QSSPDocument& document, QWidget* parent = nullptr);

    QDialog& GetDialog() const { return *mDialog; }
    QKElementsDialog& GetModel() const { return *mModel; }

    // What the model asks of the window.
    void PopulateElementsList();
    void EnableElementName(bool enabled);
    void FocusElementName();
    void EnableDeleteButton(bool enabled);
    void SetElementName(const std::string& name);
    std::string GetElementName() const;
    void SelectElement(int row);
    int GetSelectedElement() const;
    void LoadPaginatePopup();
    void LoadElementPopup();
    void EnablePaginateAsPopup(bool enabled);
    void SetPaginateAs(const std::string& name);
    void SetShortcut(const std::string& shortcut);
    void SetNextElement(const std::string& name);
    void SetStartNewPage(bool newPage);
    void SetFont(const std::string& description);
    void SetLeftIndent(const std::string& text);
    void SetLeftIndentStepper(double inches);
    void SetRightIndent(const std::string& text);
    void SetRightIndentStepper(double inches);
    void SetSpaceBefore(int value);
    void SetAlignment(int index);
    void SetSpacing(int index);

    // OK applies the working list to the document; Cancel drops it.
    void ok();
    void cancel();

private:
    void BuildWindow();
    QWidget* BuildBehaviourPage();
    QWidget* BuildParagraphPage();
    QWidget* BuildFontPage();
    void Connect();

    void OnShortcutEdited(const QString& text);
    void OnSecondModifierClicked(bool on);
    void OnSpaceBeforeEdited(const QString& text);
    void OnLeftIndentStepped(double inches);
    void OnRightIndentStepped(double inches);
    void OnTabChosen(int index);
    void OnApplyTemplate();
    void OnApplyOther();
    void ShowSecondModifier(bool on);
    void LoadPopup(QComboBox& popup);

    QSSPDocument& mDocument;
    std::unique_ptr<QDialog> mDialog;
    std::unique_ptr<QKElementsDialog> mModel;
    QTableView* mElementView = nullptr;
    QStandardItemModel* mElementRows = nullptr;
    QLineEdit* mElementEditField = nullptr;
    QPushButton* mNewButton = nullptr;
    QPushButton* mDeleteButton = nullptr;
    QPushButton* mApplyTemplateButton = nullptr;
    QPushButton* mApplyOtherButton = nullptr;
    QPushButton* mOkButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    QTabWidget* mTabView = nullptr;
    QCheckBox* mStartNewPageCheckbox = nullptr;
    QComboBox* mPaginatePopUp = nullptr;
    QComboBox* mNextElementPopUp = nullptr;
    QLineEdit* mShortcutKey = nullptr;
    QCheckBox* mShortcutUseAltCheckbox = nullptr;
    QLabel* mShortcutAltKeyLabel = nullptr;
    QLabel* mShortcutPlusLabel = nullptr;
    QLineEdit* mFontDescription = nullptr;
    QPushButton* mSetFont = nullptr;
    QPushButton* mApplyFontToAll = nullptr;
    QDoubleSpinBox* mLeftStepper = nullptr;
    QDoubleSpinBox* mRightStepper = nullptr;
    QLineEdit* mLeftIndentField = nullptr;
    QLineEdit* mRightIndentField = nullptr;
    QComboBox* mSpaceBeforeCombo = nullptr;
    QComboBox* mAlignmentPopup = nullptr;
    QComboBox* mSpacingPopup = nullptr;
    // The last text of the shortcut field taken as one character, and the last space-before
    // text that passed the check.
    std::string mLastShortCharEntered;
    QString mLastLegitSpaceBeforeValueEntered;
};
