/*
 * Pairs each navigator table with a plain container view and passes filter text on to it. The base
 * constructor does the building; the controllers after it differ only in the table name and the
 * delegate they supply. The table is held through mDynamic, which is released before the view is
 * deleted.
 */
#include "navigator/qt/QKNavTableControllers.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/qt/QKDynamicTable.h"
#include "navigator/qt/QKNavScriptNotesTab.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSCharactersDynamicTableDelegate.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSSceneDynamicTableDelegate.h"
#include "navigator/tables/QSTagsDynamicTableDelegate.h"

#include <QVBoxLayout>
#include <QWidget>

// A table handed in is used as it stands: the container stays empty, makeDelegate is not called,
// and neither the saved sort nor the rows are touched. Only a null table makes the constructor
// build one with its own Qt view.
QKNavTableController::QKNavTableController(const std::string& name,
                                           std::shared_ptr<QSDynamicTable> table,
                                           const DelegateMaker& makeDelegate)
    : mView(new QWidget) {
    mView->setObjectName(QString::fromStdString(name));
    auto* layout = new QVBoxLayout(mView);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!table) {
        auto* view = new QKDynamicTableView(mView);
        view->setObjectName(QString::fromStdString(name) + "Table");
        layout->addWidget(view);
        table = std::make_shared<QKDynamicTable>(name, view,
                                                 makeDelegate ? makeDelegate() : nullptr);
        // The tags table's delegate drops the columns of deleted tags from its table.
        if (auto* tags = dynamic_cast<QSTagsDynamicTableDelegate*>(table->GetDelegate().get()))
            tags->SetTable(table);
        // The saved sort is applied first, so it is already in place when the rows are built.
        table->ApplySavedSort();
        table->RebuildRows();
    }
    mDynamic = std::make_shared<QSDynamic>(std::move(table));
}

QKNavTableController::~QKNavTableController() {
    // The table lets its view go before the view goes.
    mDynamic.reset();
    delete mView;
}

void QKNavTableController::SetFilterText(const std::string& text) {
    if (mDynamic && mDynamic->GetTable() != nullptr)
        mDynamic->GetTable()->SetFilterText(text);
}

// The delegate is created only if the base constructor has to build the table.
QKNavSceneDynamicController::QKNavSceneDynamicController(std::shared_ptr<QSDynamicTable> table)
    : QKNavTableController(QSDynamicTable::kScenes, std::move(table),
                           [] { return new QSSceneDynamicTableDelegate; }) {}

QKNavScriptNoteNavigatorController::QKNavScriptNoteNavigatorController(
    std::shared_ptr<QSDynamicTable> table)
    : QKNavTableController(QSDynamicTable::kScriptNotes, std::move(table),
                           []() -> QSDynamicTableDelegate* {
                               // The maker is looked up while the table is being built, so it must
                               // be installed before this controller is constructed; one installed
                               // later does not reach this table. With none, the table gets a null
                               // delegate.
                               QKNavScriptNotesTab* notes =
                                   QSAbstractSingleton<QKNavScriptNotesTab>::Instance();
                               return notes != nullptr ? notes->MakeTableDelegate() : nullptr;
                           }) {}

QKNavCharactersNavigatorController::QKNavCharactersNavigatorController(
    std::shared_ptr<QSDynamicTable> table)
    : QKNavTableController(QSDynamicTable::kCharacters, std::move(table),
                           [] { return new QSCharactersDynamicTableDelegate; }) {}

QKNavTagsDynamicController::QKNavTagsDynamicController(std::shared_ptr<QSDynamicTable> table)
    : QKNavTableController(QSDynamicTable::kTags, std::move(table),
                           [] { return new QSTagsDynamicTableDelegate; }) {}
