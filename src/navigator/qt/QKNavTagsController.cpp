/*
 * Shows a script's tag categories and two lists of tags in three single-selection tables, and
 * turns clicks on the tables, their headers and their buttons into dialogs and calls on the base
 * controller. A change of selection goes through selectionDidChange, which stores the selected
 * rows in the display manager and, for a category, has the lists rebuilt before the two tag tables
 * are filled again. The tables are refilled whole from the base class's lists and get their
 * selection back by row number. The reloads and the selection handler share mReloading, so that a
 * selection put back by code is not taken for a choice of the user's. updateControls works out the
 * button states from the selection, the script and the active pane, and runs after reloads and
 * selection changes.
 */
#include "navigator/qt/QKNavTagsController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSDialogFactory.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "tags/qt/QKTagCategoryDialog.h"
#include "tags/qt/QKTagDefinitionDialog.h"
#include "tags/qt/QKTagDisplayMgr.h"
#include "tags/qt/QKTagEditController.h"
#include "tags/qt/QKTagIcons.h"
#include "tags/qt/QKTagSceneDialog.h"
#include "tags/qt/QKTagEditViewController.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/panes/QSDisplayPane.h"
#include "views/script/QSScriptDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

using namespace QSNotificationNames;

namespace {

// Rows are selected whole and one at a time, which lets SelectedRow reduce the selection to one
// number. No trigger starts editing in place, so a double-click is free to open a dialog. The view
// does not own its model: the models are children of the controller.
QTableView* MakeTable(QWidget* parent, QStandardItemModel* model) {
    auto* table = new QTableView(parent);
    table->setModel(model);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(true);
    return table;
}

QToolButton* MakeButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

// A missing display manager and a missing active pane both count as no script pane, since
// dynamic_cast of a null pointer gives null.
bool IsScriptPaneActive() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr &&
           dynamic_cast<QSScriptDisplay*>(displays->GetActivePane()) != nullptr;
}

} // namespace

