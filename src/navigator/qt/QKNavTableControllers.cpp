#include "navigator/qt/QKNavTableControllers.h"

#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSDynamicTableExporter.h"

#include <QVBoxLayout>
#include <QWidget>

QKNavTableController::QKNavTableController(std::shared_ptr<QSDynamicTable> table)
    : mView(new QWidget) {
    mView->setObjectName(QString::fromStdString(table ? table->GetName() : std::string()));
    new QVBoxLayout(mView);
    if (table)
        table->ApplySavedSortAndLoad();
    mDynamic = std::make_shared<QSDynamic>(std::move(table));
}

QKNavTableController::~QKNavTableController() {
    delete mView;
}

void QKNavTableController::SetFilterText(const std::string& text) {
    if (mDynamic && mDynamic->GetTable() != nullptr)
        mDynamic->GetTable()->SetFilterText(text);
}

std::shared_ptr<QSDynamicTable> QKNavSceneDynamicController::MakeTable() {
    return std::make_shared<QSDynamicTable>(QSDynamicTable::kScenes,
                                            std::make_shared<QSSceneDynamicExporter>());
}

QKNavSceneDynamicController::QKNavSceneDynamicController(std::shared_ptr<QSDynamicTable> table)
    : QKNavTableController(table ? std::move(table) : MakeTable()) {}

std::shared_ptr<QSDynamicTable> QKNavScriptNoteNavigatorController::MakeTable() {
    return std::make_shared<QSDynamicTable>(QSDynamicTable::kScriptNotes, nullptr);
}

QKNavScriptNoteNavigatorController::QKNavScriptNoteNavigatorController(
    std::shared_ptr<QSDynamicTable> table)
    : QKNavTableController(table ? std::move(table) : MakeTable()) {}

std::shared_ptr<QSDynamicTable> QKNavCharactersNavigatorController::MakeTable() {
    return std::make_shared<QSDynamicTable>(QSDynamicTable::kCharacters,
                                            std::make_shared<QSCharacterDynamicExporter>());
}

QKNavCharactersNavigatorController::QKNavCharactersNavigatorController(
    std::shared_ptr<QSDynamicTable> table)
    : QKNavTableController(table ? std::move(table) : MakeTable()) {}

std::shared_ptr<QSDynamicTable> QKNavTagsDynamicController::MakeTable() {
    return std::make_shared<QSDynamicTable>(QSDynamicTable::kTags,
                                            std::make_shared<QSSceneDynamicExporter>());
}

QKNavTagsDynamicController::QKNavTagsDynamicController(std::shared_ptr<QSDynamicTable> table)
    : QKNavTableController(table ? std::move(table) : MakeTable()) {}
