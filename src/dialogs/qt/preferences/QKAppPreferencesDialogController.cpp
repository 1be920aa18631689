/*
 * Builds the preferences window, fills its widgets from several settings sources and hands the
 * edited values back to them. windowDidLoad() first runs the three Build methods, which create and
 * connect widgets, then the three do methods, which load current values into them; that order
 * matters because the do methods dereference the widget pointers. From then on the widgets
 * themselves hold the unsaved state, except the writer's colour, which lives in
 * mSelectedWriterColor. ok() checks the backup count, calls savePreferences() and closes the
 * window only if nothing was thrown.
 */
#include "dialogs/qt/preferences/QKAppPreferencesDialogController.h"

#include "analytics/QSAnalyticsSession.h"
#include "core/app/QSApp.h"
#include "core/app/QSAutoSaveMgr.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSApplicationLauncher.h"
#include "core/base/QSDialogType.h"
#include "core/collab/QSCollabFactory.h"
#include "core/documents/QSWriter.h"
#include "core/prefs/QKRecentOpenedMgr.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSNamedColor.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "core/ui/QSChooseDirectoryDialog.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/preferences/QSValidateBackupsCount.h"
#include "dialogs/qt/colors/QKColorMenus.h"
#include "document/QSBackupPrefs.h"
#include "text/qt/QKColorPill.h"
#include "views/qt/widgets/QKColorPanel.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>

namespace {
// Doubles as the item's label and as the key by which writerColorSelected() and
// SelectWriterColor() recognise it, so they must share this one constant.
constexpr const char* kCustomColorTitle = "Custom...";
// The range ok() hands to the backup count check before anything is saved.
constexpr int kFewestBackups = 1;
constexpr int kMostBackups = 10000;
// FillNumbers() takes a reference to an array of exactly six numbers, so adding or removing a
// choice here means changing its parameter type too.
const int kRecentCounts[] = {1, 5, 10, 15, 30, 60};
const int kAutosaveMinutes[] = {3, 5, 10, 15, 30, 60};

// Gives the widget an object name, by which Qt can find it as a child, and returns it with its own
// type so that creation, naming and assignment fit in one expression.
template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void FillNumbers(QComboBox& popup, const int (&numbers)[6]) {
    // Emptying the list first keeps a second fill from doubling the items. Qt makes the first item
    // added to an empty box current, so a filled popup has a selection even before SelectTitle()
    // runs.
    popup.clear();
    for (const int number : numbers)
        popup.addItem(QString::number(number));
}

void SelectTitle(QComboBox& popup, const QString& title) {
    // The match is exact and case-sensitive. A title that is not in the list gives -1 and leaves
    // the current item as it was.
    const int index = popup.findText(title);
    if (index >= 0)
        popup.setCurrentIndex(index);
}

// The number at the start of the text, as a text field's integer value reads it: 0 when there is
// none; saturated at the int range.
int LeadingInteger(const std::string& text) {
    size_t i = 0;
    // The cast matters: isspace and isdigit are undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    // At most one sign is taken. "-7" gives -7, while "+-7" stops at the second sign and gives 0.
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The value is capped after each digit, so a long run of digits can't overflow it. The cap is
    // INT_MAX + 1 rather than INT_MAX so that INT_MIN can still be reached: "99999999999" stops at
    // 2147483648 and is clamped to 2147483647, and with a minus sign it becomes -2147483648. Text
    // after the digits is ignored, so "12 files" gives 12.
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL + INT_MAX);
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, INT_MIN, INT_MAX));
}

// A writer's name is one line of text: control characters typed or pasted into it are dropped.
std::string WithoutControlCharacters(const QString& text) {
    QString kept;
    // The loop goes by UTF-16 units. Surrogate halves have a category of their own and are kept,
    // so characters outside the basic plane survive. "Ann", a tab and "Lee" become "AnnLee", with
    // no space put in.
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control)
            kept.append(c);
    return kept.toStdString();
}

