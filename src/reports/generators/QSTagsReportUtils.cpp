/*
 * Walks the styled runs of a text range, turns the tag numbers found there into definition ids and
 * puts them in report order. GetTagDefIdsInRange first collects through VisitTagNumbers, then
 * looks up the whole list again, the caller's own entries included, and sorts it with
 * CompareCategories. The result goes into the caller's list, which is refilled at the end.
 */
#include "reports/generators/QSTagsReportUtils.h"

#include "core/strings/QSStringUtils.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagCategory.h"
#include "script/tags/QSTagDefinition.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSStyleDiver.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace QSTagsReportUtils {

int CompareCategories(const QSTagCategory& a, const QSTagCategory& b) {
    // The cast turns -1 into 4294967295, which sorts after 5.
    const auto orderA = static_cast<std::uint32_t>(a.GetSortOrder());
    const auto orderB = static_cast<std::uint32_t>(b.GetSortOrder());
    if (orderA != orderB)
        return orderA < orderB ? -1 : 1;
    if (const int byName = a.GetName().compare(b.GetName()); byName != 0)
        return byName < 0 ? -1 : 1;
    // The identifier decides between distinct categories of the same order and name; a 0 between
    // them would let their definitions mix in the sort.
    if (a.GetID() == b.GetID())
        return 0;
    return a.GetID() < b.GetID() ? -1 : 1;
}

void VisitTagNumbers(QSScript& script, const QSGenericRange<int>& range,
                     const std::function<void(std::uint16_t)>& visit) {
    if (!range.IsValid() || range.IsEmpty())
        return;
    QSStyleDiver().DiveRange(script.GetSPText().get(), QSRangeSpec(range),
                             [&visit](QSStyleRun* run, QSStyledText*, int) {
                                 if (const auto* rozav =
                                         dynamic_cast<const QSRozavStyleRun*>(run)) {
                                     const std::uint32_t number = rozav->GetTagNum();
                                     // Tested before the cast: 65537 narrowed to 16 bits first
                                     // would become 1.
                                     if (QSTagManager::IsValidTagNumber(number))
                                         visit(static_cast<std::uint16_t>(number));
                                 }
                                 return kDiverContinue;
                             });
}

void GetTagDefIdsInRange(QSScript& script, const QSGenericRange<int>& range,
                         std::list<QSUUID>* ids) {
    if (ids == nullptr)
        return;
    const QSTagManager& tags = script.GetTagManager();
    std::uint16_t lastNumber = 0;
    // For runs numbered 4, 4, 7, 4 the lookups are made for 4, 7 and 4; the last adds nothing, as
    // the search of the list below finds its ids.
    VisitTagNumbers(script, range, [&](std::uint16_t number) {
        // Neighbouring runs often carry one number.
        if (number == std::exchange(lastNumber, number))
            return;
        for (const QSUUID& id : tags.GetDefinitionIDsForTagNumber(number)) {
            const QSTagDefinition* definition = tags.FindDefinition(id);
            if (definition == nullptr || tags.FindCategory(definition->GetCategoryID()) == nullptr)
                continue;
            if (std::find(ids->begin(), ids->end(), id) == ids->end())
                ids->push_back(id);
        }
    });

    // Holds each id with its lookups done once, so that the comparator needs none. A category is
    // set only where the definition is set too.
    struct Entry {
        QSUUID mID;
        const QSTagDefinition* mDefinition;
        const QSTagCategory* mCategory;
    };
    std::vector<Entry> entries;
    for (const QSUUID& id : *ids) {
        const QSTagDefinition* definition = tags.FindDefinition(id);
        entries.push_back(Entry{
            id, definition,
            definition != nullptr ? tags.FindCategory(definition->GetCategoryID()) : nullptr});
    }
    // Entries the caller brought that name nothing keep their place after all others.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Two unresolved entries must compare as equal, and an unresolved one never precedes a
        // resolved one; std::stable_sort needs such a consistent ordering.
        if (a.mCategory == nullptr || b.mCategory == nullptr)
            return a.mCategory != nullptr && b.mCategory == nullptr;
        if (a.mCategory != b.mCategory)
            return CompareCategories(*a.mCategory, *b.mCategory) < 0;
        // Both categories are non-null here, so both definitions are too.
        return QSStringUtils::CompareNoCase(a.mDefinition->GetName(), b.mDefinition->GetName()) < 0;
    });
    // The entries hold copies of the ids, so the list can be emptied before it is refilled.
    ids->clear();
    for (const Entry& entry : entries)
        ids->push_back(entry.mID);
}

} // namespace QSTagsReportUtils
