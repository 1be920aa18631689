// The navigator's Tags pane on Qt: the categories under an "All" row, the tags of the current
// scene and of the script in three tables, the heading of the current scene, and the buttons
// and double-clicks that add, edit, reorder and delete categories and tags through their
// dialogs. A click in the script tags' header chooses which tags it lists.
#pragma once

#include "navigator/panes/QSNavTagsController.h"
#include "navigator/qt/QKNavPanelController.h"

#include <QObject>
#include <QPointer>

class QKTagEditController;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QWidget;

class QKNavTagsController : public QObject,
                            public QSNavTagsController,
                            public QKNavPanelController {
    Q_OBJECT

public:
    QKNavTagsController();
    ~QKNavTagsController() override;

    QWidget* GetView() const override { return mView; }
    void Notify(const QSNotification& notification) override;
    void RefreshData() override;
    void EnableHeading(bool enable) override;
    void SetHeadingText(const std::string& text) override;
    Settings GetSelectionSettings() const override;
    void ApplySelectionSettings(const Settings& settings) override;
    void ReloadCategoryTable() override { reloadCatTable(); }
    void ReloadTables() override;
    QSFileSpec ChooseImportFile() override;
    void SelectCategoryRow(int row) override { selectRow(row, mCatTable); }

    QKTagEditController* GetTagEditController() const;
    int GetSelectedCategoryRow() const;
    int GetSelectedScriptTagRow() const;
    int GetSelectedSceneTagRow() const;

    void reloadTables();
    void reloadCatTable();
    void reloadDefTables();
    // A negative row changes nothing.
    void selectRow(int row, QTableView* table);
    void updateControls();
    void selectionDidChange(QTableView* table);

    // The buttons and double-clicks.
    void addCategory();
    void editCategory(int row);
    void deleteCategory() { DeleteCategory(); }
    void reorderCategory(bool up) { ReorderCategory(up ? Direction::kUp : Direction::kDown); }
    void editDefinition(QTableView* table, int row);
    void deleteDefinition(bool scene) { DeleteTag(scene ? TagList::kScene : TagList::kScript); }
    void addDefinition();

    QTableView* catTable() const { return mCatTable; }
    QTableView* sceneDefsTable() const { return mSceneTable; }
    QTableView* scriptDefsTable() const { return mScriptTable; }
    QLineEdit* headingTextField() const { return mHeading; }
    QToolButton* addCategoryBttn() const { return mAddCategory; }
    QToolButton* deleteCategoryBttn() const { return mDeleteCategory; }
    QToolButton* reorderCatUp() const { return mUp; }
    QToolButton* reorderCatDown() const { return mDown; }
    QToolButton* addSceneDefinitionBttn() const { return mAddSceneTag; }
    QToolButton* deleteSceneDefinitionBttn() const { return mDeleteSceneTag; }
    QToolButton* deleteScriptDefinitionBttn() const { return mDeleteScriptTag; }

private:
    int SelectedRow(const QTableView* table) const;
    void FillTags(QStandardItemModel& model, bool scene);

    QPointer<QWidget> mView;
    QLineEdit* mHeading;
    QTableView* mCatTable;
    QTableView* mSceneTable;
    QTableView* mScriptTable;
    QStandardItemModel* mCategories;
    QStandardItemModel* mSceneTags;
    QStandardItemModel* mScriptTags;
    QToolButton* mAddCategory;
    QToolButton* mDeleteCategory;
    QToolButton* mUp;
    QToolButton* mDown;
    QToolButton* mAddSceneTag;
    QToolButton* mDeleteSceneTag;
    QToolButton* mDeleteScriptTag;
    bool mReloading = false;
};
