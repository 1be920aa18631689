/*
 * Builds the find window's two tabs from Qt widgets and turns their buttons and keys into calls.
 * The Find tab's buttons go to the find page, which reads the fields, options and ticked elements
 * back through the getters here. The Go To tab keeps its kind as a row of a combo box, and that
 * row picks the stacked pane, the list to read and the finder to run. Changes to the kind, a
 * number field or a chosen row go through updateCanGo(), which sets Go's state and then the
 * default button. Both tabs take their text display from the one find engine.
 */
#include "find/qt/QKFindController.h"

#include "enginetext/text/QSRozavText.h"
#include "find/qt/QKFindReplacePage.h"
#include "find/qt/QKGotoPage.h"
#include "script/text/QSSceneNumberMgr.h"
#include "views/panes/QSTextDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string StdString(const QString& text) {
    return text.toStdString();
}

// Reads the drop-down rows from top to bottom, so a history comes out most recent first. Text
// typed in the field but not yet added as a row is not included.
std::vector<std::string> Items(const QComboBox& box) {
    std::vector<std::string> items;
    for (int row = 0; row < box.count(); ++row)
        items.push_back(StdString(box.itemText(row)));
    return items;
}

// Puts the text at the front of the history, once; the field keeps showing it.
void AddToHistory(QComboBox& box, const std::string& text) {
    if (text.empty())
        return;
    const QString entry = Text(text);
    // Keeps the box from reporting the remove, insert and select steps below as changes of the
    // user's choice.
    const QSignalBlocker quiet(box);
    // The match is exact and minds case, so "Cut" and "cut" are two entries. With rows "fade",
    // "cut", adding "cut" finds row 1, removes it and inserts it at 0, giving "cut", "fade".
    const int existing = box.findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (existing >= 0)
        box.removeItem(existing);
    box.insertItem(0, entry);
    // Removing or inserting a row can move the current index and with it the text in the field, so
    // the new first row is chosen again.
    box.setCurrentIndex(0);
}

void FillList(QListWidget& list, const std::vector<std::string>& names) {
    // Without this the list would report row changes while it is half filled, and each report
    // would run updateCanGo(). The callers run it once themselves when the list is complete.
    const QSignalBlocker quiet(list);
    // Clearing also drops the chosen row, so after a refill nothing is selected until a row is
    // picked again.
    list.clear();
    for (const std::string& name : names)
        list.addItem(Text(name));
}

} // namespace

// A tool window floats above its parent and is no dialog, which is why Return is handled in
// keyPressEvent().
QKFindController::QKFindController(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setWindowTitle(tr("Find"));
    setObjectName(QStringLiteral("Find"));
    Layout();
}

QKFindController::~QKFindController() = default;

// Both pointers are null before the first call and may be set back to null, so each use tests
// them. Pass null before a page is destroyed, since the window's signals can still reach it.
void QKFindController::setPages(QKFindReplacePage* findPage, QKGotoPage* gotoPage) {
    mFindPage = findPage;
    mGotoPage = gotoPage;
}

