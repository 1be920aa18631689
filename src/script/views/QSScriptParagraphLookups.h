// Looks from a position back through the script text's paragraphs for the speech it belongs to,
// for the marks of a speech that runs over a page.
#pragma once

#include <cstdint>
#include <optional>

class QSSPText;

// The start of the cue of the speech that holds the offset: the Character paragraph that its
// parentheticals and dialogue follow; none when anything else comes between.
std::optional<int> QSFindCueOfSpeech(QSSPText& text, int offset);
