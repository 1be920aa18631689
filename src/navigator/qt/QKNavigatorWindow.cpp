/*
 * Builds the navigator's floating window, with tabs, buttons and a search field over a splitter
 * that holds a stack of tables above a stack of panes, and keeps them in step with the chosen tab.
 * Tab clicks and the tab saved from last time both go through SelectTab, which sets mTopIndex and
 * mBottomIndex; GetCurrentDynamic and GetBottomPane use these to find the table and pane that the
 * buttons, keys and search act on. One index serves the tab bar, the controllers and the pages of
 * both stacks, so their order has to agree. An event filter on the window handles deletion keys,
 * closing during a cell edit and loss of activation.
 */
#include "navigator/qt/QKNavigatorWindow.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "navigator/qt/QKFloatingPaletteImp.h"
#include "navigator/qt/QKNavCharactersController.h"
#include "navigator/qt/QKNavScenePropertiesController.h"
#include "navigator/qt/QKNavScriptNotesTab.h"
#include "navigator/qt/QKNavTableControllers.h"
#include "navigator/qt/QKNavTagsController.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/window/QSNavBottomPaneController.h"
#include "navigator/window/QSNavigator.h"
#include "script/tags/QSTagManager.h"
#include "windows/display/QSSharedDocument.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QLineEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// The names, the titles, the index constants below, the cases in MakeTableController and the pages
// of both stacks share one order. Moving or adding a tab means changing all of them together.
constexpr std::array<const char*, 4> kTabNames = {
    QSNavigatorWindow::kScenesTab, QSNavigatorWindow::kScriptNotesTab,
    QSNavigatorWindow::kCharactersTab, QSNavigatorWindow::kTagsTab};
constexpr std::array<const char*, 4> kTabTitles = {"Scenes", "Script Notes", "Characters",
                                                   "Tags"};
constexpr int kScenesIndex = 0;
constexpr int kScriptNotesIndex = 1;
constexpr int kCharactersIndex = 2;
constexpr int kTagsIndex = 3;
// The page of the stacks that stands for a tab without a table or pane.
constexpr int kPlaceholderIndex = 4;
// Used when the saved frame is empty. If no frame is stored at all, PlaceWindow keeps the width
// but takes the height from the screen.
constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 560;

// A tab whose pane comes later: it refreshes nothing, and its auxiliary button exports the
// tab's table as every pane's does.
class EmptyBottomPane : public QSNavBottomPaneController {
public:
    // The page that goes with this pane is a bare widget, so there is nothing to load, apply or
    // commit. With an object in its place, GetBottomPane has something to return and its callers
    // need no special case for this tab.
    void RefreshData() override {}
    void ApplyChanges() override {}
    void CommitChanges() override {}
    void ApplyChangesTo(QSScriptPaneInterface*) override {}
};

// The search field tells the navigator while it holds the keyboard, as the panes' fields do.
class SearchField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The notification goes out before the field handles the event. The base call has to stay,
    // here and in focusOutEvent, because QLineEdit does its own focus work in it.
    void focusInEvent(QFocusEvent* event) override {
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kControlGainedFocus,
                                                     nullptr);
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kControlLostFocus,
                                                     nullptr);
        QLineEdit::focusOutEvent(event);
    }
};

// The scenes tab's pane, as the installed factory makes it: the Qt one, whose view the window
// shows.
std::unique_ptr<QKNavScenePropertiesController> MakeSceneProperties() {
    std::unique_ptr<QSNavScenePropertiesController> made =
        QSAbstractSingleton<QSNavigatorWindowFactory>::The().CreateScenePropertiesController();
    // The first pointer keeps the pane until the cast has succeeded, so the pane is freed if this
    // throws. After that, release hands the same object to a pointer of the Qt type.
    auto* pane = dynamic_cast<QKNavScenePropertiesController*>(made.get());
    if (pane == nullptr)
        throw QSException("The navigator's factory made no Scene Properties pane to show", 0);
    made.release();
    return std::unique_ptr<QKNavScenePropertiesController>(pane);
}