// The view has no parent here, so it is the controller's to delete until a window takes it in. The
// models are children of the controller and not of the view: they stay alive while the destructor
// deletes the tables that use them.
QKNavTagsController::QKNavTagsController()
    : mView(new QWidget), mHeading(new QLineEdit(mView)),
      mCategories(new QStandardItemModel(this)), mSceneTags(new QStandardItemModel(this)),
      mScriptTags(new QStandardItemModel(this)) {
    auto* column = new QVBoxLayout(mView);
    column->setContentsMargins(0, 0, 0, 0);
    mHeading->setReadOnly(true);
    column->addWidget(mHeading);
    auto* split = new QSplitter(Qt::Horizontal, mView);
    split->setObjectName(QStringLiteral("NavTagsSplitView"));
    column->addWidget(split, 1);

    auto* categories = new QWidget(split);
    auto* categoryColumn = new QVBoxLayout(categories);
    categoryColumn->setContentsMargins(0, 0, 0, 0);
    mCatTable = MakeTable(categories, mCategories);
    categoryColumn->addWidget(mCatTable, 1);
    auto* categoryButtons = new QHBoxLayout;
    mAddCategory = MakeButton(categories, QStringLiteral("+"), tr("Add a category"));
    mDeleteCategory = MakeButton(categories, QStringLiteral("−"), tr("Delete the category"));
    mUp = MakeButton(categories, QStringLiteral("▲"), tr("Move the category up"));
    mDown = MakeButton(categories, QStringLiteral("▼"), tr("Move the category down"));
    for (QToolButton* button : {mAddCategory, mDeleteCategory, mUp, mDown})
        categoryButtons->addWidget(button);
    categoryButtons->addStretch();
    categoryColumn->addLayout(categoryButtons);

    auto* scene = new QWidget(split);
    auto* sceneColumn = new QVBoxLayout(scene);
    sceneColumn->setContentsMargins(0, 0, 0, 0);
    mSceneTable = MakeTable(scene, mSceneTags);
    sceneColumn->addWidget(mSceneTable, 1);
    auto* sceneButtons = new QHBoxLayout;
    // The tip is empty because updateControls picks one of two, depending on whether tags can be
    // added at the moment.
    mAddSceneTag = MakeButton(scene, QStringLiteral("+"), QString());
    mDeleteSceneTag = MakeButton(scene, QStringLiteral("−"), tr("Delete the tag"));
    sceneButtons->addWidget(mAddSceneTag);
    sceneButtons->addWidget(mDeleteSceneTag);
    sceneButtons->addStretch();
    sceneColumn->addLayout(sceneButtons);

    auto* script = new QWidget(split);
    auto* scriptColumn = new QVBoxLayout(script);
    scriptColumn->setContentsMargins(0, 0, 0, 0);
    mScriptTable = MakeTable(script, mScriptTags);
    scriptColumn->addWidget(mScriptTable, 1);
    auto* scriptButtons = new QHBoxLayout;
    mDeleteScriptTag = MakeButton(script, QStringLiteral("−"), tr("Delete the tag"));
    scriptButtons->addWidget(mDeleteScriptTag);
    scriptButtons->addStretch();
    scriptColumn->addLayout(scriptButtons);

    // These connections hang on the selection models that setModel created in MakeTable. Giving a
    // table another model later would install a new selection model and leave selectionDidChange
    // unconnected.
    for (QTableView* table : {mCatTable, mSceneTable, mScriptTable})
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, table] { selectionDidChange(table); });
    // The row passed on counts the "All" row; editCategory allows for it.
    connect(mCatTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { editCategory(index.row()); });
    for (QTableView* table : {mSceneTable, mScriptTable})
        connect(table, &QTableView::doubleClicked, this,
                [this, table](const QModelIndex& index) { editDefinition(table, index.row()); });
    // A click in the categories' header imports the categories of another file.
    connect(mCatTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { ImportCategoriesFromFile(); });
    // A click in the script tags' header picks which tags it lists; no header sorts.
    connect(mScriptTable->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        // mapTo needs an ancestor of the table: window() gives the top-level widget around the
        // view, or the view itself while it has no parent. The tag tables are filled again after
        // the menu, so that titles and rows follow the choice.
        const QPoint origin = mScriptTable->mapTo(mView->window(), QPoint(0, 0));
        ShowListModeMenu({origin.x(), origin.y()});
        reloadDefTables();
    });
    connect(mAddCategory, &QToolButton::clicked, this, [this] { addCategory(); });
    connect(mDeleteCategory, &QToolButton::clicked, this, [this] { deleteCategory(); });
    connect(mUp, &QToolButton::clicked, this, [this] { reorderCategory(true); });
    connect(mDown, &QToolButton::clicked, this, [this] { reorderCategory(false); });
    connect(mAddSceneTag, &QToolButton::clicked, this, [this] { addDefinition(); });
    connect(mDeleteSceneTag, &QToolButton::clicked, this, [this] { deleteDefinition(true); });
    connect(mDeleteScriptTag, &QToolButton::clicked, this, [this] { deleteDefinition(false); });

    // The order counts: the base class's lists come first, then the tables filled from them, and
    // the stored rows last, because selectRow ignores a row that does not exist yet.
    QSNavTagsController::RefreshData();
    updateControls();
    reloadTables();
    ApplySelectionSettings(GetTabSettings());
    // The cast names the base under which the controller is registered; the destructor has to name
    // the same one to take this registration back.
    QSNotificationCenter::The().AddObserver(static_cast<QSNavBottomPaneObserver*>(this),
                                            kTagModeChanged, nullptr);
}

// Observing ends before the view goes, so that no notification reaches Notify when the tables are
// already deleted. The notification center is asked for by Instance and checked, as it may be gone
// by now. If a parent widget has already deleted the view, the QPointer is null and the delete
// does nothing.
QKNavTagsController::~QKNavTagsController() {
    StopObserving();
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(static_cast<QSNavBottomPaneObserver*>(this), "");
    delete mView.data();
}

