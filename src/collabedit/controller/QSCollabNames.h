// The rules for writers' names in a session, without regular expressions: peers send the names,
// and a matcher that recurses per character would let a long one overflow the stack.
#pragma once

#include <string>
#include <vector>

// Peer texts are cut to this many bytes, at a UTF-8 boundary.
constexpr std::size_t kMaxPeerTextBytes = 256;
std::string CutPeerText(const std::string& text);

// Without white space at either end.
std::string TrimUserName(const std::string& name);

// The name under which a joining writer is admitted beside the names already there: unchanged
// when no name shares its base (the name without a trailing " <number>"), else the base with the
// next number. Names compare ignoring ASCII case; a number of more than 18 digits is part of the
// base.
std::string MakeUniqueUserName(const std::string& name, const std::vector<std::string>& present);