// The tab's place in the tab bar; -1 for a name outside the table. "Notes" is the script
// notes' pane without their table.
int TabIndex(const std::string& tab) {
    for (int n = 0; n < static_cast<int>(kTabNames.size()); ++n)
        if (tab == kTabNames[n])
            return n;
    return tab == QSNavigatorWindow::kNotesTab ? 1 : -1;
}

// The case numbers are the tab positions; 3 and any other number give the Tags table. A null table
// is passed on as it is and makes the controller use the tab's own.
std::unique_ptr<QKNavTableController> MakeTableController(int index,
                                                          std::shared_ptr<QSDynamicTable> table) {
    switch (index) {
    case 0:
        return std::make_unique<QKNavSceneDynamicController>(std::move(table));
    case 1:
        return std::make_unique<QKNavScriptNoteNavigatorController>(std::move(table));
    case 2:
        return std::make_unique<QKNavCharactersNavigatorController>(std::move(table));
    default:
        return std::make_unique<QKNavTagsDynamicController>(std::move(table));
    }
}

QToolButton* MakeButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Covers the -1 that a tab bar reports when it has no current tab.
std::string QKNavigatorWindow::TabName(int index) {
    return index >= 0 && index < static_cast<int>(kTabNames.size()) ? kTabNames[index] : "Default";
}

// The steps build on each other: widgets and pages first, then the signal connections, then the
// preferences and the window's place, and the saved tab last.
QKNavigatorWindow::QKNavigatorWindow(const TableMaker& makeTable)
    // Coming back to the window shows the script as it is now: an undo elsewhere may have
    // changed what the pane shows, and the pane writes what it shows when editing ends.
    : mPalette(std::make_unique<QKFloatingPaletteImp>(
          "Navigator", kFrameKey, [this] { Hide(); }, [this] { UpdatePanes(); })) {
    QWidget* window = mPalette->GetWindow();
    window->setWindowTitle(tr("Navigator"));
    if (GetFrame().IsEmpty())
        window->resize(kDefaultWidth, kDefaultHeight);
    window->setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    mTabs = new QTabBar(window);
    for (const char* title : kTabTitles)
        mTabs->addTab(tr(title));
    mTabs->setExpanding(false);
    mSearch = new SearchField(window);
    mSearch->setPlaceholderText(tr("Search"));
    mSearch->setClearButtonEnabled(true);
    mExport = MakeButton(window, tr("Export"), tr("Export the list as a CSV file"));
    mMenu = MakeButton(window, QStringLiteral("⋯"), tr("Table options"));
    mOnTop = MakeButton(window, QStringLiteral("⇡"), tr("Keep the navigator above the scripts"));
    mOnTop->setCheckable(true);
    bar->addWidget(mTabs);
    bar->addStretch();
    bar->addWidget(mExport);
    bar->addWidget(mMenu);
    bar->addWidget(mOnTop);
    column->addLayout(bar);
    column->addWidget(mSearch);
    mSplitter = new QSplitter(Qt::Vertical, window);
    // A widget created with the splitter as its parent is added to it at once. That makes the
    // tables section 0 and the panes section 1, the numbers that setCollapsible and
    // GetSplitterPosition rely on.
    mTables = new QStackedWidget(mSplitter);
    mPanes = new QStackedWidget(mSplitter);
    column->addWidget(mSplitter, 1);

    mSceneProperties = MakeSceneProperties();
    // Every pass has to add exactly one page to each stack, because SelectTab uses the tab's index
    // as the page number. The two placeholders added after the loop thereby become page 4,
    // kPlaceholderIndex.
    for (int index = 0; index < static_cast<int>(kTabNames.size()); ++index) {
        mTableControllers[index] =
            MakeTableController(index, makeTable ? makeTable(index) : nullptr);
        mTables->addWidget(mTableControllers[index]->GetView());
        if (index == kScenesIndex) {
            mPanes->addWidget(mSceneProperties->GetView());
        } else if (index == kCharactersIndex) {
            mCharacters = std::make_unique<QKNavCharactersController>();
            mPanes->addWidget(mCharacters->GetView());
        } else if (index == kTagsIndex) {
            mTagsPane = std::make_unique<QKNavTagsController>();
            mPanes->addWidget(mTagsPane->GetView());
            mTagsPane->StartObserving();
        } else if (QKNavScriptNotesTab* notes =
                       QSAbstractSingleton<QKNavScriptNotesTab>::Instance();
                   index == kScriptNotesIndex && notes != nullptr) {
            QKNavScriptNotesTab::Pane pane = notes->MakePane();
            mNotesPane = std::move(pane.mController);
            mPanes->addWidget(pane.mView);
            mNotesPane->StartObserving();
        } else {
            // Reached only for the Script Notes tab when no QKNavScriptNotesTab is installed;
            // GetBottomPane falls back to this pane while mNotesPane is null.
            mEmptyPanes[index] = std::make_unique<EmptyBottomPane>();
            mPanes->addWidget(new QWidget(mPanes));
        }
    }
    mTables->addWidget(new QWidget(mTables));
    mPanes->addWidget(new QWidget(mPanes));
    mPanes->setMinimumHeight(kBottomPaneMinimum);
    // The divider can be dragged until the tables vanish, but not the panes.
    mSplitter->setCollapsible(1, false);
    mSceneProperties->StartObserving();
    mCharacters->StartObserving();

    // Connected only now because adding the first tab already makes it current and sends this
    // signal. SelectTab would then have run before there were any pages or controllers.
    connect(mTabs, &QTabBar::currentChanged, this,
            [this](int index) { SelectTab(TabName(index)); });
    connect(mSearch, &QLineEdit::textChanged, this, [this] { PostFilterText(); });
    connect(mExport, &QToolButton::clicked, this, [this] {
        // The button does whatever the current pane's auxiliary action is. UpdateAuxiliaryButton
        // gives it the matching look for the tab.
        if (QSNavBottomPaneController* pane = GetBottomPane())
            pane->PerformAuxiliaryAction();
    });
    connect(mMenu, &QToolButton::clicked, this, [this] {
        // The Notes tab shows no table, so there may be no dynamic. The position is in the
        // window's coordinates, as the button is a direct child of the window, and kNoColumn
        // stands in for a column because the menu is not opened from one.
        QSDynamic* dynamic = GetCurrentDynamic();
        if (dynamic != nullptr && dynamic->GetTable() != nullptr)
            dynamic->GetTable()->ShowHeaderMenu({mMenu->x(), mMenu->y()},
                                                QSDynamicTable::kNoColumn);
    });
    connect(mOnTop, &QToolButton::toggled, this, [this](bool on) { SetAlwaysOnTop(on); });
    connect(mSplitter, &QSplitter::splitterMoved, this,
            [this](int position) { SetAndSaveSplitterPosition(position); });

    window->installEventFilter(this);
    mThemeObserver = std::make_unique<QKThemeObserver>(*this);
    UpdateFromPrefs();
    refreshTheme();
    PlaceWindow();
    // Needs everything above: the pages to turn to, the controllers to refresh and the splitter.
    SelectTab(GetSavedOpenTab());
}

