// Replaces a word inside the columns of every dual dialogue of a script text, which the find
// and replace of the main text does not reach while the dual dialogues are closed.
#pragma once

#include <string>

class QSSPText;

namespace QSDualDialogueReplace {

// Each column, left then right, has every whole-word match (case ignored) replaced by the
// replacement in the match's case, and the dual dialogue is stored back when it changed.
// Answers the number of replacements; a dual dialogue whose data does not read is left alone.
int ReplaceInDualDialogues(const std::string& pattern, const std::string& replacement,
                           QSSPText& text, bool capitaliseFirst);

} // namespace QSDualDialogueReplace
