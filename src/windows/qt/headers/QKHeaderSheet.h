// The header and footer sheet of a document window or its title page: "Header" and "Footer" tabs
// with an editor each, and an "Options" tab with the switches and the number of the first page.
// Nothing reaches the document until OK.
#pragma once

#include "printing/QSHeaderDialog.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <memory>

class QCheckBox;
class QKHeaderFooterViewController;
class QKHeaderSheetDialogController;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class QSDocument;
class QSMultiPageText;

class QKHeaderSheet : public QObject, public QSHeaderDialog {
    Q_OBJECT

public:
    // The buttons of a title page's editors, where the scene, label and revision ones are
    // hidden.
    static constexpr int kTitlePagePageButtonX = 217;
    static constexpr int kTitlePageDateButtonX = 282;
    static constexpr int kTitlePageFileNameButtonX = 347;
    static constexpr int kTitlePageButtonY = 174;
    static constexpr int kTitlePageButtonWidth = 66;
    static constexpr int kTitlePageButtonHeight = 21;

    // Edits the paged text's header and footer; without a document nothing is shown. Neither
    // the window, the document nor the text is owned; all outlive the sheet.
    QKHeaderSheet(QWidget* window, QSDocument* document, QSMultiPageText& pagedText,
                  bool titlePage);
    ~QKHeaderSheet() override;

    // Opens the sheet on the window; it deletes itself once it closes (or goes with the window).
    static void Open(QWidget* window, QSDocument* document, QSMultiPageText& pagedText,
                     bool titlePage);

    // The editors draw their own changes.
    void OnTextChanged(QSRozavText&) override {}
    std::shared_ptr<QSRozavText> GetActiveText() override;
    QSHeaderMgr* GetHeaderMgr() override;
    // Lays the whole text out again, redraws it and marks the document edited.
    void UpdateDocument() override;

    // Texts, then switches; the sheet closes. An empty start field keeps the number it opened
    // with.
    void doOk();
    // Closes the sheet; nothing is written back.
    void cancel();

    // Null without a document.
    QDialog* GetDialog() const { return mDialog.data(); }
    QTabWidget* GetTabs() const { return mTabs; }
    QKHeaderFooterViewController* GetHeaderEditor() const { return mHeaderEditor.get(); }
    QKHeaderFooterViewController* GetFooterEditor() const { return mFooterEditor.get(); }
    QCheckBox* GetShowHeader() const { return mShowHeader; }
    QCheckBox* GetShowHeaderFirstPage() const { return mShowHeaderFirstPage; }
    QCheckBox* GetShowFooter() const { return mShowFooter; }
    QCheckBox* GetShowFooterFirstPage() const { return mShowFooterFirstPage; }
    QLineEdit* GetStartPage() const { return mStartPage; }
    QLabel* GetStartPageLabel() const { return mStartPageLabel; }

private:
    void BuildWindow();
    QWidget* BuildEditorTab(QKHeaderFooterViewController& editor);
    // A title page's editor: its text above, the page, date and file name buttons at their
    // places below.
    QWidget* BuildTitlePageEditorTab(QKHeaderFooterViewController& editor);
    QWidget* BuildOptionsTab();
    void SetUpDisplay(QKHeaderFooterViewController& editor);
    void tabChanged(int index);
    void closeSheet();

    QSDocument* mDocument;
    QSMultiPageText& mPagedText;
    bool mTitlePage;
    Options mOpened;
    QPointer<QDialog> mDialog;
    std::unique_ptr<QKHeaderSheetDialogController> mController;
    std::unique_ptr<QKHeaderFooterViewController> mHeaderEditor;
    std::unique_ptr<QKHeaderFooterViewController> mFooterEditor;
    QTabWidget* mTabs = nullptr;
    QCheckBox* mShowHeader = nullptr;
    QCheckBox* mShowHeaderFirstPage = nullptr;
    QCheckBox* mShowFooter = nullptr;
    QCheckBox* mShowFooterFirstPage = nullptr;
    QLineEdit* mStartPage = nullptr;
    QLabel* mStartPageLabel = nullptr;
    bool mDeleteOnClose = false;
};