// True for an empty name and for one that starts with '#'. SelectWriterColor() shows such colours
// as the custom item, since the popup can't list them by name.
bool IsUnnamedColor(const std::string& name) {
    return name.empty() || name[0] == '#';
}

void AlertNotSaved(const std::string& reason) {
    // Without a dialog factory no alert appears, but ok() still keeps the window open.
    if (QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        factory->Alert("The preferences could not be saved.", reason, QSAlertType::OK,
                       QSDialogTypeCaution,
                       nullptr, std::string(), std::string());
    }
}

bool IsCollaborating() {
    // With no collaboration factory there can be no session, so the answer is false and the
    // writer's fields stay editable.
    QSCollabFactory* collaboration = QSAbstractSingleton<QSCollabFactory>::Instance();
    return collaboration != nullptr && collaboration->IsSessionActive();
}
} // namespace

// Creates no widgets: the member pointers stay null until windowDidLoad() has run, so the other
// methods must not be called before that.
QKAppPreferencesDialogController::QKAppPreferencesDialogController(QWidget* parent)
    : QKWindowController(QStringLiteral("Preference"), parent) {}

int QKAppPreferencesDialogController::doPreferencesDialog() {
    // The controller lives on the stack for one run, so each opening loads the settings afresh and
    // unsaved choices vanish with it.
    QKAppPreferencesDialogController controller;
    return controller.runModal();
}

void QKAppPreferencesDialogController::windowDidLoad() {
    QDialog* dialog = window();
    dialog->setWindowTitle(QStringLiteral("Preferences"));
    auto* layout = new QVBoxLayout(dialog);
    tabView = Named(new QTabWidget(dialog), "tabView");
    layout->addWidget(tabView);
    BuildGeneralTab();
    BuildAutosaveTab();
    BuildFormatTab();
    layout->addLayout(QKOkCancelRow(this, [this] { ok(); }, [this] { cancel(); }));
    // Loading comes after all three tabs are built and connected. Setting a check box here can
    // already fire its toggled handler, which touches the neighbouring widgets.
    doGeneralTab();
    doAutosaveTab();
    doFormatTab();
}

