#include "navigator/qt/QKNavigatorWindow.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "navigator/panes/QSNavBottomPaneController.h"
#include "navigator/qt/QKFloatingPaletteImp.h"
#include "navigator/qt/QKNavScenePropertiesController.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSDynamicTableExporter.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr std::array<const char*, 4> kTabNames = {
    QSNavigatorWindow::kScenesTab, QSNavigatorWindow::kScriptNotesTab,
    QSNavigatorWindow::kCharactersTab, QSNavigatorWindow::kTagsTab};
constexpr std::array<const char*, 4> kTabTitles = {"Scenes", "Script Notes", "Characters",
                                                   "Tags"};
constexpr int kScenesIndex = 0;
constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 560;

// A tab whose pane comes later: it refreshes nothing, and its auxiliary button exports the
// tab's table as every pane's does.
class EmptyBottomPane : public QSNavBottomPaneController {
public:
    void RefreshData() override {}
    void ApplyChanges() override {}
    void CommitChanges() override {}
    void ApplyChangesTo(QSScriptPaneInterface*) override {}
};

std::shared_ptr<QSDynamicTable> MakeTable(int index) {
    switch (index) {
    case 0:
        return std::make_shared<QSDynamicTable>(QSDynamicTable::kScenes,
                                                std::make_shared<QSSceneDynamicExporter>());
    case 1:
        return std::make_shared<QSDynamicTable>(QSDynamicTable::kScriptNotes, nullptr);
    case 2:
        return std::make_shared<QSDynamicTable>(QSDynamicTable::kCharacters,
                                                std::make_shared<QSCharacterDynamicExporter>());
    default:
        return std::make_shared<QSDynamicTable>(QSDynamicTable::kTags,
                                                std::make_shared<QSSceneDynamicExporter>());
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

std::string QKNavigatorWindow::TabName(int index) {
    return index >= 0 && index < static_cast<int>(kTabNames.size()) ? kTabNames[index] : "Default";
}

QKNavigatorWindow::QKNavigatorWindow()
    // Coming back to the window shows the script as it is now: an undo elsewhere may have
    // changed what the pane shows, and the pane writes what it shows when editing ends.
    : mPalette(std::make_unique<QKFloatingPaletteImp>(
          "Navigator", kFrameKey, [this] { Hide(); }, [this] { UpdatePanes(); })) {
    QWidget* window = mPalette->GetWindow();
    window->setWindowTitle(tr("Navigator"));
    if (GetFrame().IsEmpty())
        window->resize(kDefaultWidth, kDefaultHeight);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    mTabs = new QTabBar(window);
    for (const char* title : kTabTitles)
        mTabs->addTab(tr(title));
    mTabs->setExpanding(false);
    mSearch = new QLineEdit(window);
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
    mTables = new QStackedWidget(mSplitter);
    mPanes = new QStackedWidget(mSplitter);
    column->addWidget(mSplitter, 1);

    mSceneProperties = std::make_unique<QKNavScenePropertiesController>();
    for (int index = 0; index < static_cast<int>(kTabNames.size()); ++index) {
        mDynamics[index] = std::make_unique<QSDynamic>(MakeTable(index));
        mTables->addWidget(new QWidget(mTables));
        if (index == kScenesIndex) {
            mPanes->addWidget(mSceneProperties->GetView());
        } else {
            mEmptyPanes[index] = std::make_unique<EmptyBottomPane>();
            mPanes->addWidget(new QWidget(mPanes));
        }
    }
    mSceneProperties->StartObserving();

    connect(mTabs, &QTabBar::currentChanged, this,
            [this](int index) { SelectTab(TabName(index)); });
    connect(mSearch, &QLineEdit::textChanged, this, [this] { PostFilterText(); });
    connect(mExport, &QToolButton::clicked, this, [this] {
        if (QSNavBottomPaneController* pane = GetBottomPane())
            pane->PerformAuxiliaryAction();
    });
    connect(mMenu, &QToolButton::clicked, this, [this] {
        QSDynamic* dynamic = GetCurrentDynamic();
        if (dynamic != nullptr && dynamic->GetTable() != nullptr)
            dynamic->GetTable()->ShowContextMenu(QSDynamicTable::kNoColumn,
                                                 {mMenu->x(), mMenu->y()});
    });
    connect(mOnTop, &QToolButton::toggled, this, [this](bool on) { SetAlwaysOnTop(on); });
    connect(mSplitter, &QSplitter::splitterMoved, this,
            [this](int position) { SetAndSaveSplitterPosition(position); });

    mThemeObserver = std::make_unique<QKThemeObserver>(*this);
    UpdateFromPrefs();
    refreshTheme();
    SelectTab(GetSavedOpenTab());
}

QKNavigatorWindow::~QKNavigatorWindow() {
    if (mSceneProperties) {
        mSceneProperties->StopObserving();
        mSceneProperties.reset();
    }
}

QSFloatingPaletteImp* QKNavigatorWindow::GetImp() const {
    return mPalette.get();
}

int QKNavigatorWindow::CurrentIndex() const {
    return mTabs != nullptr ? mTabs->currentIndex() : -1;
}

int QKNavigatorWindow::GetSplitterPosition() const {
    const QList<int> sizes = mSplitter->sizes();
    if (sizes.size() < 2)
        return -1;
    return sizes[0] + mSplitter->handleWidth();
}

void QKNavigatorWindow::SetSplitterPosition(int position) {
    if (position < 0)
        return;
    const int total = mSplitter->height() > 0 ? mSplitter->height()
                                              : mPalette->GetWindow()->height();
    const int top = std::max(position - mSplitter->handleWidth(), 0);
    mSplitter->setSizes({top, std::max(total - position, 0)});
}

QSDynamic* QKNavigatorWindow::GetCurrentDynamic() const {
    const int index = CurrentIndex();
    return index >= 0 && index < static_cast<int>(mDynamics.size()) ? mDynamics[index].get()
                                                                     : nullptr;
}

QSNavBottomPaneController* QKNavigatorWindow::GetBottomPane() const {
    const int index = CurrentIndex();
    if (index == kScenesIndex)
        return mSceneProperties.get();
    return index > 0 && index < static_cast<int>(mEmptyPanes.size()) ? mEmptyPanes[index].get()
                                                                      : nullptr;
}

void QKNavigatorWindow::SelectTab(const std::string& tab) {
    int index = kScenesIndex;
    for (int n = 0; n < static_cast<int>(kTabNames.size()); ++n)
        if (tab == kTabNames[n] || (tab == kNotesTab && n == 1))
            index = n;
    {
        const QSignalBlocker quiet(mTabs);
        mTabs->setCurrentIndex(index);
    }
    SetOpenTab(kTabNames[index]);
    mTables->setCurrentIndex(index);
    mPanes->setCurrentIndex(index);
    if (QSNavBottomPaneController* pane = GetBottomPane())
        pane->SetMessageHandler(GetMessageHandler());
    if (IsVisible()) {
        RefreshCurrentTable();
        PostFilterText();
    }
}

void QKNavigatorWindow::PostFilterText() {
    QSDynamic* dynamic = GetCurrentDynamic();
    QSNotificationCenter::The().PostNotification(
        "Navigator Update Filter", mSearch->text().toStdString(),
        dynamic != nullptr ? dynamic->GetTable() : nullptr);
}

void QKNavigatorWindow::DidShow() {
    UpdateFromPrefs();
    SetSplitterPosition(GetSavedSplitterPosition());
    PostFilterText();
}

void QKNavigatorWindow::UpdateFromPrefs() {
    bool onTop = true;
    QSPreference().GetBool(kTopmostKey, onTop);
    mPalette->SetStaysOnTop(onTop);
    const QSignalBlocker quiet(mOnTop);
    mOnTop->setChecked(onTop);
}

void QKNavigatorWindow::SetAlwaysOnTop(bool onTop) {
    mPalette->SetStaysOnTop(onTop);
    QSPreference().SetBool(kTopmostKey, onTop);
}

void QKNavigatorWindow::refreshTheme() {
    // A palette derived from a dark button colour at night; an empty one takes the
    // application's again.
    mPalette->GetWindow()->setPalette(QSAppPrefs::The().IsNightMode() ? QPalette(QColor(53, 53, 53))
                                                                      : QPalette());
}
