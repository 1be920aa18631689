/*
 * Runs a sheet that edits a script's actors, the actor given to each character, and the narrator.
 * Edits to actors and characters go straight into the script's own lists, so OK has just the
 * narrator left to apply, while Cancel puts back copies taken at the start. In the controller a
 * table's selection fills the controls, and the controls write to the selected actor. The tables
 * that list actors share the order of the actor list, so a row number is an actor index, while a
 * character refers to its actor by name.
 */
#include "dialogs/qt/voices/QKAssignVoicesDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/qt/base/QKStringVectorTableViewController.h"
#include "script/elements/QSElementList.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/text/QSSPText.h"
#include "text/textinterface/QSTextToSpeechEngine.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A text without an element list yields one shared empty list, so callers can take a reference
// without testing for null.
const QSElementList& ElementsOf(const QSSPText& text) {
    static const QSElementList kNone;
    const QSElementList* elements = text.GetElementList();
    return elements != nullptr ? *elements : kNone;
}

// Availability is asked before the instance is touched. Null means no speech, and each caller
// tests for it: the dialog still edits names and casting then.
QSTextToSpeechEngine* Engine() {
    return QSTextToSpeechEngine::IsAvailable() ? &QSTextToSpeechEngine::Instance() : nullptr;
}

QTableView* MakeTable(const char* name) {
    auto* table = new QTableView;
    table->setObjectName(name);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    return table;
}

// Stops at 20, 40, 60, 80 and 100 stand for the levels 0 to 4; LevelOfSlider depends on these
// numbers, so a changed range must be changed there too.
QSlider* MakeSlider(const char* name) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setRange(20, 100);
    slider->setSingleStep(20);
    slider->setPageStep(20);
    slider->setTickInterval(20);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

void SelectRow(QTableView& table, int row) {
    if (row < 0)
        table.clearSelection();
    else
        table.selectRow(row);
}

} // namespace

// The three saved lists are full copies made before a tab can edit anything, and they are what
// RestoreVoices returns to.
QKAssignVoicesDialog::QKAssignVoicesDialog(QSSPText& text)
    : QSSpeechEditNarratorPanel(ElementsOf(text), text.GetTextData().GetActors(),
                                text.GetTextData().GetVoicePrefs()),
      mText(text), mSavedActors(text.GetTextData().GetActors()),
      mSavedVoicePrefs(text.GetTextData().GetVoicePrefs()),
      mSavedCharacters(text.GetTextData().GetRavuzArazLists().mCharacters) {
    QSNotificationCenter::The().PostNotification("Editing Voices", nullptr);
    FillElementRows();
}

// This is the script's own list, not a copy. Adding or erasing an actor invalidates references and
// iterators taken from it earlier.
std::vector<QSActor>& QKAssignVoicesDialog::Actors() {
    return mText.GetTextData().GetActors();
}

std::vector<QSCharacter>& QKAssignVoicesDialog::Characters() {
    return mText.GetTextData().GetRavuzArazLists().mCharacters;
}

// Gives the first match, or -1 when no actor has the name; SelectRow turns that -1 into an empty
// selection.
int QKAssignVoicesDialog::FindActorIndex(const std::string& name) const {
    const std::vector<QSActor>& actors = mText.GetTextData().GetActors();
    for (size_t index = 0; index < actors.size(); ++index)
        if (actors[index].GetName() == name)
            return static_cast<int>(index);
    return -1;
}

std::string QKAssignVoicesDialog::GetNarratorActorName() const {
    return mText.GetTextData().GetVoicePrefs().GetNarrator().mActor;
}

bool QKAssignVoicesDialog::IsCharacterAllCaps() const {
    const QSElement* character = ElementsOf(mText).GetCharacter();
    // The style is a set of bits, so all caps is found even when combined with others. A script
    // without a character element counts as not all caps.
    return character != nullptr && (character->GetFontSpec().GetStyle() & QSFontSpec::kAllCaps);
}

