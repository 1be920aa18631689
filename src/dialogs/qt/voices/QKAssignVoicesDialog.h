// The Assign Voices sheet: the script's actors with their voices, which actor speaks each
// character, and on the Narrator tab who narrates and which elements are read. Edits go into the
// script text at once; Cancel puts back the copy taken when the sheet opened, OK keeps them and
// stores the narrator and the read elements.
#pragma once

#include "dialogs/voices/QSSpeechEditNarratorPanel.h"
#include "script/elements/QSElement.h"
#include "script/speech/QSActor.h"
#include "script/speech/QSCharacter.h"
#include "script/speech/QSVoicePrefs.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSSPText;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QKStringVectorTableViewController;

class QKAssignVoicesDialog : public QSSpeechEditNarratorPanel {
public:
    // The text outlives the dialog. Posts "Editing Voices", which stops a reading.
    explicit QKAssignVoicesDialog(QSSPText& text);

    std::vector<QSActor>& Actors();
    std::vector<QSCharacter>& Characters();
    // The first actor of exactly that name; -1 for none.
    int FindActorIndex(const std::string& name) const;
    std::string GetNarratorActorName() const;
    // The script's Character element is drawn in capitals.
    bool IsCharacterAllCaps() const;
    // The actors, voice preferences and character voices as they were when the dialog opened.
    void RestoreVoices();

    int GetElementRowCount() const { return static_cast<int>(mRows.size()); }
    const QSElement& GetElementRow(int index) const { return mRows.at(index).element; }
    void ToggleElementRow(int index);
    bool IsElementRowSkipped(int index) const override;

protected:
    void AddElementRow(int index, bool read) override;

private:
    struct Row {
        QSElement element;
        bool skipped;
    };

    QSSPText& mText;
    std::vector<Row> mRows;
    std::vector<QSActor> mSavedActors;
    QSVoicePrefs mSavedVoicePrefs;
    std::vector<QSCharacter> mSavedCharacters;
};

class QKAssignVoicesDialogController : public QKWindowController {
    Q_OBJECT

public:
    static constexpr const char* kNewActorBaseName = "Actor ";
    static constexpr const char* kDeleteQuestion = "Do you want to delete this actor?";
    static constexpr const char* kPreviewSample = "Hello, this is ";

    // Opens the sheet on the script's window and returns at once; the sheet keeps the dialog.
    static QKAssignVoicesDialogController* RunAssignVoicesDialog(QWidget* scriptWindow,
                                                                 QSSPText& text);
    QKAssignVoicesDialogController(std::shared_ptr<QKAssignVoicesDialog> dialog, QWidget* parent);
    ~QKAssignVoicesDialogController() override;

    // A speed or pitch level's slider position, and back: 20, 40, 60, 80 give 0 to 3, any other
    // position 4.
    static int SliderValue(int level) { return 20 * (level + 1); }
    static int LevelOfSlider(int value);

    // Refuses an empty name and one another actor bears; the selected actor counts only with
    // checkAll.
    bool validNewActorName(const std::string& name, bool checkAll) const;
    void doNewCharacter();
    void deleteCharacter();
    void editTextToCell();
    void doSetCurrentActorInfo();
    void ok();
    void cancel();

    QKAssignVoicesDialog& dialog() const { return *mDialog; }
    int selectedActor() const;

protected:
    void windowDidLoad() override;

private:
    QWidget* BuildActorsTab();
    QWidget* BuildCharactersTab();
    QWidget* BuildNarratorTab();
    void initActorsTab();
    void buildActorTable();
    void buildVoiceListPopup();
    void dataToControl();
    void enableControls(bool enabled);
    void initCharactersTab();
    void updateCharactersTab();
    void buildCharacterTable();
    void buildCharacterActorTable();
    void changeCharacterSelect();
    void changeCharacterActorSelect();
    void updatePreviewButton();
    void initNarratorTab(bool atLoad);
    void buildElementsTable();
    void buildNaratorActorTable(bool atLoad);
    std::vector<std::string> ActorNames() const;
    QSVoiceSpec VoiceFromControls() const;
    void Speak(const std::string& name, const QSVoiceSpec& voice) const;

    std::shared_ptr<QKAssignVoicesDialog> mDialog;
    QTabWidget* mMultiPanelView = nullptr;
    QKStringVectorTableViewController* mActors = nullptr;
    QKStringVectorTableViewController* mCharacters = nullptr;
    QKStringVectorTableViewController* mCharacterActors = nullptr;
    QKStringVectorTableViewController* mNarratorActors = nullptr;
    QStandardItemModel* mNarratorReading = nullptr;
    QTableView* mActorsTable = nullptr;
    QTableView* mCharacterTable = nullptr;
    QTableView* mActorsCharacterTable = nullptr;
    QTableView* mNaratorVoiceTable = nullptr;
    QTableView* mNaratorReadTable = nullptr;
    QLineEdit* mActorsName = nullptr;
    QPushButton* mDeleteButton = nullptr;
    QComboBox* mVoiceList = nullptr;
    QSlider* mPitchSlider = nullptr;
    QSlider* mSpeedSlider = nullptr;
    QPushButton* mActorsPreview = nullptr;
    QPushButton* mCharacterPreviewButton = nullptr;
    QPushButton* mNaratorPreviewButton = nullptr;
    int mLastTableSelection = -1;
    // True while the read table is filled or a row's box is set to match its row.
    bool mShowingRows = false;
};