void QKAppPreferencesDialogController::BuildGeneralTab() {
    auto* page = new QWidget(tabView);
    auto* form = new QFormLayout(page);
    speechCommandsCheckbox =
        Named(new QCheckBox(QStringLiteral("Use speech commands"), page), "speechCommandsCheckbox");
    mimicCheckbox = Named(new QCheckBox(QStringLiteral("Home and End keys move the caret"), page),
                          "mimicCheckbox");
    capitalizeCheckbox = Named(
        new QCheckBox(QStringLiteral("Capitalize the first letter of sentences"), page),
        "capitalizeCheckbox");
    checkForUpdates = Named(
        new QCheckBox(QStringLiteral("Check for updates automatically"), page), "checkForUpdates");
    form->addRow(speechCommandsCheckbox);
    form->addRow(mimicCheckbox);
    form->addRow(capitalizeCheckbox);
    form->addRow(checkForUpdates);

    // All four radio buttons on this page have the same parent, and Qt would by default let only
    // one of them be checked. The two button groups make the launch pair and the appearance pair
    // exclusive separately.
    auto* launch = new QButtonGroup(page);
    openLastDocument = Named(new QRadioButton(QStringLiteral("Open the last documents"), page),
                             "openLastDocument");
    openNewDocument =
        Named(new QRadioButton(QStringLiteral("Open a document"), page), "openNewDocument");
    launch->addButton(openLastDocument);
    launch->addButton(openNewDocument);
    auto* launchRow = new QHBoxLayout;
    launchRow->addWidget(openLastDocument);
    launchRow->addWidget(openNewDocument);
    form->addRow(QStringLiteral("At launch:"), launchRow);

    auto* appearance = new QButtonGroup(page);
    classicMode = Named(new QRadioButton(QStringLiteral("Classic"), page), "classicMode");
    nightMode = Named(new QRadioButton(QStringLiteral("Night"), page), "nightMode");
    appearance->addButton(classicMode);
    appearance->addButton(nightMode);
    auto* appearanceRow = new QHBoxLayout;
    appearanceRow->addWidget(classicMode);
    appearanceRow->addWidget(nightMode);
    form->addRow(QStringLiteral("Appearance:"), appearanceRow);

    automaticallySendAnalyitcs = Named(new QCheckBox(QStringLiteral("Keep a usage log"), page),
                                       "automaticallySendAnalyitcs");
    analyticsLabel = Named(
        new QLabel(QStringLiteral("Counts which commands are used, in a log on this computer "
                                  "only. Nothing is sent anywhere."),
                   page),
        "analyticsLabel");
    analyticsLabel->setWordWrap(true);
    form->addRow(automaticallySendAnalyitcs);
    form->addRow(analyticsLabel);

    recentItemsPopUp = Named(new QComboBox(page), "recentItemsPopUp");
    recentItemsLabel =
        Named(new QLabel(QStringLiteral("Recent documents:"), page), "recentItemsLabel");
    form->addRow(recentItemsLabel, recentItemsPopUp);

    writerNameTextField = Named(new QLineEdit(page), "writerNameTextField");
    writerColorPopUp = Named(new QComboBox(page), "writerColorPopUp");
    form->addRow(QStringLiteral("Writer name:"), writerNameTextField);
    form->addRow(QStringLiteral("Writer color:"), writerColorPopUp);
    // activated is emitted only when the user picks an item, not when code changes the selection,
    // so loading the tab or calling SelectWriterColor() never opens the colour panel. It also
    // fires when the current item is picked again, which lets the user reopen the panel from
    // "Custom...". QOverload selects the int version of the signal.
    connect(writerColorPopUp, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { writerColorSelected(); });

    magnificationCheckbox = Named(
        new QCheckBox(QStringLiteral("Ignore the trackpad's pinch to zoom"), page),
        "magnificationCheckbox");
    // The stored state is set before the connection is made; the other way round, opening the
    // window with the setting on would write it straight back.
    magnificationCheckbox->setChecked(magnificationDisabled());
    connect(magnificationCheckbox, &QCheckBox::toggled, this,
            [this](bool checked) { setMagnificationDisabled(checked); });
    form->addRow(magnificationCheckbox);
    tabView->addTab(page, QStringLiteral("General"));
}

void QKAppPreferencesDialogController::BuildAutosaveTab() {
    auto* page = new QWidget(tabView);
    auto* form = new QFormLayout(page);
    saveEveryCheckbox =
        Named(new QCheckBox(QStringLiteral("Save automatically"), page), "saveEveryCheckbox");
    askBeforeSaveCheckbox = Named(new QCheckBox(QStringLiteral("Ask before saving"), page),
                                  "askBeforeSaveCheckbox");
    minutesPopUp = Named(new QComboBox(page), "minutesPopUp");
    minutesLabel =
        Named(new QLabel(QStringLiteral("Minutes between saves:"), page), "minutesLabel");
    form->addRow(saveEveryCheckbox);
    form->addRow(minutesLabel, minutesPopUp);
    form->addRow(askBeforeSaveCheckbox);
    // Connected only after the widgets that onAutosaveCheckbox() enables or disables exist.
    // toggled also fires for changes made by code, but only when the state really changes.
    connect(saveEveryCheckbox, &QCheckBox::toggled, this, [this] { onAutosaveCheckbox(); });

    autoBackupEnabled =
        Named(new QCheckBox(QStringLiteral("Keep backups when saving"), page), "autoBackupEnabled");
    fileCountField = Named(new QLineEdit(page), "fileCountField");
    backupFileCountLabel =
        Named(new QLabel(QStringLiteral("Backups to keep:"), page), "backupFileCountLabel");
    filePathField = Named(new QLineEdit(page), "filePathField");
    selectNewFolderButton =
        Named(new QPushButton(QStringLiteral("Choose…"), page), "selectNewFolderButton");
    openBackupFolderButton =
        Named(new QPushButton(QStringLiteral("Show Backups"), page), "openBackupFolderButton");
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(filePathField, 1);
    folderRow->addWidget(selectNewFolderButton);
    folderRow->addWidget(openBackupFolderButton);
    form->addRow(autoBackupEnabled);
    form->addRow(backupFileCountLabel, fileCountField);
    form->addRow(QStringLiteral("Backup folder:"), folderRow);
    // The handler reaches the count field, its label, the path field and the folder button, so all
    // of them are created above this line.
    connect(autoBackupEnabled, &QCheckBox::toggled, this, [this] { onBackupCheckbox(); });
    connect(selectNewFolderButton, &QPushButton::clicked, this,
            [this] { onSelectNewFolderButton(); });
    connect(openBackupFolderButton, &QPushButton::clicked, this, [this] { onOpenBackupFolder(); });
    tabView->addTab(page, QStringLiteral("Auto-Save"));
}

