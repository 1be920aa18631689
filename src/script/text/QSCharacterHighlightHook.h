// On screen, the speeches of the characters the writer highlights are drawn in each
// character's colour: the cue, its parentheticals and its dialogue, and each dual-dialogue
// column by its own cue. Printing and PDF export keep their own colours.
#pragma once

#include "core/prefs/QSColor.h"

#include <optional>
#include <string>

class QSRozavText;
class QSSPText;
struct style_info;

// The colour of the highlighted character whose cue the text is; none when the character is
// not highlighted. The name is registered in the text's list when it has no entry.
std::optional<QSColor> GetCueHighlightColor(QSSPText& script, const std::string& cue);
// The colour of the speech the paragraph at the offset belongs to; none outside a speech.
std::optional<QSColor> GetSpeechHighlightColor(QSSPText& script, int offset);
// The run of the script at the offset takes its speech's colour, on screen.
void HighlightDrawnRun(QSSPText& script, style_info& style, int offset);
// A run of a dual-dialogue column takes the colour of the column's cue, its first paragraph.
void HighlightDrawnColumnRun(QSSPText& script, QSRozavText& column, style_info& style);