// The three lists go back together because characters name their actors: restoring one alone could
// leave names that match nobody.
void QKAssignVoicesDialog::RestoreVoices() {
    mText.GetTextData().GetActors() = mSavedActors;
    mText.GetTextData().GetVoicePrefs() = mSavedVoicePrefs;
    mText.GetTextData().GetRavuzArazLists().mCharacters = mSavedCharacters;
}

void QKAssignVoicesDialog::AddElementRow(int index, bool read) {
    const auto& elements = mElements.GetElements();
    if (index < 0 || index >= mElements.GetCount())
        return;
    // The row stores the opposite of the argument: read true becomes skipped false. The index is
    // checked above because stepping past the end of the elements would be undefined.
    mRows.push_back(Row{*std::next(elements.begin(), index), !read});
}

// An index outside the rows answers false, the same as a row that is read.
bool QKAssignVoicesDialog::IsElementRowSkipped(int index) const {
    return index >= 0 && index < GetElementRowCount() && mRows[static_cast<size_t>(index)].skipped;
}

void QKAssignVoicesDialog::ToggleElementRow(int index) {
    if (index >= 0 && index < GetElementRowCount())
        mRows[static_cast<size_t>(index)].skipped = !mRows[static_cast<size_t>(index)].skipped;
}

QKAssignVoicesDialogController*
QKAssignVoicesDialogController::RunAssignVoicesDialog(QWidget* scriptWindow, QSSPText& text) {
    // The controller belongs to itself: the sheet's end handler deletes it. The caller must
    // neither delete the returned pointer nor use it once the sheet has ended.
    auto* controller = new QKAssignVoicesDialogController(
        std::make_shared<QKAssignVoicesDialog>(text), scriptWindow);
    controller->beginSheet(scriptWindow, [controller](int) { delete controller; });
    return controller;
}

QKAssignVoicesDialogController::QKAssignVoicesDialogController(
    std::shared_ptr<QKAssignVoicesDialog> dialog, QWidget* parent)
    : QKWindowController("AssignVoicesDialog", parent), mDialog(std::move(dialog)) {
    window();
}

QKAssignVoicesDialogController::~QKAssignVoicesDialogController() = default;

// Turns a slider stop into a level: 20 gives 0, 60 gives 2, and 100 reaches the default and gives
// 4.
int QKAssignVoicesDialogController::LevelOfSlider(int value) {
    switch (value) {
    case 20:
        return 0;
    case 40:
        return 1;
    case 60:
        return 2;
    case 80:
        return 3;
    default:
        return 4;
    }
}

// The order matters. The table controllers come first because the Build methods attach tables to
// them, and the tabs must exist before the init calls fill them. The tab signal is connected last,
// since QTabWidget already emits currentChanged when its first tab is added, at a time when the
// other tabs' widgets are not yet made.
void QKAssignVoicesDialogController::windowDidLoad() {
    QDialog& sheet = *window();
    sheet.setWindowTitle(tr("Assign Voices"));
    mActors = new QKStringVectorTableViewController(this);
    mCharacters = new QKStringVectorTableViewController(this);
    mCharacterActors = new QKStringVectorTableViewController(this);
    mNarratorActors = new QKStringVectorTableViewController(this);
    mMultiPanelView = new QTabWidget;
    mMultiPanelView->setObjectName("multiPanelView");
    mMultiPanelView->addTab(BuildActorsTab(), tr("Actors"));
    mMultiPanelView->addTab(BuildCharactersTab(), tr("Characters"));
    mMultiPanelView->addTab(BuildNarratorTab(), tr("Narrator"));
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(mMultiPanelView);
    layout->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { cancel(); }));

    initCharactersTab();
    initNarratorTab(true);
    initActorsTab();
    buildVoiceListPopup();
    // With -1 no row counts as shown, so the next selected actor fills the controls, now that the
    // voice list has its entries.
    mLastTableSelection = -1;
    connect(mMultiPanelView, &QTabWidget::currentChanged, this, [this](int tab) {
        // Tabs are recognised by object name, which unlike the title is not translated. The names
        // set in the three Build methods must match these.
        const QString name = mMultiPanelView->widget(tab)->objectName();
        if (name == "Actors")
            initActorsTab();
        else if (name == "Characters")
            updateCharactersTab();
        else if (name == "Narrator")
            initNarratorTab(false);
    });
}

