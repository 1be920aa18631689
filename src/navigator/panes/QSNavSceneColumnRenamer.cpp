/*
 * Finds the table the navigator currently holds and has it rename a character's columns, answering
 * false with nothing changed when the navigator, its window, the table or the script does not fit.
 */
#include "navigator/panes/QSNavSceneColumnRenamer.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSSceneDynamicTableDelegate.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"

#include <memory>

bool QSNavSceneColumnRenamer::RenameCharacterColumn(const std::string& from,
                                                    const std::string& to, QSScript& script) {
    // A hidden window's table is shown again as it is: it is renamed all the same.
    const QSNavigator* navigator = QSAbstractSingleton<QSNavigator>::Instance();
    const QSNavigatorWindow* window =
        navigator != nullptr ? navigator->GetNavigatorWindow() : nullptr;
    const QSDynamic* dynamic = window != nullptr ? window->GetCurrentDynamic() : nullptr;
    QSDynamicTable* table = dynamic != nullptr ? dynamic->GetTable() : nullptr;
    if (table == nullptr || !table->IsShowing(&script))
        return false;
    const auto scenes =
        std::dynamic_pointer_cast<QSSceneDynamicTableDelegate>(table->GetDelegate());
    // The cast tells a Scenes table from the others: a table without a delegate, or with one of
    // another kind, ends here as null.
    if (!scenes)
        return false;
    // The answer is true once the delegate has been asked, whether or not it found a column of
    // that name.
    scenes->RenameCharacterColumn(from, to, &script, *table);
    return true;
}
