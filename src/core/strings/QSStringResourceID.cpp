#include "core/strings/QSStringResourceID.h"

#include <map>

namespace {

// A plain static: the running index of each table, counted up while the identifiers are
// defined. Function-local, so that identifiers defined as
// globals in any unit find the counters ready.
int TakeNextIndex(const std::string& table) {
    static std::map<std::string, int> sNextIndex;
    return sNextIndex[table]++;
}

} // namespace

QSStringResourceID::QSStringResourceID(std::string table)
    : mTable(std::move(table)), mIndex(TakeNextIndex(mTable)) {}
