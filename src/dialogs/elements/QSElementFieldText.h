// The element settings window's rules on what is typed into its shortcut and space-before
// fields, apart from the widgets.
#pragma once

#include <optional>
#include <string>

namespace QSElementFieldText {

// The prefix of a shortcut that takes the second modifier.
constexpr const char* kSecondModifier = "Ctrl+";

// The one character a shortcut field keeps: a text of fewer than two characters as it is,
// otherwise its first character that the last accepted text lacks (the first character when
// there is none), so that the newly typed character stays wherever the caret was.
std::string LimitToOneCharacter(const std::string& text, const std::string& lastAccepted);
// A stored shortcut as the field shows it: its last character when it takes the second
// modifier.
std::string RemoveSecondModifier(const std::string& shortcut);
bool UsesSecondModifier(const std::string& shortcut);
// A space-before text of digits alone whose value is 0 to the most: its value (0 for an empty
// text); none otherwise. Long digit runs are out of range, never wrapped.
std::optional<int> ReadSpaceBefore(const std::string& text, int most);

} // namespace QSElementFieldText
