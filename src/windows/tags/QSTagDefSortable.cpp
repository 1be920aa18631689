/*
 * Looks up a tag definition and its category once, at construction, and compares such entries by
 * name, then by category. A failed lookup reads as an empty string.
 */
#include "windows/tags/QSTagDefSortable.h"

#include "core/strings/QSStringUtils.h"
#include "script/tags/QSTagManager.h"

// mCategory is initialised from mDefinition, so the class must declare mDefinition first.
QSTagDefSortable::QSTagDefSortable(const QSUUID& definitionID, QSTagManager& manager)
    : mManager(&manager), mDefinition(manager.FindDefinition(definitionID)),
      mCategory(mDefinition != nullptr ? manager.FindCategory(mDefinition->GetCategoryID())
                                       : nullptr) {}

std::string QSTagDefSortable::GetName() const {
    return mDefinition != nullptr ? mDefinition->GetName() : std::string();
}

std::string QSTagDefSortable::GetCategoryName() const {
    return mCategory != nullptr ? mCategory->GetName() : std::string();
}

bool QSTagDefSortable::compare::operator()(const QSTagDefSortable& a,
                                           const QSTagDefSortable& b) const {
    const int byName = QSStringUtils::CompareNoCase(a.GetName(), b.GetName());
    if (byName != 0)
        return byName < 0;
    // Reached for names such as "Prop" and "prop", which differ only in case.
    return QSStringUtils::CompareNoCase(a.GetCategoryName(), b.GetCategoryName()) < 0;
}
