// The Cast List pane's controls on Qt, in the Scene Properties pane's side view: the scene's
// heading (its whole text in the tool tip), the cast table, Add and Remove, and the arc-beat
// editor of the selected character, drawn without a frame. The view controller owns the
// controls' wiring; the controller is the pane for the cast table's name edits.
#pragma once

#include "characters/QSCastListPane.h"
#include "navigator/panes/QSNavCastListController.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class QKCastListTableViewNoDragController;
class QKNavCastListController;
class QKSceneSummaryEditView;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

class QKNavCastListViewController : public QObject {
    Q_OBJECT
public:
    // Builds the controls inside the view, which stays its owner's.
    explicit QKNavCastListViewController(QWidget* castListView);
    ~QKNavCastListViewController() override;

    void initWithCastListController(QKNavCastListController* controller);
    QKNavCastListController* castListController() const { return mController; }

    // The controller's cast list of the current scene, shown in the table.
    void setCastList();
    // Ends any name edit first, then adds.
    void clickAddButton();
    void clickRemoveButton();
    void refreshArcData();
    // Selects the name's row and opens it for editing; nothing for a name the table lacks.
    void editCharacter(const std::string& name);
    int getSelectedRow() const;
    void selectRow(int row);
    // "" outside the table's rows.
    std::string getStringAtRow(int row) const;
    void tableViewSelectionDidChange();
    void changeCharacterArcBeat();

    QWidget* castListView() const { return mCastListView; }
    QTableView* castListTable() const { return mCastListTable; }
    QPushButton* addButton() const { return mAddButton; }
    QPushButton* removeButton() const { return mRemoveButton; }
    QLineEdit* headingTextField() const { return mHeadingTextField; }
    QKSceneSummaryEditView* characterArcBeatTextView() const { return mArcBeatView; }
    QKCastListTableViewNoDragController* dataSource() const { return mDataSource; }

private:
    QPointer<QWidget> mCastListView;
    QTableView* mCastListTable = nullptr;
    QPushButton* mAddButton = nullptr;
    QPushButton* mRemoveButton = nullptr;
    QLineEdit* mHeadingTextField = nullptr;
    QKSceneSummaryEditView* mArcBeatView = nullptr;
    QKCastListTableViewNoDragController* mDataSource = nullptr;
    QKNavCastListController* mController = nullptr;
    // Selection changes the controller makes are not the writer's.
    int mQuiet = 0;
    // Whether the table was given the controller's list yet.
    bool mShown = false;
};

class QKNavCastListController : public QSNavCastListController, public QSCastListPane {
public:
    // Over the Scene Properties pane's view controller, which it takes.
    explicit QKNavCastListController(std::unique_ptr<QKNavCastListViewController> view);
    ~QKNavCastListController() override;

    QWidget* GetView() const;
    QKNavCastListViewController* GetViewController() const { return mViewController.get(); }
    void Reload();

    // The table shows the list before the controls follow it.
    void RefreshData() override;
    void EnableCastTable() override;
    void DisableCastTable() override;
    void SetCastTableEnabled(bool enabled) override;
    void SetAddButtonEnabled(bool enabled) override;
    void SetRemoveButtonEnabled(bool enabled) override;
    void EnableArcBeatEditor() override;
    void DisableArcBeatEditor() override;
    void EditCharacter(const std::string& name) override;
    int GetSelectedRow() const override;
    std::string GetStringAtRow(int row) const override;
    void SelectRow(int row) override;
    QSRozavTextEdit* GetArcBeatText() const override;
    void DeselectAllRows() override;
    std::string GetHeadingText() const override;
    void SetHeadingText(const std::string& text) override;
    void SetHeadingEnabled(bool enabled) override;
    void FocusArcBeatEditor() override;

    void RenameInCurrentScene(const std::string& oldName, const std::string& newName) override {
        RenameCharacter(oldName, newName);
    }
    bool CanRename(const std::string& name) override { return CanEditCharacter(name); }

private:
    std::unique_ptr<QKNavCastListViewController> mViewController;
    int mRefreshDepth = 0;
};
