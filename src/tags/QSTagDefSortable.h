// One tag definition of a display list, ordered by its name and then its category's name, both
// ignoring case; entries equal in both are one entry.
#pragma once

#include "core/base/QSUUID.h"

#include <set>
#include <string>

class QSTagCategory;
class QSTagDefinition;
class QSTagManager;

class QSTagDefSortable {
public:
    // The definition and its category as the manager has them, either null when missing.
    QSTagDefSortable(const QSUUID& definitionID, QSTagManager& manager);

    std::string GetName() const;
    std::string GetCategoryName() const;
    const QSTagCategory* GetCategory() const { return mCategory; }
    const QSTagDefinition* GetDefinition() const { return mDefinition; }

    struct compare {
        bool operator()(const QSTagDefSortable& a, const QSTagDefSortable& b) const;
    };

private:
    QSTagManager* mManager;
    const QSTagDefinition* mDefinition;
    const QSTagCategory* mCategory;
    // The names with their case folded once, for the comparisons.
    std::u16string mNameKey;
    std::u16string mCategoryKey;
};

using QSTagDefList = std::set<QSTagDefSortable, QSTagDefSortable::compare>;
