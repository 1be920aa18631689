// The paragraph numbers dialog of a script window: numbers, renumbers or removes the numbers of
// one element's paragraphs, and sets where and how the numbers are drawn. Application-modal;
// Cancel puts back the drawing settings the dialog found.
#pragma once

#include <QObject>

#include <memory>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class QSSceneNumberMgr;
class QSSPDocument;

class QKParagraphNumbersDialog : public QObject {
    Q_OBJECT

public:
    // The scheme buttons' ids: the "1A" scheme (0) and the "A2" scheme (1).
    static constexpr int kSuffixSchemeTag = 1;
    static constexpr int kPrefixSchemeTag = 2;

    // Over the document's script text, which must have one; neither is owned.
    QKParagraphNumbersDialog(QSSPDocument& document, QWidget* parent = nullptr);
    ~QKParagraphNumbersDialog() override;

    // 1 after OK, 0 after Cancel.
    int Run();
    QDialog& GetDialog() const { return *mDialog; }

    void ok();
    void cancel();
    // The font window over the numbers' font.
    void showFontSetting();
    // The label text of a stepper value: three decimals and the inch mark.
    static QString FormatInches(double inches);

private:
    void BuildWindow();
    QWidget* BuildNumbersPage();
    QWidget* BuildOptionsPage();
    void InitPanel();
    void UpdatePanel();
    void UpdateFontDescCaption();
    void EnableOrDisableNumberFields();
    void BuildRestartElementsPopup();
    void SavePanel();
    void RenumberScenes();
    void DeleteSceneNumbers();
    QSSceneNumberMgr& Numbers() const;

    QSSPDocument& mDocument;
    std::unique_ptr<QSSceneNumberMgr> mSaved;
    std::unique_ptr<QDialog> mDialog;
    QTabWidget* mMultiPanelView = nullptr;
    QCheckBox* mRenumberCheck = nullptr;
    QCheckBox* mRemoveNumberCheck = nullptr;
    QComboBox* mElementsPopup = nullptr;
    QComboBox* mRestartElementsPopup = nullptr;
    QLineEdit* mStartingNumberText = nullptr;
    QCheckBox* mCurrentSceneCheck = nullptr;
    QCheckBox* mExistingNumberCheck = nullptr;
    QCheckBox* mRestartNumberingCheck = nullptr;
    QButtonGroup* mNumberScheme = nullptr;
    QWidget* mNumberSchemeBox = nullptr;
    QCheckBox* mLeftDrawCheck = nullptr;
    QCheckBox* mRightDrawCheck = nullptr;
    QLabel* mLeftOptionLabel = nullptr;
    QDoubleSpinBox* mLeftOptionStepper = nullptr;
    QLabel* mRightOptionLabel = nullptr;
    QDoubleSpinBox* mRightOptionStepper = nullptr;
    QLabel* mFontTypeLabel = nullptr;
    int mIdxLastElementIndex = -1;
};
