// The editor of one tab of the header and footer sheet: a text panel over the header or footer
// text with its ruler always shown, and a row of buttons that insert the header labels (page
// number, date, scene number, label, active revision, collated revisions, file name).
#pragma once

#include "views/qt/controller/QKRozavTextViewController.h"

#include <QPointer>
#include <QPushButton>

#include <memory>

class QKHeaderSheetDialogController;
class QKRozavTextPP;

class QKHeaderFooterViewController : public QKRozavTextViewController {
    Q_OBJECT

public:
    explicit QKHeaderFooterViewController(const std::shared_ptr<QSRozavText>& text);
    ~QKHeaderFooterViewController() override;

    // The row of insert buttons; the sheet places it beside the panel and moves or hides its
    // buttons.
    QWidget* buttonBar() const { return mButtonBar.data(); }
    QPushButton* pageBtn() const { return mPageBtn; }
    QPushButton* dateBtn() const { return mDateBtn; }
    QPushButton* sceneBtn() const { return mSceneBtn; }
    QPushButton* labelBtn() const { return mLabelBtn; }
    QPushButton* activeRevisionBtn() const { return mActiveRevisionBtn; }
    QPushButton* collatedRevisionBtn() const { return mCollatedRevisionBtn; }
    QPushButton* fileNameButton() const { return mFileNameButton; }

    // Set by the sheet right after it made the editor; not owned.
    QKHeaderSheetDialogController* headerDialog() const { return mHeaderDialog; }
    void setHeaderDialog(QKHeaderSheetDialogController* dialog) { mHeaderDialog = dialog; }

    QKRozavTextPP* getRozavTextPP() const { return textPane(); }

    // The ruler cannot be hidden and the zoom does not apply in the editor.
    bool updateCommand(QSCommandUIObject& command) override;
    // Other panels' ruler choices do not reach the editor.
    void Notify(const QSNotification& notification) override;

public slots:
    // Inserts the label its title names into the text of the tab shown, then shows the caret
    // again; a title that names none only refreshes the caret.
    void insertOptions(QObject* button);

private:
    QPushButton* AddButton(const char* title);

    QPointer<QWidget> mButtonBar;
    QPointer<QKHeaderSheetDialogController> mHeaderDialog;
    QPushButton* mPageBtn = nullptr;
    QPushButton* mDateBtn = nullptr;
    QPushButton* mSceneBtn = nullptr;
    QPushButton* mLabelBtn = nullptr;
    QPushButton* mActiveRevisionBtn = nullptr;
    QPushButton* mCollatedRevisionBtn = nullptr;
    QPushButton* mFileNameButton = nullptr;
};