QWidget* QKAssignVoicesDialogController::BuildActorsTab() {
    auto* tab = new QWidget;
    tab->setObjectName("Actors");
    mActorsTable = MakeTable("actorsTable");
    mActors->attachTable(mActorsTable);
    // A view has no selection model until it has a model, so the table is attached before this
    // connection; the other tabs keep the same order.
    connect(mActorsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { dataToControl(); });
    mActorsName = new QLineEdit;
    mActorsName->setObjectName("actorsName");
    // textEdited reports typing but not setText, so filling the field from an actor does not come
    // back as a renaming.
    connect(mActorsName, &QLineEdit::textEdited, this, [this] { editTextToCell(); });
    auto* newButton = new QPushButton(tr("New"));
    newButton->setObjectName("newButton");
    connect(newButton, &QPushButton::clicked, this, [this] { doNewCharacter(); });
    mDeleteButton = new QPushButton(tr("Delete"));
    mDeleteButton->setObjectName("deleteButton");
    connect(mDeleteButton, &QPushButton::clicked, this, [this] { deleteCharacter(); });
    mVoiceList = new QComboBox;
    mVoiceList->setObjectName("voiceList");
    mPitchSlider = MakeSlider("pitchSlider");
    mSpeedSlider = MakeSlider("speedSlider");
    mActorsPreview = new QPushButton(tr("Preview"));
    mActorsPreview->setObjectName("actorsPreview");
    // Stores the new voice in the actor first and then lets it be heard. The signals used here
    // come from the user's own actions, so setting the list or the sliders in dataToControl
    // neither writes to an actor nor speaks.
    const auto changed = [this] {
        doSetCurrentActorInfo();
        Speak(mVoiceList->currentText().toStdString(), VoiceFromControls());
    };
    connect(mVoiceList, &QComboBox::activated, this, changed);
    connect(mPitchSlider, &QSlider::sliderReleased, this, changed);
    connect(mSpeedSlider, &QSlider::sliderReleased, this, changed);
    connect(mActorsPreview, &QPushButton::clicked, this,
            [this] { Speak(mVoiceList->currentText().toStdString(), VoiceFromControls()); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(mDeleteButton);
    buttons->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), mActorsName);
    form->addRow(tr("Voice:"), mVoiceList);
    form->addRow(tr("Speed:"), mSpeedSlider);
    form->addRow(tr("Pitch:"), mPitchSlider);
    form->addRow(mActorsPreview);
    auto* left = new QVBoxLayout;
    left->addWidget(mActorsTable);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(left);
    layout->addLayout(form);
    return tab;
}

QWidget* QKAssignVoicesDialogController::BuildCharactersTab() {
    auto* tab = new QWidget;
    tab->setObjectName("Characters");
    mCharacterTable = MakeTable("characterTable");
    mCharacters->attachTable(mCharacterTable);
    connect(mCharacterTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { changeCharacterSelect(); });
    mActorsCharacterTable = MakeTable("actorsCharacterTable");
    mCharacterActors->attachTable(mActorsCharacterTable);
    connect(mActorsCharacterTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { changeCharacterActorSelect(); });
    mCharacterPreviewButton = new QPushButton(tr("Preview"));
    mCharacterPreviewButton->setObjectName("characterPreviewButton");
    connect(mCharacterPreviewButton, &QPushButton::clicked, this, [this] {
        // The row is checked against the actors before it is used as an index; with no valid row
        // the button does nothing.
        const int actor = mCharacterActors->selectedRow();
        if (actor >= 0 && actor < static_cast<int>(mDialog->Actors().size()))
            Speak(mDialog->Actors()[static_cast<size_t>(actor)].GetName(),
                  mDialog->Actors()[static_cast<size_t>(actor)].GetVoiceSpec());
    });
    auto* tables = new QHBoxLayout;
    tables->addWidget(mCharacterTable);
    tables->addWidget(mActorsCharacterTable);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(tables);
    layout->addWidget(mCharacterPreviewButton, 0, Qt::AlignRight);
    return tab;
}

