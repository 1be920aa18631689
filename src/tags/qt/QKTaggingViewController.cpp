/*
 * Fills two item models from the tag display manager and turns selections in their tables into
 * pane settings, a rebuilt tag list and a filled name field. Choosing a category stores its row,
 * rebuilds the manager's lists and reloads the tags; choosing a tag copies its name to the field
 * and, under "All", also moves the category table to the tag's category. That move selects rows in
 * code, so selectionDidChange is entered again from within itself. mUpdating mutes the selections
 * that must not count as choices.
 */
#include "tags/qt/QKTaggingViewController.h"

#include "script/tags/QSTagManager.h"
#include "tags/QSTagsNavigatorLink.h"
#include "tags/qt/QKTagDisplayMgr.h"
#include "tags/qt/QKTagIcons.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

void PrepareTable(QTableView& table, QStandardItemModel& model,
                  QKTaggingViewController& controller) {
    // setModel gives the view a new selection model, so the connection below has to come after it.
    // Later reloads clear and refill the same model, which keeps the connection.
    table.setModel(&model);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.horizontalHeader()->setStretchLastSection(true);
    table.verticalHeader()->hide();
    QObject::connect(table.selectionModel(), &QItemSelectionModel::selectionChanged, &controller,
                     [&controller, &table] { controller.selectionDidChange(&table); });
}

} // namespace

QKTaggingViewController::QKTaggingViewController(QKTaggingDelegate& host, QObject* parent)
    : QObject(parent), mHost(host), mCategories(new QStandardItemModel(this)),
      mTags(new QStandardItemModel(this)) {
    if (QTableView* table = mHost.catTable())
        PrepareTable(*table, *mCategories, *this);
    if (QTableView* table = mHost.existingDefsTable())
        PrepareTable(*table, *mTags, *this);
    if (QLineEdit* field = mHost.tagLabelField())
        connect(field, &QLineEdit::textChanged, this, [this] { mHost.updateControls(); });
}

int QKTaggingViewController::numberOfRows(const QTableView* table) const {
    const QKTagDisplayMgr* manager = mHost.tagDispMgr();
    if (manager == nullptr)
        return 0;
    // "All" takes one row more: three categories give four rows, and row n stands for category n -
    // 1.
    if (table == mHost.catTable())
        return manager->GetCategoryCount() + 1;
    return manager->GetListCount(QSTagDisplayMgr::kCategoryTags);
}

