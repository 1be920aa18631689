// Looks from a position back through the script text's paragraphs, for the page marks and the
// header labels that name what a page continues.
#pragma once

#include <cstdint>
#include <optional>

class QSSPText;

// The start of the closest paragraph at or before the offset whose element is of the type.
std::optional<int> QSFindParagraphOfTypeBackward(QSSPText& text, int offset, int32_t type);

// The start of the cue of the speech that holds the offset: the Character paragraph that its
// parentheticals and dialogue follow; none when anything else comes between.
std::optional<int> QSFindCueOfSpeech(QSSPText& text, int offset);
