/*
 * Searches from the front on each call, so the cost grows with the list; the result is a copy.
 */
#include "core/tables/QSStringPairs.h"

#include <algorithm>

std::string QSTableLookups::GetPairValue(const QSStringPairs& pairs, const std::string& key) {
    const auto found = std::find_if(pairs.begin(), pairs.end(),
                                    [&key](const auto& pair) { return pair.first == key; });
    return found == pairs.end() ? std::string() : found->second;
}
