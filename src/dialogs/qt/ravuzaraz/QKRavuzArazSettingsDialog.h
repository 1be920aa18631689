// The RavuzAraz settings sheet of a script window: the six completion lists of the script, one
// at a time, edited, sorted, rebuilt and reordered by dragging inside the table, with the two
// separators of a scene heading; and the completion options of the program. OK keeps the lists,
// Cancel puts them back; the options are stored on OK and whenever the Lists tab is chosen.
#pragma once

#include "completion/QSRavuzArazDialog.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <QListWidget>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKRavuzArazSettingsDialog;
class QLineEdit;
class QPushButton;
class QSSPDocument;
class QTabWidget;

// The table of entries: a drop is taken only from the table itself, and only as the move of
// one row, which the handler makes.
class QKRavuzArazListTable : public QListWidget {
    Q_OBJECT

public:
    using MoveHandler = std::function<void(int from, int to)>;
    explicit QKRavuzArazListTable(MoveHandler move) : mMove(std::move(move)) {}

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    MoveHandler mMove;
};

class QKRavuzArazSettingsDialogController : public QKWindowController {
    Q_OBJECT

public:
    // The list pop-up's items, by index; the manager numbers the lists one higher.
    enum ListIndex {
        kCharacters,
        kExtensions,
        kSceneIntros,
        kLocations,
        kTimesOfDay,
        kTransitions
    };
    static constexpr const char* kNoSeparatorMessage =
        "This RavuzAraz list does not have a separator";
    static constexpr const char* kNewEntryText = "New Entry";

    QKRavuzArazSettingsDialogController(QKRavuzArazSettingsDialog& dialog, QWidget* parentWindow);

    // The actions of the controls.
    void buildPopUp();
    void doNewButton();
    void doRebuildButton();
    void doAlphabetizeButton();
    void doDelete();
    void ok();
    void cancel();
    // Moves the table's row from before the row to (to is the drop row, as the table counts
    // before the move).
    void moveRow(int from, int to);

    const QStringList& currentList() const { return mCurrentList; }

protected:
    void windowDidLoad() override;

private:
    QWidget* buildListsTab();
    QWidget* buildOptionsTab();
    void buildTable();
    void reloadTable(int selectRow);
    void dataToControl();
    int selectedRow() const;
    void synchronizeCurrentArray();
    int synchronizeRenameData(const QString& rowText) const;
    void editTextToCell(const QString& typed);
    void editSeperatorTextValue(const QString& typed);
    void saveListDisplayOrder();
    void validateCurrentList();
    void initRavuzArazOption();
    void saveRavuzArazOption();
    void doDisableCharCheckOptions();
    void doDisableRavuzArazWindow();
    void showColor();
    void closeSheet(int result);

    QKRavuzArazSettingsDialog& mDialog;
    QStringList mCurrentList;
    // The table shows a list: switching lists first carries its deletions over.
    bool mShowsList = false;
    QTabWidget* mMultiPanelView = nullptr;
    QComboBox* mListPopUp = nullptr;
    QKRavuzArazListTable* mListTable = nullptr;
    QLineEdit* mEditText = nullptr;
    QPushButton* mNewButton = nullptr;
    QPushButton* mReBuildButton = nullptr;
    QPushButton* mAlphabetizeButton = nullptr;
    QPushButton* mDeleteButton = nullptr;
    QGroupBox* mSeperatorContainer = nullptr;
    QLineEdit* mEditSeparatorText = nullptr;
    QCheckBox* mRavuzArazCharCheck = nullptr;
    QCheckBox* mGuessCharacterCheck = nullptr;
    QCheckBox* mTabToCharacterExtCheck = nullptr;
    QCheckBox* mRavuzArazSlugCheck = nullptr;
    QCheckBox* mRavuzArazTransCheck = nullptr;
    QCheckBox* mUseRavuzArazWindowCheck = nullptr;
    QCheckBox* mAutoPositionWindowCheck = nullptr;
    QPushButton* mColorPicker = nullptr;
    QComboBox* mOptionsPopUp = nullptr;
    QCheckBox* mSortCharactersByDialoguesCheck = nullptr;
    QColor mColor;
};

class QKRavuzArazSettingsDialog : public QSRavuzArazDialog {
public:
    // The document must have a script text and outlive the dialog.
    QKRavuzArazSettingsDialog(QSSPDocument& document, QWidget* documentWindow);
    ~QKRavuzArazSettingsDialog() override;

    QSSPDocument& GetDocument() const { return mDocument; }
    std::string& GetSceneIntroSeparator() { return mSceneIntroSeparator; }
    std::string& GetTimeOfDaySeparator() { return mTimeOfDaySeparator; }
    QKRavuzArazSettingsDialogController& GetController() const { return *mController; }

    // The sheet on the document's window; returns at once. The dialog lives until the sheet
    // ends.
    static std::shared_ptr<QKRavuzArazSettingsDialog>
    ShowRavuzArazSettingsDialog(QSSPDocument& document, QWidget* documentWindow);

private:
    QSSPDocument& mDocument;
    std::string mSceneIntroSeparator;
    std::string mTimeOfDaySeparator;
    std::unique_ptr<QKRavuzArazSettingsDialogController> mController;
};
