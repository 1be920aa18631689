// The tag definitions a stretch of script text carries, in the order the tags reports list them.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <functional>
#include <list>
#include <string>

class QSScript;
class QSTagCategory;
class QSTagDefinition;
class QSTagManager;

namespace QSTagsReportUtils {

// Appends to the list, once each, the definitions of the range's tag numbers, then sorts it:
// categories by sort order, then name and identifier, so that categories of one sort order
// never interleave; within a category, names ignoring case, equal ones in the order found.
// Numbers naming a missing definition, or a definition of a missing category, add nothing.
// Nothing for a null list.
void GetTagDefIdsInRange(QSScript& script, const QSGenericRange<int>& range,
                         std::list<QSUUID>* ids);

// Sort orders compare as unsigned values, so a negative one comes after all others; equal ones
// by name, then identifier. Negative, zero or positive.
int CompareCategories(const QSTagCategory& a, const QSTagCategory& b);

// Each valid tag number of the range's style runs, dual dialogues' columns included, in text
// order.
void VisitTagNumbers(QSScript& script, const QSGenericRange<int>& range,
                     const std::function<void(std::uint16_t)>& visit);

} // namespace QSTagsReportUtils
