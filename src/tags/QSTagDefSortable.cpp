/*
 * Looks up a definition and its category once and keeps folded copies of their names, so that
 * sorting a list does no further lookups. The pointers come from the manager, so a list must be
 * rebuilt when definitions or categories go away.
 */
#include "tags/QSTagDefSortable.h"

#include "core/strings/QSNoCaseKey.h"
#include "script/tags/QSTagManager.h"

// The initializers rely on the order of the members: the keys call GetName() and
// GetCategoryName(), which read the two pointers set before them.
QSTagDefSortable::QSTagDefSortable(const QSUUID& definitionID, QSTagManager& manager)
    : mManager(&manager), mDefinition(manager.FindDefinition(definitionID)),
      mCategory(mDefinition != nullptr ? manager.FindCategory(mDefinition->GetCategoryID())
                                       : nullptr),
      mNameKey(QSStringUtils::NoCaseKey(GetName())),
      mCategoryKey(QSStringUtils::NoCaseKey(GetCategoryName())) {}

std::string QSTagDefSortable::GetName() const {
    return mDefinition != nullptr ? mDefinition->GetName() : std::string();
}

std::string QSTagDefSortable::GetCategoryName() const {
    return mCategory != nullptr ? mCategory->GetName() : std::string();
}

bool QSTagDefSortable::compare::operator()(const QSTagDefSortable& a,
                                           const QSTagDefSortable& b) const {
    const int byName = a.mNameKey.compare(b.mNameKey);
    if (byName != 0)
        return byName < 0;
    return a.mCategoryKey < b.mCategoryKey;
}
