// A lookup list of the navigator's tables: plain pairs of a key and a value, in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

using QSStringPairs = std::vector<std::pair<std::string, std::string>>;

namespace QSTableLookups {

// The value of the first pair with the key, compared byte for byte; empty when none has it.
std::string GetPairValue(const QSStringPairs& pairs, const std::string& key);

} // namespace QSTableLookups
