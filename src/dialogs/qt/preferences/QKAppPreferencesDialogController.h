// The application's preferences window: general behaviour, auto-save and backups, and the
// format assistant before printing, in three tabs. It reads every setting when it loads and
// writes them all back only on OK; Cancel changes nothing. The trackpad setting alone is written
// as soon as its check box changes.
#pragma once

#include "core/prefs/QSColor.h"
#include "windows/qt/dialogs/QKWindowController.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class QKAppPreferencesDialogController : public QKWindowController {
    Q_OBJECT

public:
    explicit QKAppPreferencesDialogController(QWidget* parent = nullptr);

    // Edit ▸ Preferences…: runs a new controller's window application-modally; answers 1 after
    // OK, 0 after Cancel.
    static int doPreferencesDialog();

    // The buttons and the controls whose state others follow.
    void ok();
    void cancel();
    void writerColorSelected();
    void onAutosaveCheckbox();
    void onBackupCheckbox();
    void onSelectNewFolderButton();
    void onOpenBackupFolder();

    // The preference "Trackpad Magnification Disabled" (off while absent), written at once.
    bool magnificationDisabled() const;
    void setMagnificationDisabled(bool disabled);

    // The colour chosen and not yet saved.
    const QSColor& GetSelectedWriterColor() const { return mSelectedWriterColor; }

protected:
    void windowDidLoad() override;

private:
    void BuildGeneralTab();
    void BuildAutosaveTab();
    void BuildFormatTab();
    void doGeneralTab();
    void doAutosaveTab();
    void doFormatTab();
    // Writes every setting; throws what the preferences store throws.
    void savePreferences();
    // Selects the colour's item, or "Custom..." for a colour of no name.
    void SelectWriterColor(const QSColor& color);

    QTabWidget* tabView = nullptr;
    QCheckBox* speechCommandsCheckbox = nullptr;
    QCheckBox* mimicCheckbox = nullptr;
    QCheckBox* capitalizeCheckbox = nullptr;
    QCheckBox* checkForUpdates = nullptr;
    QRadioButton* openLastDocument = nullptr;
    QRadioButton* openNewDocument = nullptr;
    QCheckBox* automaticallySendAnalyitcs = nullptr;
    QLabel* analyticsLabel = nullptr;
    QComboBox* recentItemsPopUp = nullptr;
    QLabel* recentItemsLabel = nullptr;
    QRadioButton* classicMode = nullptr;
    QRadioButton* nightMode = nullptr;
    QLineEdit* writerNameTextField = nullptr;
    QComboBox* writerColorPopUp = nullptr;
    QCheckBox* saveEveryCheckbox = nullptr;
    QCheckBox* askBeforeSaveCheckbox = nullptr;
    QComboBox* minutesPopUp = nullptr;
    QLabel* minutesLabel = nullptr;
    QCheckBox* autoBackupEnabled = nullptr;
    QLineEdit* fileCountField = nullptr;
    QLineEdit* filePathField = nullptr;
    QPushButton* selectNewFolderButton = nullptr;
    QLabel* backupFileCountLabel = nullptr;
    QPushButton* openBackupFolderButton = nullptr;
    QCheckBox* scanCheckbox = nullptr;
    QCheckBox* askCheckbox = nullptr;
    QCheckBox* magnificationCheckbox = nullptr;

    QSColor mSelectedWriterColor;
};