// These two check boxes have no handlers; they are read only when savePreferences() runs.
void QKAppPreferencesDialogController::BuildFormatTab() {
    auto* page = new QWidget(tabView);
    auto* column = new QVBoxLayout(page);
    scanCheckbox = Named(
        new QCheckBox(QStringLiteral("Run the Format Assistant before printing"), page),
        "scanCheckbox");
    askCheckbox =
        Named(new QCheckBox(QStringLiteral("Ask before running it"), page), "askCheckbox");
    column->addWidget(scanCheckbox);
    column->addWidget(askCheckbox);
    column->addStretch();
    tabView->addTab(page, QStringLiteral("Format"));
}

void QKAppPreferencesDialogController::doGeneralTab() {
    QSAppPrefs& prefs = QSAppPrefs::The();
    speechCommandsCheckbox->setChecked(prefs.GetUseSpeechCommands());
    mimicCheckbox->setChecked(prefs.GetNavigationKeysMimicWord());
    capitalizeCheckbox->setChecked(prefs.GetCapitalizeSentences());
    // The two buttons of each pair get opposite values, so exactly one ends up checked.
    // savePreferences() therefore reads one button of each pair: classicMode here and
    // openLastDocument below.
    const bool night = prefs.IsNightMode();
    classicMode->setChecked(!night);
    nightMode->setChecked(night);
    checkForUpdates->setChecked(prefs.GetAutoCheckForUpdates());
    const bool workspace = prefs.GetRememberWorkspace();
    openLastDocument->setChecked(workspace);
    openNewDocument->setChecked(!workspace);

    analyticsLabel->show();
    automaticallySendAnalyitcs->show();
    automaticallySendAnalyitcs->setChecked(IsUsageAnalyticsEnabled());

    FillNumbers(*recentItemsPopUp, kRecentCounts);
    // Item texts are plain decimal numbers, so the stored count is matched as text: 15 selects
    // "15", the fourth item.
    SelectTitle(*recentItemsPopUp, QString::number(QKRecentOpenedMgr().GetMaximumCount()));

    const QSWriter& writer = QSWriter::GetCurrentWriter();
    writerNameTextField->setText(QString::fromStdString(writer.GetName()));

    writerColorPopUp->clear();
    for (const QSColor& color : QSNamedColor::GetColorList()) {
        // kNone is left out of the named colours because its pill serves as the icon of the custom
        // item, which is added last.
        if (color == QSColor::kNone)
            continue;
        writerColorPopUp->addItem(QIcon(QKColorPill::PillWithColor(color)),
                                  QString::fromStdString(color.GetName()));
    }
    writerColorPopUp->addItem(QIcon(QKColorPill::PillWithColor(QSColor::kNone)),
                              QString::fromLatin1(kCustomColorTitle));
    // The popup can't express a custom colour's value, so the exact colour is kept here. This
    // member, not the popup's text, is what gets saved.
    mSelectedWriterColor = writer.GetColor();
    SelectWriterColor(mSelectedWriterColor);

    // Name and colour are locked together during a collaboration session. The state is taken once,
    // at loading, and savePreferences() later looks at the name field's enabled flag to decide
    // whether to write either.
    const bool editable = !IsCollaborating();
    writerNameTextField->setEnabled(editable);
    writerColorPopUp->setEnabled(editable);
}

