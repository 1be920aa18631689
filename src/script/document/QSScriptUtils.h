// Helpers of the script that need nothing but its parts.
#pragma once

class QSElementList;

namespace QSScriptUtils {

// Replaces the list's elements with the sixteen of a new script, in the order General, Scene
// Heading, Action, Character, Parenthetical, Dialogue, Transition, Shot, Cast List, New Act, End
// of Act, Outline Body, Outline 1 to 4, and rebuilds its look-ups.
void MakeDefaultElements(QSElementList& list);

} // namespace QSScriptUtils