// The filter is removed first, so that events during the teardown no longer reach eventFilter.
// Each pane stops observing before it is destroyed, the Tags pane in its own destructor. Resetting
// them here, and not leaving it to the order of the members, makes sure they go while the
// palette's window still exists.
QKNavigatorWindow::~QKNavigatorWindow() {
    mPalette->GetWindow()->removeEventFilter(this);
    if (mSceneProperties) {
        mSceneProperties->StopObserving();
        mSceneProperties.reset();
    }
    if (mCharacters) {
        mCharacters->StopObserving();
        mCharacters.reset();
    }
    mTagsPane.reset();
    if (mNotesPane) {
        mNotesPane->StopObserving();
        mNotesPane.reset();
    }
}

// Returning true swallows the event, and the base call lets it through. Delete and Backspace are
// swallowed only if HandleDeleteKey passed a deletion on to the pane.
bool QKNavigatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mPalette->GetWindow())
        return QObject::eventFilter(watched, event);
    // Keys the focused control leaves reach the window.
    if (event->type() == QEvent::KeyPress &&
        HandleDeleteKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    // A close while a table cell is edited only cancels the edit; the next one closes.
    if (event->type() == QEvent::Close && CancelCellEdit()) {
        // Swallowing a close is not enough: QWidget looks at the event's accepted flag afterwards
        // and would still close the window if it were set.
        event->ignore();
        return true;
    }
    // Leaving the window ends the editing in it.
    if (event->type() == QEvent::WindowDeactivate)
        if (QWidget* focused = mPalette->GetWindow()->focusWidget())
            focused->clearFocus();
    return QObject::eventFilter(watched, event);
}