void QKAppPreferencesDialogController::SelectWriterColor(const QSColor& color) {
    const std::string name = color.GetName();
    // A named colour that the popup doesn't list leaves the selection unchanged, as SelectTitle()
    // does for an unknown title.
    SelectTitle(*writerColorPopUp, IsUnnamedColor(name) ? QString::fromLatin1(kCustomColorTitle)
                                                        : QString::fromStdString(name));
}

void QKAppPreferencesDialogController::writerColorSelected() {
    const QString title = writerColorPopUp->currentText();
    if (title == QLatin1String(kCustomColorTitle)) {
        // The panel writes to a copy, so mSelectedWriterColor changes only when it answers true.
        // Otherwise the popup, already moved to "Custom..." by the user's pick, is set back to the
        // colour still in force.
        QSColor chosen = mSelectedWriterColor;
        if (QKShowColorPanel(mSelectedWriterColor, chosen))
            mSelectedWriterColor = chosen;
        else
            SelectWriterColor(mSelectedWriterColor);
        // Leaving here keeps the custom title from being looked up as a colour name below.
        return;
    }
    mSelectedWriterColor = QKColorFromName(title.toStdString());
}

void QKAppPreferencesDialogController::doAutosaveTab() {
    QSApp* app = QSApp::Instance();
    // With no application or no auto-save manager, the auto-save boxes stay unchecked and the
    // minutes list stays empty. savePreferences() has the same guard, so those blank values are
    // not written anywhere.
    if (QSAutoSaveMgr* autoSave = app != nullptr ? app->GetAutoSaveMgr() : nullptr) {
        saveEveryCheckbox->setChecked(autoSave->IsEnabled());
        askBeforeSaveCheckbox->setChecked(autoSave->GetAskBefore());
        FillNumbers(*minutesPopUp, kAutosaveMinutes);
        SelectTitle(*minutesPopUp, QString::number(autoSave->GetIntervalMinutes()));
    }
    autoBackupEnabled->setChecked(GetBackupActive());
    fileCountField->setText(QString::number(GetBackupMaximumFiles()));
    filePathField->setText(QString::fromStdString(GetBackupDirectory().GetSpec().GetPath()));
    // Called directly because toggled is silent when a new, unchecked box is set to unchecked;
    // without these two calls the dependent fields would stay enabled while their feature is off.
    onAutosaveCheckbox();
    onBackupCheckbox();
}

// Only disables the dependents; their values stay and are still saved on OK, so switching
// auto-save off doesn't lose the chosen interval.
void QKAppPreferencesDialogController::onAutosaveCheckbox() {
    const bool on = saveEveryCheckbox->isChecked();
    askBeforeSaveCheckbox->setEnabled(on);
    minutesPopUp->setEnabled(on);
    minutesLabel->setEnabled(on);
}

// The button that shows the backups stays enabled, since existing backups can be looked at while
// new ones are off.
void QKAppPreferencesDialogController::onBackupCheckbox() {
    const bool on = autoBackupEnabled->isChecked();
    fileCountField->setEnabled(on);
    selectNewFolderButton->setEnabled(on);
    backupFileCountLabel->setEnabled(on);
    filePathField->setEnabled(on);
}

void QKAppPreferencesDialogController::onSelectNewFolderButton() {
    // The dialog starts from the path now in the field, even an unsaved one. A result of 0 means a
    // folder was chosen, and it goes only into the field until OK.
    QSChooseDirectoryDialog chooser(QSDirectory(QSFileSpec(filePathField->text().toStdString())),
                                    "Backup directory:");
    if (chooser.Run() == 0)
        filePathField->setText(QString::fromStdString(chooser.GetDirectory().GetSpec().GetPath()));
}

void QKAppPreferencesDialogController::onOpenBackupFolder() {
    // Opens the folder that is stored, not the path in the field, so a newly chosen folder is
    // shown here only once it has been saved.
    if (QSApplicationLauncher* launcher = QSAbstractSingleton<QSApplicationLauncher>::Instance())
        launcher->OpenPath(GetBackupDirectory().GetSpec().GetPath());
}