QWidget* QKAssignVoicesDialogController::BuildNarratorTab() {
    auto* tab = new QWidget;
    tab->setObjectName("Narrator");
    mNaratorVoiceTable = MakeTable("naratorVoiceTable");
    mNarratorActors->attachTable(mNaratorVoiceTable);
    mNaratorReadTable = MakeTable("naratorReadTable");
    mNarratorReading = new QStandardItemModel(this);
    mNaratorReadTable->setModel(mNarratorReading);
    // A click on the box toggles the row, whatever state the box reports.
    connect(mNarratorReading, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        // Column 0 holds the check box and column 1 the name. The flag stops the setCheckState
        // below from coming back through itemChanged and toggling the row a second time. For a row
        // that is read, one click makes it skipped and the box is then set to unchecked.
        if (mShowingRows || item->column() != 0)
            return;
        const int row = item->row();
        mDialog->ToggleElementRow(row);
        mShowingRows = true;
        item->setCheckState(mDialog->IsElementRowSkipped(row) ? Qt::Unchecked : Qt::Checked);
        mShowingRows = false;
    });
    mNaratorPreviewButton = new QPushButton(tr("Preview"));
    mNaratorPreviewButton->setObjectName("naratorPreviewButton");
    connect(mNaratorPreviewButton, &QPushButton::clicked, this, [this] {
        const int actor = mNarratorActors->selectedRow();
        if (actor >= 0 && actor < static_cast<int>(mDialog->Actors().size()))
            Speak(mDialog->Actors()[static_cast<size_t>(actor)].GetName(),
                  mDialog->Actors()[static_cast<size_t>(actor)].GetVoiceSpec());
    });
    auto* tables = new QHBoxLayout;
    tables->addWidget(mNaratorVoiceTable);
    tables->addWidget(mNaratorReadTable);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(tables);
    layout->addWidget(mNaratorPreviewButton, 0, Qt::AlignRight);
    return tab;
}

// The names keep the order of the actors, which lets a table row serve as an index into Actors().
// Sorting them here would break the selection code of all three tabs.
std::vector<std::string> QKAssignVoicesDialogController::ActorNames() const {
    std::vector<std::string> names;
    for (const QSActor& actor : mDialog->Actors())
        names.push_back(actor.GetName());
    return names;
}

int QKAssignVoicesDialogController::selectedActor() const {
    const int row = mActors->selectedRow();
    const bool selected = mActorsTable->selectionModel()->hasSelection();
    // A current row can exist without being selected, so both are tested. The result is -1 or a
    // valid index, and callers need check only for a negative row.
    return selected && row >= 0 && row < static_cast<int>(mDialog->Actors().size()) ? row : -1;
}

void QKAssignVoicesDialogController::initActorsTab() {
    buildActorTable();
    dataToControl();
}

void QKAssignVoicesDialogController::buildActorTable() {
    mActors->setData(ActorNames());
}

void QKAssignVoicesDialogController::buildVoiceListPopup() {
    mVoiceList->clear();
    // The list shows names, while an actor's voice is stored by a key: dataToControl goes from key
    // to name and VoiceFromControls from name to key. Without an engine the list stays empty.
    if (QSTextToSpeechEngine* engine = Engine())
        for (const std::string& voice : engine->GetVoices(0, 0))
            mVoiceList->addItem(QString::fromStdString(engine->GetVoiceName(voice)));
}