// Climbs from the focused widget to the nearest item view around it. The search field has none, so
// it never holds up a close. Returns true only when an edit was really given up. closeEditor is a
// protected slot of the view, which is why it is called by name.
bool QKNavigatorWindow::CancelCellEdit() {
    QWidget* editor = mPalette->GetWindow()->focusWidget();
    QAbstractItemView* table = nullptr;
    for (QWidget* parent = editor ? editor->parentWidget() : nullptr; parent && !table;
         parent = parent->parentWidget())
        table = qobject_cast<QAbstractItemView*>(parent);
    // A cell's editor lies inside its table's viewport; the table itself is no editor.
    if (table == nullptr || editor == table || !editor->isVisible() ||
        !table->viewport()->isAncestorOf(editor))
        return false;
    // The edit is given up, as Escape gives it up: the cell keeps what it held.
    QMetaObject::invokeMethod(table, "closeEditor", Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint,
                                    QAbstractItemDelegate::RevertModelCache));
    // With the focus on the table itself, the next close finds no cell editor and goes through.
    table->setFocus(Qt::OtherFocusReason);
    return true;
}

// False leaves the key to the window. That happens for other keys, when no table is shown, when no
// row is selected and when there is no pane to do the deleting. DeleteSelection receives true for
// Backspace and false for Delete.
bool QKNavigatorWindow::HandleDeleteKey(int key) {
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace)
        return false;
    QSDynamic* dynamic = GetCurrentDynamic();
    QSNavBottomPaneController* pane = GetBottomPane();
    if (dynamic == nullptr || dynamic->GetTable() == nullptr ||
        dynamic->GetTable()->GetSelectedRow() == QSDynamicTable::kNoRow || pane == nullptr)
        return false;
    pane->DeleteSelection(key == Qt::Key_Backspace);
    return true;
}

QSFloatingPaletteImp* QKNavigatorWindow::GetImp() const {
    return mPalette.get();
}

// The position is where the lower pane begins: the height of the tables plus the handle. Tables
// 300 high and a handle of 5 give 305. -1 means there is no divider to speak of.
int QKNavigatorWindow::GetSplitterPosition() const {
    const QList<int> sizes = mSplitter->sizes();
    if (sizes.size() < 2)
        return -1;
    return sizes[0] + mSplitter->handleWidth();
}

// The reverse of GetSplitterPosition: 305 with a handle of 5 and a total of 560 gives 300 above
// and 255 below. A negative position leaves the divider alone, and neither part is given less than
// 0. The window's height stands in while the splitter has none.
void QKNavigatorWindow::SetSplitterPosition(int position) {
    if (position < 0)
        return;
    const int total = mSplitter->height() > 0 ? mSplitter->height()
                                              : mPalette->GetWindow()->height();
    const int top = std::max(position - mSplitter->handleWidth(), 0);
    mSplitter->setSizes({top, std::max(total - position, 0)});
}

// Null for the Notes tab and for unknown names, where mTopIndex is -1; callers check for it.
QSDynamic* QKNavigatorWindow::GetCurrentDynamic() const {
    return mTopIndex >= 0 ? mTableControllers[mTopIndex]->GetDynamic() : nullptr;
}

QSNavBottomPaneController* QKNavigatorWindow::GetBottomPane() const {
    if (mBottomIndex == kScenesIndex)
        return mSceneProperties.get();
    if (mBottomIndex == kCharactersIndex)
        return mCharacters.get();
    if (mBottomIndex == kTagsIndex)
        return mTagsPane.get();
    if (mBottomIndex == kScriptNotesIndex && mNotesPane)
        return mNotesPane.get();
    // By now only two cases remain: Script Notes without a notes pane, which has an empty one, and
    // -1, which gives null.
    return mBottomIndex > 0 ? mEmptyPanes[mBottomIndex].get() : nullptr;
}