// The buttons are worked out again after the base has handled the change, because the add button
// of the scene tags and its tip depend on tag mode.
void QKNavTagsController::Notify(const QSNotification& notification) {
    QSNavTagsController::Notify(notification);
    if (notification.GetName() == kTagModeChanged)
        updateControls();
}

// The base goes first, since the tables are filled from its counts and getters. reloadTables ends
// in another updateControls, which then sees the restored selections.
void QKNavTagsController::RefreshData() {
    QSNavTagsController::RefreshData();
    updateControls();
    reloadTables();
}

void QKNavTagsController::EnableHeading(bool enable) {
    mHeading->setEnabled(enable);
}

// The tip repeats the heading, so a text wider than the field can still be read in full.
void QKNavTagsController::SetHeadingText(const std::string& text) {
    mHeading->setText(QString::fromStdString(text));
    mHeading->setToolTip(QString::fromStdString(text));
}

// Gives -1 when nothing is selected. In the category table 0 is the "All" row, so a category's row
// is one more than its index; in the tag tables the row is the index itself.
int QKNavTagsController::SelectedRow(const QTableView* table) const {
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// The row stored in the display manager takes precedence; the table's own selection is used only
// when there is no manager. The same holds for the two getters below.
int QKNavTagsController::GetSelectedCategoryRow() const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetCategoryRow() : SelectedRow(mCatTable);
}

int QKNavTagsController::GetSelectedScriptTagRow() const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetScriptTagRow() : SelectedRow(mScriptTable);
}

int QKNavTagsController::GetSelectedSceneTagRow() const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? manager->GetSceneTagRow() : SelectedRow(mSceneTable);
}

// The order is category, scene tag, script tag, matching first, second and third in
// ApplySelectionSettings and selectionDidChange.
QSNavTagsController::Settings QKNavTagsController::GetSelectionSettings() const {
    return {GetSelectedCategoryRow(), GetSelectedSceneTagRow(), GetSelectedScriptTagRow()};
}

// The category must be selected first: outside a reload, its change clears both tag selections and
// refills the tag tables. Tag rows selected before it would be lost again.
void QKNavTagsController::ApplySelectionSettings(const Settings& settings) {
    selectRow(settings.first, mCatTable);
    selectRow(settings.second, mSceneTable);
    selectRow(settings.third, mScriptTable);
    updateControls();
}

// Differs from reloadTables, apart from the capital letter, in that it also posts
// kTagManagerDataChanged. Code that answers that notification should call the small-letter one, or
// it would post the notification again.
void QKNavTagsController::ReloadTables() {
    reloadTables();
    QSNotificationCenter::The().PostNotification(kTagManagerDataChanged, nullptr);
}

// An empty file spec stands for both a cancelled panel and a missing dialog factory; the caller
// cannot tell them apart.
QSFileSpec QKNavTagsController::ChooseImportFile() {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return QSFileSpec();
    const std::vector<std::string> chosen =
        dialogs->RunTitledOpenPanel({"qsx", "qsxt"}, "Choose File", "Import", nullptr);
    return chosen.empty() ? QSFileSpec() : QSFileSpec(chosen.front());
}

// Null when there is no display manager or when its edit controller is not the Qt one, so callers
// have to check.
QKTagEditController* QKNavTagsController::GetTagEditController() const {
    const QSTagDisplayMgr* manager = GetDisplayMgr();
    return manager != nullptr ? dynamic_cast<QKTagEditController*>(manager->GetTagEditController())
                              : nullptr;
}

void QKNavTagsController::reloadTables() {
    reloadCatTable();
    reloadDefTables();
}