void QKFindController::Layout() {
    mTabs = new QTabWidget(this);
    // The order of the two addTab() calls must match the Tab enum, because tab indexes are
    // compared with kFindTab and kGoToTab.
    mTabs->addTab(MakeFindTab(), tr("Find"));
    mTabs->addTab(MakeGoToTab(), tr("Go To"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    // Connected after both tabs exist: adding the first tab already changes the current index, and
    // updateDefaultButton() uses buttons that MakeGoToTab() creates.
    connect(mTabs, &QTabWidget::currentChanged, this, [this](int tab) {
        // The lists are filled again on each switch to this tab, so bookmarks, labels or revisions
        // changed in the meantime show up.
        if (tab == kGoToTab && mGotoPage != nullptr)
            mGotoPage->RefreshGoToItems();
        updateDefaultButton();
    });
}

QWidget* QKFindController::MakeFindTab() {
    // The widgets are made without a parent. The layouts set on the tab and addTab() adopt them,
    // so Qt deletes them with the window.
    auto* tab = new QWidget;
    mFindField = new QComboBox;
    mFindField->setEditable(true);
    mFindField->setObjectName(QStringLiteral("findField"));
    mReplaceField = new QComboBox;
    mReplaceField->setEditable(true);
    mReplaceField->setObjectName(QStringLiteral("replaceField"));
    mMatchCase = new QCheckBox(tr("Match case"));
    mWholeWords = new QCheckBox(tr("Whole words"));
    mFindBackwards = new QCheckBox(tr("Find backwards"));
    mElements = new QListWidget;
    mElements->setObjectName(QStringLiteral("elements"));
    auto* selectAllButton = new QPushButton(tr("Select All"));
    auto* deselectAllButton = new QPushButton(tr("Deselect All"));
    mResult = new QLabel;
    mResult->setObjectName(QStringLiteral("result"));
    mFindButton = new QPushButton(tr("Find"));
    mFindButton->setDefault(true);
    // The page keeps the histories itself: Return finds rather than adding an entry.
    mFindField->setInsertPolicy(QComboBox::NoInsert);
    // As for the find field, rows are added solely by AddToHistory(), which keeps each text once.
    mReplaceField->setInsertPolicy(QComboBox::NoInsert);
    mReplaceButton = new QPushButton(tr("Replace"));
    mReplaceAllButton = new QPushButton(tr("Replace All"));

    auto* fields = new QFormLayout;
    fields->addRow(tr("Find:"), mFindField);
    fields->addRow(tr("Replace with:"), mReplaceField);
    auto* options = new QHBoxLayout;
    options->addWidget(mMatchCase);
    options->addWidget(mWholeWords);
    options->addWidget(mFindBackwards);
    auto* elementButtons = new QHBoxLayout;
    elementButtons->addWidget(selectAllButton);
    elementButtons->addWidget(deselectAllButton);
    elementButtons->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mResult, 1);
    buttons->addWidget(mReplaceAllButton);
    buttons->addWidget(mReplaceButton);
    buttons->addWidget(mFindButton);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(fields);
    layout->addLayout(options);
    layout->addWidget(new QLabel(tr("Search in:")));
    layout->addWidget(mElements, 1);
    layout->addLayout(elementButtons);
    layout->addLayout(buttons);

    connect(mFindButton, &QPushButton::clicked, this, &QKFindController::find);
    connect(mReplaceButton, &QPushButton::clicked, this, &QKFindController::replace);
    connect(mReplaceAllButton, &QPushButton::clicked, this, &QKFindController::replaceAll);
    connect(selectAllButton, &QPushButton::clicked, this, &QKFindController::selectAll);
    connect(deselectAllButton, &QPushButton::clicked, this, &QKFindController::deselectAll);
    // Fires for a tick changed in the list. The signal carries no row, so a listener reads the
    // whole list again through elements().
    connect(mElements, &QListWidget::itemChanged, this, [this] { emit elementsChanged(); });
    // Must follow the creation of the three buttons, which it switches off. They stay off until
    // enableButtons(true) is called.
    enableButtons(false);
    return tab;
}

QWidget* QKFindController::MakeGoToTab() {
    auto* tab = new QWidget;
    mGoToTypeCombo = new QComboBox;
    mGoToTypeCombo->setObjectName(QStringLiteral("goToType"));
    mTargets = new QStackedWidget;
    mPageField = new QLineEdit;
    mSceneField = new QLineEdit;
    mElementsCombo = new QComboBox;
    mParStartField = new QLineEdit;
    mBookmarks = new QListWidget;
    mRevisions = new QListWidget;
    mLabels = new QListWidget;

    auto* page = new QWidget;
    auto* pageLayout = new QFormLayout(page);
    pageLayout->addRow(tr("Page number:"), mPageField);
    auto* scene = new QWidget;
    auto* sceneLayout = new QFormLayout(scene);
    sceneLayout->addRow(tr("Scene number:"), mSceneField);
    auto* paragraph = new QWidget;
    auto* paragraphLayout = new QFormLayout(paragraph);
    paragraphLayout->addRow(tr("Element:"), mElementsCombo);
    paragraphLayout->addRow(tr("Starting with:"), mParStartField);
    // The order here is the order of the go-to kinds: the kind is used directly as the index into
    // the stack, so row 0 shows the page field and row 3 the bookmarks. A new kind must take the
    // same place in the stack and in the type list.
    for (QWidget* target : {page, scene, paragraph, static_cast<QWidget*>(mBookmarks),
                            static_cast<QWidget*>(mRevisions), static_cast<QWidget*>(mLabels)})
        mTargets->addWidget(target);

    mPreviousButton = new QPushButton(tr("Previous"));
    mNextButton = new QPushButton(tr("Next"));
    mGoButton = new QPushButton(tr("Go"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mPreviousButton);
    buttons->addWidget(mNextButton);
    buttons->addWidget(mGoButton);
    auto* kind = new QFormLayout;
    kind->addRow(tr("Go to:"), mGoToTypeCombo);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(kind);
    layout->addWidget(mTargets, 1);
    layout->addLayout(buttons);

    connect(mPreviousButton, &QPushButton::clicked, this, &QKFindController::previous);
    connect(mNextButton, &QPushButton::clicked, this, &QKFindController::next);
    connect(mGoButton, &QPushButton::clicked, this, &QKFindController::go);
    connect(mGoToTypeCombo, &QComboBox::currentIndexChanged, this, [this] { GoToTypeChanged(); });
    // The paragraph's start text is not watched, because canGo() is false for that kind whatever
    // the field holds.
    for (QLineEdit* field : {mPageField, mSceneField})
        connect(field, &QLineEdit::textChanged, this, [this] { updateCanGo(); });
    for (QListWidget* list : {mBookmarks, mRevisions, mLabels}) {
        connect(list, &QListWidget::currentRowChanged, this, [this] { updateCanGo(); });
        // A double-click does not pass through the Go button, so its disabled state gives no
        // protection here; go() tests canGo() itself.
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { go(); });
    }
    // Comes last because it sets the state of Previous, Next and Go, which must exist by then.
    // With no active text pane canGo() returns at once, so Next starts as the default button.
    setTextPaneActive(false);
    return tab;
}

// --- The Find tab.

std::string QKFindController::findStdString() const {
    return StdString(mFindField->currentText());
}

std::string QKFindController::replaceStdString() const {
    return StdString(mReplaceField->currentText());
}

void QKFindController::setFindText(const std::string& text) {
    mFindField->setCurrentText(Text(text));
}

void QKFindController::setReplaceText(const std::string& text) {
    mReplaceField->setCurrentText(Text(text));
}

bool QKFindController::matchCase() const {
    return mMatchCase->isChecked();
}

bool QKFindController::wholeWords() const {
    return mWholeWords->isChecked();
}

bool QKFindController::findBackwards() const {
    return mFindBackwards->isChecked();
}

void QKFindController::setResultsLabel(const std::string& text) {
    mResult->setText(Text(text));
}

std::string QKFindController::resultText() const {
    return StdString(mResult->text());
}

// Also records the state that isTextPane() reports, so that answer and the three buttons change
// together.
void QKFindController::enableButtons(bool on) {
    mIsTextPane = on;
    for (QPushButton* button : {mFindButton, mReplaceButton, mReplaceAllButton})
        button->setEnabled(on);
}

void QKFindController::addToFindHistory(const std::string& text) {
    AddToHistory(*mFindField, text);
}

void QKFindController::addToReplaceHistory(const std::string& text) {
    AddToHistory(*mReplaceField, text);
}

std::vector<std::string> QKFindController::findHistory() const {
    return Items(*mFindField);
}

std::vector<std::string> QKFindController::replaceHistory() const {
    return Items(*mReplaceField);
}

// Fills two widgets from the same names in the same order: the tickable list of the Find tab and
// the element choice of the paragraph go-to.
void QKFindController::setElements(const std::vector<Element>& elements) {
    {
        // Setting a check state makes the list emit itemChanged. Unblocked, the refill would emit
        // elementsChanged, and its listener would write a half-built list back.
        const QSignalBlocker quiet(mElements);
        mElements->clear();
        for (const auto& [name, on] : elements) {
            auto* item = new QListWidgetItem(Text(name), mElements);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The choice is kept by place, not by name. With row 3 chosen, a new list of five elements
    // keeps row 3, while a list of two falls back to its first row. An empty combo box reports -1,
    // which counts as 0.
    const int chosen = std::max(0, mElementsCombo->currentIndex());
    const QSignalBlocker quiet(mElementsCombo);
    mElementsCombo->clear();
    for (const auto& element : elements)
        mElementsCombo->addItem(Text(element.first));
    if (chosen < mElementsCombo->count())
        mElementsCombo->setCurrentIndex(chosen);
}

std::vector<QKFindController::Element> QKFindController::elements() const {
    std::vector<Element> elements;
    for (int row = 0; row < mElements->count(); ++row) {
        const QListWidgetItem* item = mElements->item(row);
        elements.emplace_back(StdString(item->text()), item->checkState() == Qt::Checked);
    }
    return elements;
}

void QKFindController::setAllElements(bool on) {
    {
        // Ticks are set in silence and reported once at the end, so switching eight rows gives one
        // elementsChanged instead of up to eight.
        const QSignalBlocker quiet(mElements);
        for (int row = 0; row < mElements->count(); ++row)
            mElements->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    emit elementsChanged();
}

// The search itself belongs to the page; without a page the button does nothing.
void QKFindController::find() {
    if (mFindPage != nullptr)
        mFindPage->Find();
}

void QKFindController::replace() {
    if (mFindPage != nullptr)
        mFindPage->Replace();
}

void QKFindController::replaceAll() {
    if (mFindPage != nullptr)
        mFindPage->ReplaceAll();
}

// The paragraph finder gets the find engine's display, so both restart on the same text.
void QKFindController::setupFindReplace() {
    mFindReplace.Reset();
    mParagraphFinder.Reset(mFindReplace.GetTextDisplay());
}

// --- The Go To tab.

int QKFindController::goToType() const {
    // An empty combo box has index -1. Reading it as 0 keeps the result usable as a stack index
    // before the types are set.
    return std::max(0, mGoToTypeCombo->currentIndex());
}

void QKFindController::setGoToType(int type) {
    mGoToTypeCombo->setCurrentIndex(type >= 0 && type < mGoToTypeCombo->count() ? type : 0);
    // Called directly as well, because the combo box emits nothing when the index stays the same
    // and the item lists must still be refreshed.
    GoToTypeChanged();
}

void QKFindController::setGoToTypes(const std::vector<std::string>& names) {
    const int type = goToType();
    {
        const QSignalBlocker quiet(mGoToTypeCombo);
        mGoToTypeCombo->clear();
        for (const std::string& name : names)
            mGoToTypeCombo->addItem(Text(name));
        // Keeps the chosen kind by its row when the new list is long enough: row 4 survives six
        // names, but becomes 0 with three.
        mGoToTypeCombo->setCurrentIndex(type < static_cast<int>(names.size()) ? type : 0);
    }
    // The combo box was blocked above, so the visible pane has to be brought in line by hand.
    mTargets->setCurrentIndex(goToType());
}

std::vector<std::string> QKFindController::goToTypes() const {
    return Items(*mGoToTypeCombo);
}

// The order matters: the page refills the lists for the new kind first, and updateCanGo() then
// judges the row that is really selected.
void QKFindController::GoToTypeChanged() {
    mTargets->setCurrentIndex(goToType());
    if (mGotoPage != nullptr)
        mGotoPage->RefreshGoToItems();
    updateCanGo();
}

void QKFindController::setGoToPage(const std::string& page) {
    // A changed text emits textChanged, which updates the Go button; the scene field works the
    // same way.
    mPageField->setText(Text(page));
}

void QKFindController::setGoToScene(const std::string& scene) {
    mSceneField->setText(Text(scene));
}

void QKFindController::setGoToParStart(const std::string& text) {
    mParStartField->setText(Text(text));
}

void QKFindController::setGoToParElement(int index) {
    mElementsCombo->setCurrentIndex(index);
}

void QKFindController::setBookmarks(const std::vector<std::string>& names) {
    FillList(*mBookmarks, names);
    updateCanGo();
}

void QKFindController::setLabels(const std::vector<std::string>& names) {
    FillList(*mLabels, names);
    updateCanGo();
}

void QKFindController::setRevisions(const std::vector<std::string>& names) {
    FillList(*mRevisions, names);
    updateCanGo();
}

// Null for the page, scene and paragraph kinds, which are chosen through fields and have no list.
QListWidget* QKFindController::CurrentItemList() const {
    switch (goToType()) {
    case QSGotoDialog::kBookmark:
        return mBookmarks;
    case QSGotoDialog::kRevision:
        return mRevisions;
    case QSGotoDialog::kHeaderLabel:
        return mLabels;
    default:
        return nullptr;
    }
}

void QKFindController::selectItem(int row) {
    if (QListWidget* list = CurrentItemList())
        list->setCurrentRow(row);
}

// Empty when the kind has no list or no row is chosen. For bookmarks and header labels an empty
// result keeps Go disabled.
std::string QKFindController::SelectedDescription() const {
    const QListWidget* list = CurrentItemList();
    const QListWidgetItem* item = list != nullptr ? list->currentItem() : nullptr;
    return item != nullptr ? StdString(item->text()) : std::string();
}

std::string QKFindController::ParagraphElement() const {
    return StdString(mElementsCombo->currentText());
}

// Previous and Next depend on the pane alone, while Go also needs a target, so canGo() is asked
// again after the flag is set.
void QKFindController::setTextPaneActive(bool active) {
    mTextPaneActive = active;
    for (QPushButton* button : {mPreviousButton, mNextButton})
        button->setEnabled(active);
    updateCanGo();
}

bool QKFindController::canGo() const {
    if (!mTextPaneActive)
        return false;
    switch (goToType()) {
    case QSGotoDialog::kPage: {
        const std::string page = StdString(mPageField->text());
        // GetTextDisplay() cannot be called on a const engine, so the cast lets this const query
        // ask for the display.
        QSTextDisplay* display = const_cast<QSDocFindReplace&>(mFindReplace).GetTextDisplay();
        QSRozavText* text = display != nullptr ? display->GetRozavText() : nullptr;
        if (page.empty() || text == nullptr)
            return false;
        const int index = text->ParsePageNumber(page);
        // Page indexes count from 0, so with a count of 12 the indexes 0 to 11 are accepted, and
        // -1 or 12 disables Go.
        return index >= 0 && index < text->Pages().GetPageCount(true);
    }
    case QSGotoDialog::kScene:
        // Any text will do here; whether a scene has that number is found out when go() runs the
        // finder.
        return !mSceneField->text().isEmpty();
    case QSGotoDialog::kBookmark:
    case QSGotoDialog::kHeaderLabel:
        return !SelectedDescription().empty();
    // Paragraphs and revisions have no direct target. They are reached by Previous and Next.
    default:
        return false;
    }
}

// Go's enabled state must be set first, because updateDefaultButton() reads it to choose between
// Go and Next.
void QKFindController::updateCanGo() {
    mGoButton->setEnabled(canGo());
    updateDefaultButton();
}

QPushButton* QKFindController::DefaultButton() const {
    if (mTabs->currentIndex() != kGoToTab)
        return mFindButton;
    // Relies on the flag set by updateDefaultButton(), so the key presses the same button that is
    // drawn as the default.
    return mGoButton->isDefault() ? mGoButton : mNextButton;
}

// The window is no dialog, so nothing presses a default button for it.
void QKFindController::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier, which is masked out so that it counts
    // as a plain Enter. Return with Shift, Ctrl or Alt is left to the base class.
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    QPushButton* button = DefaultButton();
    if (enter && others == Qt::NoModifier && button != nullptr && button->isEnabled()) {
        // Clicking the button rather than calling its slot keeps the key and the mouse on one
        // path.
        button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QKFindController::updateDefaultButton() {
    const bool go = mGoButton->isEnabled();
    mGoButton->setDefault(go);
    mNextButton->setDefault(!go);
}

// Direction is 0 for next and 1 for previous. Some finders take that number and others a flag, so
// both forms are passed on below.
void QKFindController::nextWithDirection(int direction) {
    QSTextDisplay* display = mFindReplace.GetTextDisplay();
    if (display == nullptr)
        return;
    const bool backward = direction == 1;
    switch (goToType()) {
    case QSGotoDialog::kPage:
        mPageFinder.FindNext(backward, *display);
        break;
    case QSGotoDialog::kScene:
        mSceneFinder.FindNext(backward, *display);
        break;
    case QSGotoDialog::kParagraph: {
        const std::string start = StdString(mParStartField->text());
        // An empty start text steps to the next paragraph of the chosen element; otherwise the
        // paragraph must also match the text.
        if (start.empty())
            mParagraphFinder.Next(direction, *display, ParagraphElement());
        else
            mParagraphFinder.NextWithText(direction, *display, ParagraphElement(), start);
        break;
    }
    case QSGotoDialog::kBookmark:
        // One finder serves bookmarks and header labels, so the wanted kind is collected before
        // each step. Otherwise it could still hold the other kind or outdated entries.
        mParDataFinder.CollectParData(QSSceneNumberMgr::kBookmark, display);
        mParDataFinder.FindNext(backward, *display);
        break;
    case QSGotoDialog::kRevision:
        mRevisionFinder.Next(direction, *display, SelectedDescription());
        break;
    case QSGotoDialog::kHeaderLabel:
        mParDataFinder.CollectParData(QSSceneNumberMgr::kLabel, display);
        mParDataFinder.FindNext(backward, *display);
        break;
    default:
        break;
    }
}

void QKFindController::go() {
    QSTextDisplay* display = mFindReplace.GetTextDisplay();
    // Repeats the test behind the button, since a double-click or a direct call can arrive while
    // Go is disabled.
    if (display == nullptr || !canGo())
        return;
    // Handles the four kinds for which canGo() can be true; a kind added to one switch needs a
    // case in the other.
    switch (goToType()) {
    case QSGotoDialog::kPage:
        mPageFinder.Find(StdString(mPageField->text()), *display);
        break;
    case QSGotoDialog::kScene:
        mSceneFinder.Find(StdString(mSceneField->text()), *display);
        break;
    case QSGotoDialog::kBookmark:
        // Collected again before the lookup, as in nextWithDirection(), so the description is
        // sought among current bookmarks.
        mParDataFinder.CollectParData(QSSceneNumberMgr::kBookmark, display);
        mParDataFinder.Find(SelectedDescription(), *display);
        break;
    case QSGotoDialog::kHeaderLabel:
        mParDataFinder.CollectParData(QSSceneNumberMgr::kLabel, display);
        mParDataFinder.Find(SelectedDescription(), *display);
        break;
    default:
        break;
    }
}

void QKFindController::selectFind() {
    mTabs->setCurrentIndex(kFindTab);
    mFindField->setFocus();
    // With the old text selected, typing replaces it at once.
    mFindField->lineEdit()->selectAll();
    setResultsLabel("");
}

void QKFindController::selectGoto() {
    mTabs->setCurrentIndex(kGoToTab);
}

void QKFindController::selectGotoPane(int type) {
    // The tab is switched before the type is set, so the last refresh of the lists is the one for
    // the requested type.
    selectGoto();
    setGoToType(type);
}

int QKFindController::currentTab() const {
    return mTabs->currentIndex();
}
