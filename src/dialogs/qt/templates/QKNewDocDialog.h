// The template chooser: categories of templates on the left, the templates of the chosen one on
// the right with the selected template's title, description and preview, and a primary button
// that opens the template as a new document or, in apply mode, hands it to the caller.
#pragma once

#include "core/files/QSFileSpec.h"
#include "dialogs/templates/QSTemplateChooser.h"
#include "dialogs/templates/QSTemplatePreviewMgr.h"
#include "views/qt/widgets/QKHoverTableView.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QDialog;
class QKHyperLinkLabel;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QStandardItemModel;

class QKNewDocDialogController : public QObject, public QKHoverTableDelegate {
    Q_OBJECT

public:
    // The table's columns.
    enum Column { kIconColumn, kTextColumn, kDeleteColumn };
    // Preview pictures larger than this on either side are not shown.
    static constexpr int kLargestPreviewSide = 4096;
    // The string resource of the web page with more templates; without a text the link is
    // hidden.
    static constexpr unsigned kTemplatesPageAddress = 61604;

    QKNewDocDialogController();
    ~QKNewDocDialogController() override;

    QDialog& GetDialog() const { return *mDialog; }
    void SetApplyToCurrentDoc();
    void SetApplyButtonTitle();
    // The template chosen in apply mode; empty until then.
    const QSFileSpec& GetTemplateFileSpec() const { return mTemplateFileSpec; }

    const std::vector<QSTemplateCategory>& GetCategories() const { return mCategories; }
    const std::vector<std::string>& GetTemplateNames() const { return mTemplateNames; }
    int GetSelectedCategory() const { return mIndexSelected; }
    int GetSelectedRow() const;
    void SelectCategory(int index);
    void SelectRow(int row);
    // The primary button, a double click, Cancel, and a click in a row's delete cell.
    void newTemplate();
    void cancel();
    bool mouseDownInTable(int row, int column);
    void hoverChanged(int row);
    // The template table tells which row the mouse is over, and offers a press to the row's
    // delete cell first.
    void hoverChangedForTable(QKHoverTableView&, int toRow, int, int, int) override {
        hoverChanged(toRow);
    }
    bool mouseDownInTable(QKHoverTableView&, int row, int column) override {
        return mouseDownInTable(row, column);
    }
    bool ShowingUserTemplates() const;

private:
    void BuildWindow();
    void RebuildFileBrowser();
    void UpdateSelectedTemplateUI();
    void RefreshDeleteIcons();
    QSFileSpec TemplateFileSpec(int row) const;

    std::unique_ptr<QDialog> mDialog;
    QStandardItemModel* mCategoryItems = nullptr;
    QStandardItemModel* mTemplateItems = nullptr;
    QListView* mImageBrowser = nullptr;
    QKHoverTableView* mTemplateItemsTable = nullptr;
    QLabel* mSelectedTemplateTitle = nullptr;
    QLabel* mSelectedTemplateDesc = nullptr;
    QLabel* mSelectedTemplatePreviewImage = nullptr;
    QPushButton* mNewTemplateItemButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    QKHyperLinkLabel* mTemplatesLink = nullptr;
    QSTemplatePreviewMgr mPreviewMgr;
    std::vector<QSTemplateCategory> mCategories;
    std::vector<std::string> mTemplateNames;
    QSFileSpec mTemplateFileSpec;
    int mIndexSelected = -1;
    int mHoverRow = -1;
    bool mApplyToCurrentDoc = false;
};

// The chooser of File ▸ New from Template…: opens the chosen template as a new untitled document.
void QKShowNewDocDialog();
// The chooser in apply mode: the chosen template, or an empty spec when the writer cancelled.
QSFileSpec QKChooseTemplateToApply();
