/*
 * Steps the writer through the problems of a spelling walk and carries out the choice made for
 * each. A button's slot tells mDialog what to do with the current problem, then spellCheck fetches
 * the next one and updateControls shows it, or calls reset when none is left. The slots go by
 * shared state: mProblem decides between Delete and Replace, and the text of the error-word field
 * between Start and Ignore. They do nothing until setDialog has supplied the dialog. The options
 * tab stands apart from this path and talks to QSSpellCheckEngine directly.
 */
#include "spelling/qt/QKSpellingController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSLocale.h"
#include "enginetext/text/QSRozavText.h"
#include "spelling/QSSpellCheckDialog.h"
#include "text/ranges/QSRangeSpec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Qt reads the bytes as UTF-8 here and toStdString writes UTF-8 back, so an accented word survives
// the trip through a field.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString LabelOf(int32_t kind) {
    switch (kind) {
    case kQSSpellMisspelling:
        return QObject::tr("Not in the dictionary:");
    case kQSSpellDoubledWord:
        return QObject::tr("Repeated word:");
    case kQSSpellCapitalization:
        return QObject::tr("Capitalisation:");
    // Also taken by kQSSpellCorrect, the kind a new or reset window holds.
    default:
        return QObject::tr("No problem shown.");
    }
}

// A language as the writer's locale names it; its code when the locale knows no name for it.
QString LanguageName(const std::string& code) {
    // With no locale the name stays empty, so the code is shown just as for a language without a
    // name.
    const QSLocale* locale = QSAbstractSingleton<QSLocale>::Instance();
    const std::string name =
        locale != nullptr ? locale->GetDisplayNameForCountryCode(code) : std::string();
    return Text(name.empty() ? code : name);
}

} // namespace