QWidget* QKNavigatorWindow::GetTopView() const {
    return mTables->currentWidget();
}

QWidget* QKNavigatorWindow::GetBottomView() const {
    return mPanes->currentWidget();
}

// What belongs to the tab being left is read and saved while mTopIndex still points to it. Once
// the indexes have changed, the same getters give the new tab's table and pane.
void QKNavigatorWindow::SelectTab(const std::string& tab) {
    WillReplacePanel();
    // A window not yet shown has no divider laid out to keep: keeping it would save a table of
    // no height over the one the writer left.
    const int splitter = IsVisible() ? GetSplitterPosition() : -1;
    // The filter moves from the old table to the new one. It starts empty if the old tab showed no
    // table; while the window is visible, PostFilterText sends the search field's text again near
    // the end.
    std::string filter;
    if (QSDynamic* dynamic = GetCurrentDynamic(); dynamic != nullptr && dynamic->GetTable()) {
        filter = dynamic->GetTable()->GetFilterText();
        // The table left behind keeps its columns and sort.
        dynamic->GetTable()->SaveLayout();
    }
    // Done before the pages turn, so that an edit still open ends while its own pane is the
    // current one.
    if (QWidget* focused = mPalette->GetWindow()->focusWidget())
        focused->clearFocus();

    const int index = TabIndex(tab);
    // "Notes" has a pane but no table: the top index becomes -1 and the bottom index 1. An unknown
    // name makes both -1 and shows the two placeholder pages.
    mTopIndex = tab == kNotesTab ? -1 : index;
    mBottomIndex = index;
    mTables->setCurrentIndex(mTopIndex >= 0 ? mTopIndex : kPlaceholderIndex);
    mPanes->setCurrentIndex(index >= 0 ? index : kPlaceholderIndex);
    // Has to come before RefreshPanels: setChecked does nothing on a button that is not yet
    // checkable, so the Tags tab would not show its mode.
    UpdateAuxiliaryButton(tab);
    RefreshPanels();
    if (mTopIndex >= 0) {
        // The filter is set before the refresh, so that the rows are loaded with it in place.
        mTableControllers[mTopIndex]->SetFilterText(filter);
        mTableControllers[mTopIndex]->GetDynamic()->Refresh();
    }
    // The keyboard is moved to the pane only when the navigator is already the active window.
    if (mBottomIndex == kScenesIndex && mPalette->GetWindow()->isActiveWindow())
        mSceneProperties->MakeFirstResponder();
    if (splitter >= 0)
        SetAndSaveSplitterPosition(splitter);
    SetOpenTab(tab);
    {
        // Without the blocker the tab bar would call SelectTab again. For "Notes" that second call
        // would carry the name of tab 1, Script Notes, and bring the table back. An unknown name
        // leaves the first tab marked.
        const QSignalBlocker quiet(mTabs);
        mTabs->setCurrentIndex(std::max(index, 0));
    }
    // The scenes table shows the scene of the caret.
    if (tab == kScenesTab)
        SelectCurrentScene();
    if (QSNavBottomPaneController* pane = GetBottomPane())
        pane->SetMessageHandler(GetMessageHandler());
    if (IsVisible()) {
        RefreshCurrentTable();
        PostFilterText();
    }
    // Pairs with WillReplacePanel at the top. There is no early return between the two, and one
    // added later would have to keep the pair.
    DidReplacePanel();
}

void QKNavigatorWindow::UpdateAuxiliaryButton(const std::string& tab) {
    const auto configure = [this](const char* iconName, const QString& fallback,
                                  const QString& tip, bool checkable) {
        // The icon is null when the desktop's theme lacks the name, and the button then shows its
        // text instead. Icon, text and style are set on every call, so nothing stays behind from
        // the tab before.
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(iconName));
        mExport->setIcon(icon);
        mExport->setText(icon.isNull() ? fallback : QString());
        mExport->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly
                                                  : Qt::ToolButtonIconOnly);
        mExport->setToolTip(tip);
        mExport->setCheckable(checkable);
        mExport->setVisible(true);
    };
    if (tab == kTagsTab) {
        configure("tag", tr("Tags"), tr("Turn tags mode on/off"), true);
    } else if (tab == kScenesTab) {
        configure("document-export", tr("Export"), tr("Export scenes table to CSV"), false);
    } else if (tab == kCharactersTab) {
        configure("document-export", tr("Export"), tr("Export character table to CSV"), false);
    } else {
        // Script Notes, Notes and unknown names have no auxiliary button.
        mExport->setIcon(QIcon());
        mExport->setVisible(false);
    }
}

