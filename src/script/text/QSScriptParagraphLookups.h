// Looks from a position back through the script text's paragraphs for the speech it belongs to,
// and reads cues, for the marks of a speech that runs over a page or continues a speaker.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <optional>
#include <string>

class QSSPText;

// The start of the cue of the speech that holds the offset: the Character paragraph that its
// parentheticals and dialogue follow; none when anything else comes between.
std::optional<int> QSFindCueOfSpeech(QSSPText& text, int offset);

// The paragraph's text without its return.
std::string QSParagraphTextOf(QSSPText& text, const QSGenericRange<int>& paragraph);

// Whether the cue already ends in the mark, as a writer may have typed it: its parenthetical
// equals the mark ignoring case, once curly quotes in both are straightened.
bool QSCueEndsInMark(const std::string& cue, const std::string& mark);
