/*
 * Hashes a filter's name and index joined into one text, such as "Trait:1:".
 */
#include "core/filters/QSFilter.h"

#include <functional>

uint64_t QSFilterHasher::operator()(const QSFilter& filter) const {
    return std::hash<std::string>{}(filter.mName + ':' + std::to_string(filter.mIndex) + ':');
}