void QKNavigatorWindow::UpdateAuxiliaryButtonState() {
    if (mBottomIndex == kTagsIndex) {
        mExport->setEnabled(QSTagManager::IsTaggingAvailable());
        // The check only shows the mode here; the blocker keeps setChecked from announcing it as a
        // change.
        const QSignalBlocker quiet(mExport);
        mExport->setChecked(QSTagManager::IsTagModeOn());
        return;
    }
    // The tables of the script another writer shares are not exported from here.
    mExport->setEnabled(!QSIsActiveDocumentShared());
}

void QKNavigatorWindow::RefreshPanels() {
    UpdateAuxiliaryButtonState();
    mMenu->setEnabled(!QSIsActiveDocumentShared());
}

void QKNavigatorWindow::PlaceWindow() {
    // A stored frame means the window already has its place, and nothing here may override it.
    if (QSPreference().HasKey(kFrameKey))
        return;
    QWidget* window = mPalette->GetWindow();
    const QScreen* screen = window->screen() != nullptr ? window->screen()
                                                        : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect usable = screen->availableGeometry();
    const QRect current = window->geometry();
    // At the right edge of the screen, the whole height: every script window has its menu bar
    // along its top, which a palette kept above the scripts must not cover. Moved by its frame,
    // so that its title bar stays on the screen.
    window->resize(current.width(), usable.height());
    // On a usable area 1920 wide that starts at 0, a frame of 330 goes to 1590. A frame wider than
    // the area starts at its left edge, not beyond it.
    window->move(usable.x() + std::max(usable.width() - window->frameGeometry().width(), 0),
                 usable.y());
    // The resize alone does not lay out the contents at once; without this the splitter could
    // still have its old height in the next line. The pane gets a third of the window: with a
    // window of 900 and a splitter of 820 the position is 520, which leaves 300 below.
    window->layout()->activate();
    SetSplitterPosition(mSplitter->height() - window->height() / 3);
}

// The text goes out with the current table as the notification's object, or with null when the tab
// shows none.
void QKNavigatorWindow::PostFilterText() {
    QSDynamic* dynamic = GetCurrentDynamic();
    QSNotificationCenter::The().PostNotification(
        "Navigator Update Filter", mSearch->text().toStdString(),
        dynamic != nullptr ? dynamic->GetTable() : nullptr);
}

// The saved divider is applied here because SelectTab leaves it alone while the window is hidden.
// For the same reason the search text is posted again.
void QKNavigatorWindow::DidShow() {
    UpdateFromPrefs();
    SetSplitterPosition(GetSavedSplitterPosition());
    PostFilterText();
}

void QKNavigatorWindow::UpdateFromPrefs() {
    bool onTop = true;
    QSPreference().GetBool(kTopmostKey, onTop);
    mPalette->SetStaysOnTop(onTop);
    // Without the blocker, setChecked would send toggled and SetAlwaysOnTop would write back the
    // preference that was just read.
    const QSignalBlocker quiet(mOnTop);
    mOnTop->setChecked(onTop);
}

// Runs when the button is toggled; the value is stored under the key UpdateFromPrefs reads, so it
// holds the next time the window is shown.
void QKNavigatorWindow::SetAlwaysOnTop(bool onTop) {
    mPalette->SetStaysOnTop(onTop);
    QSPreference().SetBool(kTopmostKey, onTop);
}

// The palette is set on the window alone, and Qt hands it down to the controls inside.
void QKNavigatorWindow::refreshTheme() {
    // A palette derived from a dark button colour at night; an empty one takes the
    // application's again.
    mPalette->GetWindow()->setPalette(QSAppPrefs::The().IsNightMode() ? QPalette(QColor(53, 53, 53))
                                                                      : QPalette());
}