void QKAssignVoicesDialogController::dataToControl() {
    const int row = selectedActor();
    if (row < 0) {
        enableControls(false);
        return;
    }
    // The same row again leaves the controls alone. Typing in the name field rebuilds the table
    // and selects the row anew, which leads back here; refilling the field at each keystroke would
    // disturb the cursor. Code that puts another actor in the same row must first set the
    // remembered row to -1.
    if (row != mLastTableSelection) {
        mLastTableSelection = row;
        const QSActor& actor = mDialog->Actors()[static_cast<size_t>(row)];
        mActorsName->setText(QString::fromStdString(actor.GetName()));
        const QSVoiceSpec voice = actor.GetVoiceSpec();
        if (QSTextToSpeechEngine* engine = Engine()) {
            const int item = mVoiceList->findText(
                QString::fromStdString(engine->GetVoiceName(voice.GetMacVoice())));
            // A voice the engine does not list gives -1; the list keeps its entry and the actor's
            // own voice is not changed.
            if (item >= 0)
                mVoiceList->setCurrentIndex(item);
        }
        if (voice.GetPitch() >= 0 && voice.GetPitch() <= 4)
            mPitchSlider->setValue(SliderValue(voice.GetPitch()));
        if (voice.GetRate() >= 0 && voice.GetRate() <= 4)
            mSpeedSlider->setValue(SliderValue(voice.GetRate()));
    }
    enableControls(true);
}

void QKAssignVoicesDialogController::enableControls(bool enabled) {
    // The New button is left out on purpose of use: it needs no selected actor, whereas these
    // controls all act on one.
    for (QWidget* control : std::initializer_list<QWidget*>{
             mDeleteButton, mActorsName, mVoiceList, mPitchSlider, mSpeedSlider, mActorsPreview})
        control->setEnabled(enabled);
}

bool QKAssignVoicesDialogController::validNewActorName(const std::string& name,
                                                       bool checkAll) const {
    if (name.empty())
        return false;
    const std::vector<QSActor>& actors = mDialog->Actors();
    const int selected = selectedActor();
    // Every actor is compared, however many there are.
    for (size_t index = 0; index < actors.size(); ++index) {
        // Without checkAll the selected actor is passed over, so a name is not a duplicate of
        // itself. With actors Ann and Bob and Bob selected, "Bob" is accepted for a renaming but
        // refused for a new actor, and "Ann" is refused in both cases.
        if (!checkAll && static_cast<int>(index) == selected)
            continue;
        if (actors[index].GetName() == name)
            return false;
    }
    return true;
}

void QKAssignVoicesDialogController::doNewCharacter() {
    std::vector<QSActor>& actors = mDialog->Actors();
    // Numbering starts at the count and climbs until a name is free: with three actors the suffix
    // 3 is tried first, then 4 if that name is taken. The list is finite, so the loop ends.
    size_t number = actors.size();
    std::string name;
    do
        name = kNewActorBaseName + std::to_string(number++);
    while (!validNewActorName(name, true));
    buildVoiceListPopup();
    const std::vector<QSActor> defaults = QSActor::MakeDefaultActors();
    // The new actor takes the voice of the first default actor; without defaults it is made from
    // the name alone.
    actors.push_back(defaults.empty() ? QSActor(name)
                                      : QSActor(name, defaults.front().GetVoiceSpec()));
    buildActorTable();
    const int last = static_cast<int>(actors.size()) - 1;
    // The row exists only after the rebuild above. Selecting it runs dataToControl, which fills
    // the controls for the new actor before the name field gets the focus.
    mActorsTable->selectRow(last);
    mActorsTable->scrollTo(mActorsTable->model()->index(last, 0));
    mActorsName->setFocus();
}