void QKNavTagsController::reloadCatTable() {
    // Read before the model is cleared: a model reset drops the selection, and does so without a
    // selectionChanged signal.
    const int selected = SelectedRow(mCatTable);
    {
        // The earlier value is kept and put back, instead of plain false, so that a reload inside
        // another guarded stretch does not lift the outer guard too early.
        const bool reloading = std::exchange(mReloading, true);
        mCategories->clear();
        mCategories->setHorizontalHeaderLabels({tr("Categories")});
        mCategories->horizontalHeaderItem(0)->setIcon(QKTagIcons::ImportIcon());
        mCategories->horizontalHeaderItem(0)->setToolTip(
            tr("Import categories from another file."));
        // Without a script, or with no categories, the table stays empty and has no "All" row
        // either. With 3 categories it has 4 rows, and category 0 stands in row 1.
        const int count = GetActiveScript() != nullptr ? GetCategoryCount() : 0;
        if (count > 0)
            mCategories->appendRow(new QStandardItem(QStringLiteral("All")));
        for (int index = 0; index < count; ++index) {
            // A row is added even when no category comes back for the index, so that the rows
            // after it keep matching their indexes.
            auto* item = new QStandardItem;
            if (const QSTagCategory* category = GetCategoryAt(index))
                QKTagDisplayMgr::ApplyStyledLabel(
                    *item, QKTagDisplayMgr::MakeStyledLabel(category->GetName(), category));
            mCategories->appendRow(item);
        }
        mReloading = reloading;
    }
    // Selecting the row does send selectionChanged. Without the guard, putting the selection back
    // would clear both tag selections and overwrite the stored settings. A row that no longer
    // exists is left unselected.
    const bool reloading = std::exchange(mReloading, true);
    selectRow(selected, mCatTable);
    mReloading = reloading;
}

void QKNavTagsController::FillTags(QStandardItemModel& model, bool scene) {
    // Clearing the model removes its header too. The label is set before the return for a missing
    // script, because reloadDefTables goes on to use header item 0 in either case.
    model.clear();
    model.setHorizontalHeaderLabels(
        {QString::fromStdString(scene ? GetSceneListTitle() : GetScriptListTitle())});
    QSScript* script = GetActiveScript();
    if (script == nullptr)
        return;
    const int count = scene ? GetSceneTagCount() : GetScriptTagCount();
    for (int row = 0; row < count; ++row) {
        // As in the category table, a missing tag still gets a blank row: editDefinition uses the
        // row number as the index into the same list.
        auto* item = new QStandardItem;
        if (const QSTagDefinition* tag = scene ? GetSceneTagAt(row) : GetScriptTagAt(row)) {
            QKTagDisplayMgr::ApplyStyledLabel(
                *item, QKTagDisplayMgr::MakeStyledLabel(tag->GetName(), GetCategoryOf(*tag)));
            if (!tag->GetLinks().empty()) {
                item->setIcon(QKTagIcons::LinkIcon());
                item->setToolTip(
                    QString::fromStdString(script->GetTagManager().GetLinksDescription(*tag)));
            }
        }
        model.appendRow(item);
    }
}

// Selections are kept by row number and not by tag. If row 2 was selected and its tag is gone, the
// tag that moved up into row 2 is selected; if row 2 was the last one, nothing is. The guard
// covers the whole refill, so the display manager's settings are not written.
void QKNavTagsController::reloadDefTables() {
    const int scene = SelectedRow(mSceneTable);
    const int script = SelectedRow(mScriptTable);
    const bool reloading = std::exchange(mReloading, true);
    FillTags(*mSceneTags, true);
    FillTags(*mScriptTags, false);
    mSceneTags->horizontalHeaderItem(0)->setToolTip(
        tr("A list of tags that appear in the current scene, filtered by the selected category."));
    mScriptTags->horizontalHeaderItem(0)->setIcon(QKTagIcons::DropIcon());
    mScriptTags->horizontalHeaderItem(0)->setToolTip(
        tr("Click to change which tags appear in this list."));
    selectRow(scene, mSceneTable);
    selectRow(script, mScriptTable);
    mReloading = reloading;
    // A tag deleted from a list leaves its row gone: its delete button follows.
    updateControls();
}

