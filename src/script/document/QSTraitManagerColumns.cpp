// The character traits that the columns of the navigator's Characters table name, as the
// script's table settings keep those columns.
#include "script/characters/QSTraitManager.h"

#include "script/document/QSTableColumnSetting.h"

void QSTraitManager::AddBuiltInTraits(const std::vector<QSTableColumnSetting>& columns) {
    for (const QSTableColumnSetting& column : columns) {
        if (column.mUserType.empty())
            continue;
        const QSUUID id = GetBuiltInTraitID(column.mTitle);
        if (!id.is_nil())
            AddTraitWithID(column.mTitle, id);
        else
            AddTrait(column.mTitle);
    }
}