void QKAssignVoicesDialogController::deleteCharacter() {
    const int row = selectedActor();
    if (row < 0)
        return;
    const int answer = QSAbstractSingleton<QSDialogFactory>::The().Alert(
        kDeleteQuestion, std::string(), QSAlertType::OKCancel, QSDialogTypeNote, nullptr,
        std::string(), std::string());
    if (answer != QSAlertResult::OK)
        return;
    std::vector<QSActor>& actors = mDialog->Actors();
    actors.erase(actors.begin() + row);
    // After the erase a later actor moves up into the same row. If row 1 of three is deleted, row
    // 1 now holds the former row 2, and without this reset the controls would still show the
    // deleted actor.
    mLastTableSelection = -1;
    buildActorTable();
    // The other two tabs list the same actors by index, so they are rebuilt at once and not left
    // until their tab is opened.
    buildNaratorActorTable(false);
    buildCharacterActorTable();
    dataToControl();
}

void QKAssignVoicesDialogController::editTextToCell() {
    const int row = selectedActor();
    if (row < 0)
        return;
    QSActor& actor = mDialog->Actors()[static_cast<size_t>(row)];
    const std::string name = mActorsName->text().toStdString();
    if (name == actor.GetName())
        return;
    // An empty or duplicate name is refused with a beep: the actor keeps its last accepted name
    // while the typed text stays in the field. This runs at each edit, so each acceptable
    // intermediate text becomes the name straight away.
    if (!validNewActorName(name, false)) {
        QApplication::beep();
        return;
    }
    actor.SetName(name);
    buildActorTable();
    // The row is selected again after the rebuild because the next keystroke finds its actor
    // through the selection.
    mActorsTable->selectRow(row);
}

QSVoiceSpec QKAssignVoicesDialogController::VoiceFromControls() const {
    QSTextToSpeechEngine* engine = Engine();
    // The key stays empty without an engine or without a chosen entry.
    const std::string key = engine != nullptr && mVoiceList->currentIndex() >= 0
                                ? engine->GetVoiceID(mVoiceList->currentText().toStdString())
                                : std::string();
    // Speed comes before pitch in this call; both are plain integers, so swapping them would still
    // compile.
    return QSVoiceSpec(key, std::string(), LevelOfSlider(mSpeedSlider->value()),
                       LevelOfSlider(mPitchSlider->value()), 0, 2);
}

void QKAssignVoicesDialogController::doSetCurrentActorInfo() {
    const int row = selectedActor();
    if (row >= 0)
        mDialog->Actors()[static_cast<size_t>(row)].SetVoiceSpec(VoiceFromControls());
}

void QKAssignVoicesDialogController::Speak(const std::string& name,
                                           const QSVoiceSpec& voice) const {
    // The given name is spoken after the sample text. The Actors tab passes the name of the voice,
    // the other two tabs that of the actor.
    if (QSTextToSpeechEngine* engine = Engine())
        engine->Speak(kPreviewSample + name, voice, nullptr);
}

void QKAssignVoicesDialogController::initCharactersTab() {
    // The actor table is filled first: building the characters selects row 0, and its handler at
    // once looks for that character's actor among the actor rows.
    updateCharactersTab();
    buildCharacterTable();
}

void QKAssignVoicesDialogController::updateCharactersTab() {
    buildCharacterActorTable();
    updatePreviewButton();
}

void QKAssignVoicesDialogController::buildCharacterTable() {
    std::vector<std::string> names;
    for (const QSCharacter& character : mDialog->Characters()) {
        std::string name = character.GetName();
        // Capitals are applied to the copy for display; the character's stored name is unchanged.
        if (mDialog->IsCharacterAllCaps())
            QSStringUtils::ToUpper(name);
        names.push_back(name);
    }
    mCharacters->setData(names);
    if (!names.empty())
        mCharacterTable->selectRow(0);
}

void QKAssignVoicesDialogController::buildCharacterActorTable() {
    mCharacterActors->setData(ActorNames());
}