// A row past the end is ignored like a negative one, and the current selection stays: with 4 rows,
// 0 to 3 are accepted. Outside a guarded reload, selecting a row has the same effects as a click,
// through selectionDidChange.
void QKNavTagsController::selectRow(int row, QTableView* table) {
    if (row < 0 || row >= table->model()->rowCount())
        return;
    table->selectRow(row);
    table->scrollTo(table->model()->index(row, 0));
}

void QKNavTagsController::updateControls() {
    const std::vector<QToolButton*> all = {mAddCategory,  mDeleteCategory, mUp, mDown,
                                           mAddSceneTag, mDeleteSceneTag, mDeleteScriptTag};
    // Disabled editing overrules the rest: no button is left enabled, and the conditions below are
    // not looked at.
    if (IsEditingDisabled()) {
        for (QToolButton* button : all)
            button->setEnabled(false);
        return;
    }
    QSTagDisplayMgr* manager = GetDisplayMgr();
    QSScript* script = manager != nullptr ? manager->GetScript() : nullptr;
    // True only when a script with at least one scene is on display and its pane is the active
    // one. The move buttons and the add button of the scene tags depend on it.
    const bool shown = manager != nullptr && manager->GetScriptDisplay() != nullptr &&
                       script != nullptr && script->GetSceneCount() > 0 && IsScriptPaneActive();
    mAddCategory->setEnabled(manager != nullptr);
    const int c = SelectedRow(mCatTable);
    mDeleteCategory->setEnabled(manager != nullptr && c != 0);
    // Row 0 is "All" and row 1 the first category, so moving up starts at row 2 and moving down
    // stops before the last row. With 3 categories in rows 1 to 3, row 1 can only go down, row 2
    // both ways and row 3 only up.
    mUp->setEnabled(c > 1 && shown);
    mDown->setEnabled(c >= 1 && c < GetCategoryCount() && shown);
    bool scenes = false;
    if (script != nullptr && script->GetSPText()) {
        // The text selection has to touch at least one scene, or there is nothing to attach a new
        // tag to.
        const QSGenericRange<int> selection = script->GetSPText()->GetSelection();
        scenes = !script->GetScenesFromRange(QSRangeSpec(selection.start, selection.end)).empty();
    }
    const bool sceneTags = shown && scenes && QSTagManager::IsTagModeOn();
    mAddSceneTag->setEnabled(sceneTags);
    mAddSceneTag->setToolTip(
        sceneTags ? tr("Add a tag to the current scene")
                  : tr("To add scene tags, turn on Tags Mode in the Production menu"));
    // Deleting a tag needs only a selected row, which is why reloadDefTables ends by calling this
    // method.
    mDeleteSceneTag->setEnabled(SelectedRow(mSceneTable) >= 0);
    mDeleteScriptTag->setEnabled(SelectedRow(mScriptTable) >= 0);
}

void QKNavTagsController::selectionDidChange(QTableView* table) {
    QSTagDisplayMgr* manager = GetDisplayMgr();
    // Two kinds of change end here: those made by a reload, which are not the user's, and those
    // with no display manager to store them in.
    if (mReloading || manager == nullptr)
        return;
    // Starts from the stored rows, so that a change in one tag table keeps the rows of the other
    // two.
    Settings settings = GetTabSettings();
    if (table == mCatTable) {
        // Clearing the tag tables would call this method again for each of them; the guard makes
        // those calls return at once.
        const bool reloading = std::exchange(mReloading, true);
        mScriptTable->clearSelection();
        mSceneTable->clearSelection();
        mReloading = reloading;
        settings = {SelectedRow(mCatTable), -1, -1};
        // The new category is stored before the lists are rebuilt, and the lists are rebuilt
        // before the tables read them. In another order the tables could show the tags of the
        // category chosen before.
        manager->SetPaneSettings(settings);
        manager->RebuildLists();
        reloadDefTables();
    } else if (table == mScriptTable) {
        settings.third = SelectedRow(mScriptTable);
    } else {
        settings.second = SelectedRow(mSceneTable);
    }
    // For a category this stores the same rows again; for the two tag tables it is the only place
    // that stores them.
    manager->SetPaneSettings(settings);
    updateControls();
}