int QKTaggingViewController::SelectedRow(const QTableView* table) const {
    // Both tables select single whole rows, so the first entry is the only one; -1 stands for no
    // table or no selection.
    const QModelIndexList rows =
        table != nullptr ? table->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void QKTaggingViewController::reloadCategories() {
    // The previous value is restored at the end instead of false, so a reload inside an already
    // muted stretch does not end the muting early.
    const bool updating = std::exchange(mUpdating, true);
    mCategories->clear();
    mCategories->setHorizontalHeaderLabels({QObject::tr("Categories")});
    if (const QKTagDisplayMgr* manager = mHost.tagDispMgr()) {
        mCategories->appendRow(new QStandardItem(QStringLiteral("All")));
        for (int index = 0; index < manager->GetCategoryCount(); ++index) {
            auto* item = new QStandardItem;
            if (const QSTagCategory* category = manager->GetCategoryAt(index))
                QKTagDisplayMgr::ApplyStyledLabel(
                    *item, QKTagDisplayMgr::MakeStyledLabel(category->GetName(), category));
            // Added even when there is no category at the index, as a blank row, so that later
            // rows keep matching their category indexes.
            mCategories->appendRow(item);
        }
    }
    mUpdating = updating;
}

void QKTaggingViewController::reloadTags() {
    const bool updating = std::exchange(mUpdating, true);
    mTags->clear();
    mTags->setHorizontalHeaderLabels({QObject::tr("Tags")});
    QKTagDisplayMgr* manager = mHost.tagDispMgr();
    QSTagManager* tags = manager != nullptr ? manager->GetTagManager() : nullptr;
    // The row count comes from the same list that GetDefinitionAt reads, so a table row is also
    // the tag's index in that list.
    for (int row = 0; tags != nullptr && row < numberOfRows(mHost.existingDefsTable()); ++row) {
        const QSTagDefinition* definition =
            manager->GetDefinitionAt(row, QSTagDisplayMgr::kCategoryTags);
        auto* item = new QStandardItem;
        if (definition != nullptr) {
            QKTagDisplayMgr::ApplyStyledLabel(
                *item, QKTagDisplayMgr::MakeStyledLabel(
                           definition->GetName(), manager->GetCategoryOfDefinition(*definition)));
            const bool linked = !definition->GetLinks().empty();
            item->setData(linked, kLinkedRole);
            if (linked) {
                item->setIcon(QKTagIcons::LinkIcon());
                item->setToolTip(QString::fromStdString(tags->GetLinksDescription(*definition)));
            }
        }
        // A missing definition still gets a blank row; skipping it would shift every later row
        // away from its list index.
        mTags->appendRow(item);
    }
    mUpdating = updating;
}

void QKTaggingViewController::selectionDidChange(QTableView* table) {
    QKTagDisplayMgr* manager = mHost.tagDispMgr();
    if (mUpdating || manager == nullptr || table == nullptr)
        return;
    const int row = SelectedRow(table);
    QSTagDisplayMgr::PaneSettings settings = manager->GetPaneSettings();
    if (table == mHost.catTable()) {
        // Clearing the category selection is no choice: the stored row and the tag list stay as
        // they are.
        if (row < 0)
            return;
        {
            // The old tag selection belongs to the previous category's list. It is cleared muted,
            // or the signal would come back here as a tag choice.
            const bool updating = std::exchange(mUpdating, true);
            mHost.existingDefsTable()->clearSelection();
            mUpdating = updating;
        }
        if (QSTagsPaneLink* pane = manager->GetNavTagsController())
            pane->SelectCategoryRow(row);
        // The row has to be stored before RebuildLists and reloadTags, so that the lists are built
        // for the new category and updateControls judges the new row.
        settings.first = row;
        manager->SetPaneSettings(settings);
        manager->RebuildLists();
        reloadTags();
        mHost.updateControls();
        return;
    }
    const QSTagDefinition* definition =
        manager->GetDefinitionAt(row, QSTagDisplayMgr::kCategoryTags);
    if (table != mHost.existingDefsTable() || definition == nullptr)
        return;
    // Both ids are taken by value, because moving the category below rebuilds the lists that the
    // definition was found in.
    const QSUUID id = definition->GetID();
    const QSUUID categoryID = definition->GetCategoryID();
    mHost.tagLabelField()->setText(QString::fromStdString(definition->GetName()));
    mHost.okBtn()->setEnabled(SelectedRow(mHost.catTable()) != 0);
    settings.third = row;
    manager->SetPaneSettings(settings);
    // Under a real category the tag list already fits the selection, so nothing has to move.
    if (SelectedRow(mHost.catTable()) != 0)
        return;
    // Chosen under "All": the category follows, and the tag stays chosen among its own.
    for (int index = 1; index <= manager->GetCategoryCount(); ++index) {
        // Table rows start with "All", so row 1 is compared with category 0, row 2 with category
        // 1, and so on.
        if (manager->GetCategoryIDAt(index - 1) != categoryID)
            continue;
        // The selection signal runs selectionDidChange for the category table before this returns,
        // which clears the tag selection, stores the new row and reloads the tags.
        mHost.selectRow(index, mHost.catTable());
        manager->RebuildLists();
        mHost.catTable()->scrollTo(mCategories->index(index, 0));
        break;
    }
    // The tag's row has changed with the list: one at row 7 under "All" may be at row 1 in its
    // category. It is found again by id, and selecting it stores the new row as settings.third.
    for (int u = 0; u < manager->GetListCount(QSTagDisplayMgr::kCategoryTags); ++u) {
        const QSTagDefinition* entry = manager->GetDefinitionAt(u, QSTagDisplayMgr::kCategoryTags);
        if (entry != nullptr && entry->GetID() == id) {
            mHost.selectRow(u, mHost.existingDefsTable());
            break;
        }
    }
}
