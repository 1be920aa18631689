// The longest common subsequence of two sequences of symbols, found level by level over the
// dominant matches and traced back from the last old element.
#pragma once

#include <vector>

// The symbols are numbered from 1 by first appearance in the new sequence; 0 marks an old
// element that the new sequence lacks, which never matches. Answers the old indexes (from 0)
// of the common subsequence, in order.
std::vector<int> FindCommonSymbols(const std::vector<int>& oldSymbols,
                                   const std::vector<int>& newSymbols, int symbolCount);