void QKNavTagsController::addCategory() {
    if (GetDisplayMgr() == nullptr || IsEditingDisabled())
        return;
    // The dialog gets AddCategory as a callback and sees its result, so the adding itself is not
    // done here.
    QKTagCategoryDialog dialog(
        [this](const std::string& name, const QSFontDesc& look) {
            return AddCategory(name, look, nullptr);
        },
        mView);
    if (dialog.exec() != 1)
        return;
    // An empty table gives -1, which selectRow ignores. Otherwise the selection acts like a click
    // on the last row and becomes the stored category.
    const int last = mCategories->rowCount() - 1;
    selectRow(last, mCatTable);
}

void QKNavTagsController::editCategory(int row) {
    // The table's row is one ahead of the list's index: row 3 shows category 2. Row 0, "All", has
    // nothing to edit. The callback below makes the same subtraction when it saves.
    const QSTagCategory* category = GetCategoryAt(row - 1);
    if (row <= 0 || category == nullptr || IsEditingDisabled())
        return;
    QKTagCategoryDialog dialog(
        [this, row](const std::string& name, const QSFontDesc& look) {
            return EditCategory(row - 1, name, look);
        },
        *category, mView);
    if (dialog.exec() == 1)
        RefreshData();
}

void QKNavTagsController::editDefinition(QTableView* table, int row) {
    // No row is subtracted here, as the tag tables have no "All" row. Any table other than the
    // script tags' counts as the scene's.
    const QSTagDefinition* tag =
        table == mScriptTable ? GetScriptTagAt(row) : GetSceneTagAt(row);
    auto* manager = dynamic_cast<QKTagDisplayMgr*>(GetDisplayMgr());
    if (tag == nullptr || manager == nullptr || IsEditingDisabled())
        return;
    QKTagDefinitionDialog dialog(
        *manager, *tag,
        [this](const QSUUID& id, const std::string& name, const QSUUID& category,
               const QSTagDefinition::Links& links) { return EditTag(id, name, category, links); },
        mView);
    // The result is not needed: changes go through the callback to EditTag.
    dialog.exec();
}

void QKNavTagsController::addDefinition() {
    auto* manager = dynamic_cast<QKTagDisplayMgr*>(GetDisplayMgr());
    QSScript* script = GetActiveScript();
    if (manager == nullptr || script == nullptr)
        return;
    // The current scene is the default. Only a text selection that spans two or more scenes
    // replaces it: one across 3 scenes offers those 3, while one inside a single scene leaves the
    // current scene in place.
    std::vector<QSScene> scenes = {script->GetScene(manager->GetCurrentScene())};
    if (script->GetSPText()) {
        const QSGenericRange<int> selection = script->GetSPText()->GetSelection();
        const std::vector<QSScene> selected =
            script->GetScenesFromRange(QSRangeSpec(selection.start, selection.end));
        if (selected.size() >= 2)
            scenes = selected;
    }
    QKTagSceneDialog dialog(*manager, scenes, mView);
    if (dialog.exec() != 1)
        return;
    // The dialog's row, like the category table's, is one more than the category's index.
    const QSUUID category = GetCategoryIDAt(dialog.catRow() - 1);
    QKTagEditController* controller = GetTagEditController();
    if (controller == nullptr)
        return;
    // Each chosen scene gets its own call with the same label and category.
    for (const QSScene& scene : dialog.selectedScenes())
        controller->AddSceneTag(scene, dialog.label(), category);
}