QKSpellingController::QKSpellingController(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(tr("Spelling"));
    setObjectName(QStringLiteral("Spelling"));
    mTabs = new QTabWidget(this);
    mTabs->addTab(MakeCheckTab(), tr("Spelling"));
    mTabs->addTab(MakeOptionsTab(), tr("Options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    // Must follow MakeOptionsTab, which creates the boxes and the language list filled here.
    readOptions();
}

QKSpellingController::~QKSpellingController() = default;

// The widgets are made without a parent: the layouts hand them to the tab, and addTab hands the
// tab to mTabs, so Qt deletes them all with the window.
QWidget* QKSpellingController::MakeCheckTab() {
    auto* tab = new QWidget;
    mLabel = new QLabel(LabelOf(kQSSpellCorrect));
    mErrorWord = new QLineEdit;
    mErrorWord->setReadOnly(true);
    mChangeTo = new QLineEdit;
    mChangeTo->setObjectName(QStringLiteral("changeTo"));
    mGuesses = new QListWidget;
    mStartSkipButton = new QPushButton(tr("Start"));
    mReplaceButton = new QPushButton(tr("Replace"));
    mReplaceAllButton = new QPushButton(tr("Replace All"));
    mSkipAllButton = new QPushButton(tr("Ignore All"));
    mLearnButton = new QPushButton(tr("Learn"));
    auto* fields = new QFormLayout;
    fields->addRow(mLabel, mErrorWord);
    fields->addRow(tr("Change to:"), mChangeTo);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button :
         {mStartSkipButton, mSkipAllButton, mLearnButton, mReplaceButton, mReplaceAllButton})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(mGuesses, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(fields);
    layout->addLayout(body);
    connect(mStartSkipButton, &QPushButton::clicked, this, &QKSpellingController::startSkip);
    connect(mReplaceButton, &QPushButton::clicked, this, &QKSpellingController::replace);
    connect(mReplaceAllButton, &QPushButton::clicked, this, &QKSpellingController::replaceAll);
    connect(mSkipAllButton, &QPushButton::clicked, this, &QKSpellingController::skipAll);
    connect(mLearnButton, &QPushButton::clicked, this, &QKSpellingController::learn);
    // The first click of a double click has already selected the row and so filled the change-to
    // field, which is where replace then finds the guess.
    connect(mGuesses, &QListWidget::itemSelectionChanged, this, [this] { guessToReplace(); });
    connect(mGuesses, &QListWidget::itemDoubleClicked, this, [this] { replace(); });
    return tab;
}

QWidget* QKSpellingController::MakeOptionsTab() {
    auto* tab = new QWidget;
    mAutoCheck = new QCheckBox(tr("Check spelling as you type"));
    mCheckRepeat = new QCheckBox(tr("Check for repeated words"));
    mCheckCap = new QCheckBox(tr("Check capitalisation"));
    mLanguages = new QComboBox;
    mLanguages->setObjectName(QStringLiteral("languagePopUp"));
    // Shown by name, chosen by code.
    for (const std::string& language : QSSpellCheckEngine::GetLanguages())
        mLanguages->addItem(LanguageName(language), Text(language));
    auto* layout = new QFormLayout(tab);
    layout->addRow(mAutoCheck);
    layout->addRow(mCheckRepeat);
    layout->addRow(mCheckCap);
    layout->addRow(tr("Language:"), mLanguages);
    for (QCheckBox* box : {mAutoCheck, mCheckRepeat, mCheckCap})
        connect(box, &QCheckBox::toggled, this, [this] { saveOptions(); });
    // Connected only after the list is filled: the first item added to an empty combo box becomes
    // current and signals it, which would set the engine to the first language.
    connect(mLanguages, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            QSSpellCheckEngine::SetSpellingLanguage(
                mLanguages->itemData(index).toString().toStdString());
    });
    return tab;
}

// The blockers keep loading from turning into saving. saveOptions writes all three boxes at once,
// so if ticking mAutoCheck reached it, the other two options would be overwritten with what their
// boxes held before they were read.
void QKSpellingController::readOptions() {
    const QSignalBlocker a(mAutoCheck), r(mCheckRepeat), c(mCheckCap), l(mLanguages);
    mAutoCheck->setChecked(QSSpellCheckEngine::GetAutoCheck());
    mCheckRepeat->setChecked(QSSpellCheckEngine::GetCheckRepeat());
    mCheckCap->setChecked(QSSpellCheckEngine::GetCheckCap());
    // findData gives -1 for a language that is not in the list; the selection then stays as it
    // was.
    const int current = mLanguages->findData(Text(QSSpellCheckEngine::GetSpellingLanguage()));
    if (current >= 0)
        mLanguages->setCurrentIndex(current);
}

// Runs on a toggle of any of the three boxes and stores all of them, so each box must already show
// the engine's value by then.
void QKSpellingController::saveOptions() {
    QSSpellCheckEngine::SetCheckCap(mCheckCap->isChecked());
    QSSpellCheckEngine::SetCheckRepeat(mCheckRepeat->isChecked());
    QSSpellCheckEngine::SetAutoCheck(mAutoCheck->isChecked());
}

std::string QKSpellingController::errorWord() const {
    return mErrorWord->text().toStdString();
}

std::string QKSpellingController::changeTo() const {
    return mChangeTo->text().toStdString();
}

std::vector<std::string> QKSpellingController::guesses() const {
    std::vector<std::string> items;
    for (int row = 0; row < mGuesses->count(); ++row)
        items.push_back(mGuesses->item(row)->text().toStdString());
    return items;
}

// Goes by mProblem, so setSpellingProblem has to come first when the kind changes. For a doubled
// word, turning the controls on enables Replace and Start but leaves Replace All, Ignore All and
// Learn off, since those three apply to misspellings only.
void QKSpellingController::enableControls(bool on) {
    const bool misspelt = mProblem == kQSSpellMisspelling;
    mReplaceButton->setEnabled(on);
    mStartSkipButton->setEnabled(on);
    mReplaceAllButton->setEnabled(on && misspelt);
    mSkipAllButton->setEnabled(on && misspelt);
    mLearnButton->setEnabled(on && misspelt);
}

// The button reads Delete under the same condition that makes replace delete the word, so caption
// and action agree.
void QKSpellingController::setSpellingProblem(int32_t kind) {
    mProblem = kind;
    mLabel->setText(LabelOf(kind));
    mReplaceButton->setText(kind == kQSSpellDoubledWord ? tr("Delete") : tr("Replace"));
}

// The caption follows the test startSkip makes on this field: an empty word means Start, anything
// else Ignore. Change the two together.
void QKSpellingController::setErrorWord(const std::string& text) {
    mErrorWord->setText(Text(text));
    mStartSkipButton->setText(text.empty() ? tr("Start") : tr("Ignore"));
}

void QKSpellingController::setChangeTo(const std::string& text) {
    mChangeTo->setText(Text(text));
}

// Clearing the list also drops its selection. Unblocked, that signal would run guessToReplace with
// nothing selected and empty the change-to field, which updateControls fills just before the list
// is rebuilt.
void QKSpellingController::clearSuggestions() {
    const QSignalBlocker quiet(mGuesses);
    mGuesses->clear();
}

void QKSpellingController::enableStartButton(bool on) {
    mStartSkipButton->setEnabled(on);
}

void QKSpellingController::enableLearnButton(bool on) {
    mLearnButton->setEnabled(on);
}

void QKSpellingController::enableSkipAndReplaceAllButtons(bool on) {
    mSkipAllButton->setEnabled(on);
    mReplaceAllButton->setEnabled(on);
}

void QKSpellingController::enableChangeToField(bool on) {
    mChangeTo->setEnabled(on);
}

void QKSpellingController::enableGuessTable(bool on) {
    mGuesses->setEnabled(on);
}

// Emptying the error word does more than tidy the field: it turns the button back into Start and
// makes the next startSkip restart the walk instead of ignoring a word. Without a dialog the
// window is still cleared.
void QKSpellingController::reset() {
    enableLearnButton(false);
    enableStartButton(true);
    setErrorWord("");
    setChangeTo("");
    clearSuggestions();
    setSpellingProblem(kQSSpellCorrect);
    mReplaceButton->setDefault(false);
    mStartSkipButton->setDefault(true);
    if (mDialog != nullptr)
        mDialog->Restart();
    enableSkipAndReplaceAllButtons(false);
}

// An empty error-word field means no problem is on show, so there is nothing to ignore and the
// walk restarts.
void QKSpellingController::startSkip() {
    if (mDialog == nullptr)
        return;
    if (errorWord().empty())
        mDialog->Restart();
    else
        mDialog->IgnoreWord();
    spellCheck(false);
    // Only this slot closes the window at the end of the walk; the others leave it open as
    // updateControls or reset has set it.
    if (mDialog->IsFinished())
        close();
}

// The change-to text is read at the moment of the press, so it may be the original word, a chosen
// guess or the writer's own typing. It plays no part for a doubled word.
void QKSpellingController::replace() {
    if (mDialog == nullptr)
        return;
    if (mProblem == kQSSpellDoubledWord)
        mDialog->DeleteWord(true);
    else
        mDialog->Replace(changeTo());
    // True because the text was edited; the slots that ignore or learn a word pass false and so
    // skip the dialog's after-edit test.
    spellCheck(true);
}

void QKSpellingController::replaceAll() {
    if (mDialog == nullptr)
        return;
    mDialog->ReplaceAll(changeTo());
    spellCheck(true);
}

void QKSpellingController::skipAll() {
    if (mDialog == nullptr)
        return;
    mDialog->IgnoreAll();
    spellCheck(false);
}

void QKSpellingController::learn() {
    if (mDialog == nullptr)
        return;
    mDialog->LearnWord();
    spellCheck(false);
}

void QKSpellingController::spellCheck(bool afterEdit) {
    if (mDialog == nullptr)
        return;
    // When the dialog holds the check, the controls go off and the fields keep the problem just
    // handled, as no new result is fetched.
    if (afterEdit && !mDialog->ShouldContinueAfterEdit()) {
        mDialog->EnableControls(false);
        return;
    }
    // Puts the cursor where a correction is typed, so the writer can go from one problem to the
    // next without the mouse.
    mChangeTo->setFocus(Qt::OtherFocusReason);
    mChecking = true;
    const QSSpellResult result = mDialog->CheckNextProblem();
    mChecking = false;
    updateControls(result);
}

// The order matters: the kind is set first, then the error word, because buildGuessList reads the
// word back from its field.
void QKSpellingController::updateControls(const QSSpellResult& result) {
    if (result.mKind == kQSSpellCorrect) {
        reset();
        return;
    }
    setSpellingProblem(result.mKind);
    const bool misspelt = result.mKind == kQSSpellMisspelling;
    enableLearnButton(misspelt);
    enableSkipAndReplaceAllButtons(misspelt);
    if (QSRozavText* text = mDialog->GetRozavText()) {
        const std::string word = text->GetText(QSRangeSpec(result.mRange), 0);
        // Both fields start with the same word, so pressing Replace without an edit or a guess
        // hands the dialog the word unchanged.
        setErrorWord(word);
        setChangeTo(word);
        mChecking = true;
        mDialog->SelectProblem(result.mRange);
        mChecking = false;
    }
    // A doubled word gets no guesses, because its remedy is deletion.
    if (misspelt)
        buildGuessList(false);
    else if (result.mKind == kQSSpellCapitalization)
        buildGuessList(true);
    // From here Return means Replace, until reset gives it back to Start; keyPressEvent looks at
    // this flag.
    mReplaceButton->setDefault(true);
    mStartSkipButton->setDefault(false);
}

// A capitalisation problem gets one suggestion, the word itself in title case; otherwise the
// engine's guesses are listed in the order it gives them. An empty error word leaves the list
// empty.
void QKSpellingController::buildGuessList(bool capitalise) {
    clearSuggestions();
    const std::string word = errorWord();
    if (word.empty())
        return;
    const QSignalBlocker quiet(mGuesses);
    if (capitalise) {
        std::string capitalised = word;
        QSStringUtils::ToTitle(capitalised, QSStringUtils::kWordBreak);
        mGuesses->addItem(Text(capitalised));
        return;
    }
    for (const std::string& guess : QSSpellCheckEngine::GetGuesses(word, 0))
        mGuesses->addItem(Text(guess));
}

// Losing the selection empties the change-to field, which is why code that clears the list blocks
// its signals.
void QKSpellingController::guessToReplace() {
    const QList<QListWidgetItem*> selected = mGuesses->selectedItems();
    setChangeTo(selected.isEmpty() ? std::string() : selected.front()->text().toStdString());
}

// The window is no dialog: Return presses the default button, Start or Replace.
void QKSpellingController::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Before the first reset or problem neither button is flagged as default, and the choice falls
    // to Start.
    QPushButton* button = mReplaceButton->isDefault() ? mReplaceButton : mStartSkipButton;
    // With the chosen button disabled, Return goes on to QWidget like any other key.
    if (enter && button->isEnabled()) {
        button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