void QKAppPreferencesDialogController::doFormatTab() {
    scanCheckbox->setChecked(QSPrintingPrefs::GetRunFormatAssistant());
    askCheckbox->setChecked(QSPrintingPrefs::GetAskRunFormatAssistant());
}

void QKAppPreferencesDialogController::ok() {
    // Checked before the first write, so a refused count leaves every setting unsaved and the
    // window open. An empty field reads as 0, which is below kFewestBackups.
    if (!QSValidateBackupsCount(LeadingInteger(fileCountField->text().toStdString()),
                                kFewestBackups, kMostBackups))
        return;
    try {
        savePreferences();
    } catch (const std::exception& failure) {
        // The store refused a setting: the writer's choices stay in the window to try again.
        AlertNotSaved(failure.what());
        // Returning without endWindow() keeps the window running; the next OK goes through
        // savePreferences() again from its first setting.
        return;
    }
    endWindow(1);
}

void QKAppPreferencesDialogController::cancel() {
    endWindow(0);
}

void QKAppPreferencesDialogController::savePreferences() {
    QSAppPrefs& prefs = QSAppPrefs::The();
    prefs.SetUseSpeechCommands(speechCommandsCheckbox->isChecked());
    prefs.SetNavigationKeysMimicWord(mimicCheckbox->isChecked());
    prefs.SetCapitalizeSentences(capitalizeCheckbox->isChecked());
    prefs.SetAutoCheckForUpdates(checkForUpdates->isChecked());
    prefs.SetRememberWorkspace(openLastDocument->isChecked());
    SetUsageAnalyticsConsent(automaticallySendAnalyitcs->isChecked());
    // Night mode is derived from the classic button alone, which is enough because the pair is
    // exclusive.
    prefs.SetNightMode(!classicMode->isChecked());
    // A disabled field means a session was active when the tab was loaded; name and colour are
    // then both left as they are.
    if (writerNameTextField->isEnabled())
        QSWriter::SetCurrentWriter(WithoutControlCharacters(writerNameTextField->text()),
                                   mSelectedWriterColor);
    QKRecentOpenedMgr().SetMaximumCount(recentItemsPopUp->currentText().toInt());
    QSApp* app = QSApp::Instance();
    // The three setters must come before StoreSettings(), which is there to store the values they
    // set.
    if (QSAutoSaveMgr* autoSave = app != nullptr ? app->GetAutoSaveMgr() : nullptr) {
        autoSave->SetEnabled(saveEveryCheckbox->isChecked());
        autoSave->SetAskBefore(askBeforeSaveCheckbox->isChecked());
        autoSave->SetIntervalMinutes(minutesPopUp->currentText().toInt());
        // Stored now, so that a run that ends without a clean quit keeps the writer's choice.
        autoSave->StoreSettings();
    }
    SetBackupActive(autoBackupEnabled->isChecked());
    // Parsed by the same function as in ok(), so the number stored is the very one that was
    // checked, whatever text follows it in the field.
    SetBackupMaximumFiles(LeadingInteger(fileCountField->text().toStdString()));
    SetBackupDirectory(QSDirectory(QSFileSpec(filePathField->text().toStdString())));
    QSPrintingPrefs::SetRunFormatAssistant(scanCheckbox->isChecked());
    QSPrintingPrefs::SetAskRunFormatAssistant(askCheckbox->isChecked());
}

bool QKAppPreferencesDialogController::magnificationDisabled() const {
    // Starts as false so that an absent preference reads as "not disabled".
    bool disabled = false;
    QSPreference().GetBool(QSPreferenceKeys::kTrackpadMagnificationDisabled, disabled);
    return disabled;
}

// Runs from the check box's toggled signal, outside savePreferences(), so Cancel doesn't take the
// change back.
void QKAppPreferencesDialogController::setMagnificationDisabled(bool disabled) {
    QSPreference().SetBool(QSPreferenceKeys::kTrackpadMagnificationDisabled, disabled);
}
