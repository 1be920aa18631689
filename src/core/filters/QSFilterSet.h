// A combination of filters that a view applies and its document remembers, with the hashers of
// whole sets that the stores of filter sets key them by.
#pragma once

#include "core/filters/QSFilter.h"

#include <cstdint>
#include <unordered_set>

// Two sets are equal when they hold equal filters, whatever their values and order.
class QSFilterSet : public std::unordered_set<QSFilter, QSFilterHasher> {
public:
    QSFilterSet() { max_load_factor(1.0F); }
    QSFilterSet(std::initializer_list<QSFilter> filters) : QSFilterSet() { insert(filters); }
};

// The hash of a set from its members' hashes; equal sets hash alike whatever the order they
// were filled in.
struct QSFilterSetHasher {
    uint64_t operator()(const QSFilterSet& set) const;
};

// The hash of a set from its members' hashes in the order of their indexes, as the Characters
// pane keys its sets by their pair of traits; equal sets hash alike.
struct QSNavCharacterFilterSetHasher {
    uint64_t operator()(const QSFilterSet& set) const;
};