void QKAssignVoicesDialogController::changeCharacterSelect() {
    const int row = mCharacters->selectedRow();
    const std::vector<QSCharacter>& characters = mDialog->Characters();
    const int actor = row >= 0 && row < static_cast<int>(characters.size())
                          ? mDialog->FindActorIndex(characters[static_cast<size_t>(row)].mActor)
                          : -1;
    // Showing a character's actor is not a choice by the user. Without the blocker, selecting the
    // row would run changeCharacterActorSelect, which writes to the character.
    const QSignalBlocker quiet(mActorsCharacterTable->selectionModel());
    SelectRow(*mActorsCharacterTable, actor);
    // The blocked signals also keep the view from learning of the new selection, so it is
    // repainted by hand, and the Preview button is updated directly for the same reason.
    mActorsCharacterTable->viewport()->update();
    updatePreviewButton();
}

void QKAssignVoicesDialogController::changeCharacterActorSelect() {
    const int row = mCharacters->selectedRow();
    const int actor = mActorsCharacterTable->selectionModel()->hasSelection()
                          ? mCharacterActors->selectedRow()
                          : -1;
    std::vector<QSCharacter>& characters = mDialog->Characters();
    // Without a valid row in both tables nothing is written, so a cleared selection, as a rebuild
    // may cause, does not take away a character's actor.
    if (row >= 0 && row < static_cast<int>(characters.size()) && actor >= 0 &&
        actor < static_cast<int>(mDialog->Actors().size()))
        characters[static_cast<size_t>(row)].mActor =
            mDialog->Actors()[static_cast<size_t>(actor)].GetName();
    updatePreviewButton();
}

void QKAssignVoicesDialogController::updatePreviewButton() {
    mCharacterPreviewButton->setEnabled(mActorsCharacterTable->selectionModel()->hasSelection());
}

void QKAssignVoicesDialogController::initNarratorTab(bool atLoad) {
    buildElementsTable();
    buildNaratorActorTable(atLoad);
}

void QKAssignVoicesDialogController::buildElementsTable() {
    // The view hears the rows go and come; only the rows' own toggling is kept out.
    mShowingRows = true;
    mNarratorReading->clear();
    for (int row = 0; row < mDialog->GetElementRowCount(); ++row) {
        // The box must be the first column, since the handler in BuildNarratorTab toggles for
        // column 0 alone. The model owns both items once the row is appended.
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(mDialog->IsElementRowSkipped(row) ? Qt::Unchecked : Qt::Checked);
        auto* name = new QStandardItem(
            QString::fromStdString(mDialog->GetElementRow(row).GetLocalizedName()));
        name->setEditable(false);
        mNarratorReading->appendRow(QList<QStandardItem*>{check, name});
    }
    mShowingRows = false;
}

void QKAssignVoicesDialogController::buildNaratorActorTable(bool atLoad) {
    // The row is read before setData replaces the rows. It is kept only if it still exists: with
    // row 2 of three actors selected and one actor deleted, 2 is not below 2, so the selection
    // becomes empty.
    const int kept =
        mNaratorVoiceTable->selectionModel()->hasSelection() ? mNarratorActors->selectedRow() : -1;
    mNarratorActors->setData(ActorNames());
    mNaratorPreviewButton->setEnabled(!mDialog->Actors().empty());
    // At load the narrator's actor; later the row stays as the writer left it.
    const int row = atLoad ? mDialog->FindActorIndex(mDialog->GetNarratorActorName())
                           : (kept < mNarratorActors->rowCount() ? kept : -1);
    SelectRow(*mNaratorVoiceTable, row);
}

void QKAssignVoicesDialogController::ok() {
    const int row =
        mNaratorVoiceTable->selectionModel()->hasSelection() ? mNarratorActors->selectedRow() : -1;
    // With no row selected, or no actors at all, -1 is passed.
    mDialog->ApplyNarrator(mDialog->Actors().empty() ? -1 : row);
    // Ending the sheet leads to the controller's deletion, so no member may be touched after this
    // call.
    endWindow(1);
}

void QKAssignVoicesDialogController::cancel() {
    // The lists are restored while the dialog object surely exists, before the end of the sheet
    // can delete the controller that holds it.
    mDialog->RestoreVoices();
    endWindow(0);
}
