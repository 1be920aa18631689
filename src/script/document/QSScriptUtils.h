// Helpers of the script that need nothing but its parts.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <string>

class QSElementList;
class QSRozavText;
class QSScript;
struct QSRavuzArazLists;

namespace QSScriptUtils {

// Replaces the list's elements with those of a new script, the installed screenplay template's:
// General, Scene Heading, Action, Character, Parenthetical, Dialogue, Transition, Shot, Cast List,
// New Act, End of Act, Outline Body, Outline 1 to 4. Raises QSException, leaving the list as it
// was, when no template is installed or it cannot be read.
void MakeDefaultElements(QSElementList& list);
// The script-wide completion lists of the template's, which a script made from another kind of
// file starts from so that its headings split into intro, location and time of day. Raises as
// MakeDefaultElements does, leaving the lists as they were.
void MakeDefaultLists(QSRavuzArazLists& lists);

// A height in pages and eighths of the usable page height, eighths rounded up: "3/8", "1 4/8",
// "2", and "0" for no height.
std::string FormatEighths(int height, int usablePageHeight);

// One of the seven elements every script has, "General" to "Transition", in any case.
bool IsStandardElementName(const std::string& name);

// Whether the text's last character is a return; false for an empty text.
bool EndsWithReturn(QSRozavText& text);

// The sum of the heights of the lines of the range, line by line from its start.
int GetRangeHeight(QSRozavText& text, const QSGenericRange<int>& range);
// The height of the text area of one page.
int GetUsablePageHeight(QSRozavText& text);
// The range's height in pages and eighths of the usable page height, as FormatEighths gives it.
std::string GetRangeLengthText(QSRozavText& text, const QSGenericRange<int>& range);
// The range's height in usable page heights; 0 when a page has no usable height.
float GetPageLength(QSRozavText& text, const QSGenericRange<int>& range);

// Moves the scene's text, as a script scrap, to the text position (0 to the text's length); a
// position after the scene counts as it stands before the move. False, with nothing changed,
// for a scene that is not there, a position inside the scene, or a paste the text refused.
bool MoveScene(QSScript& script, int sceneIndex, int destination);

// The scenes' summaries through a binary document stream, where each rides in the script text
// as an embedded object of kind 7 at the end of its heading. Both passes keep the selection,
// draw nothing meanwhile, mark no revision, record no undo and leave the modified state alone.
// Puts each heading's summary, empty or not, at its heading's end: every heading longer than
// two characters, and any heading whose summary is not empty.
void ConvertSummariesToEmbeds(QSScript& script);
// Takes every kind-7 object out of the text again, its summary stored with its paragraph.
// "Corrupted file" when one holds no summary that can be read: the objects before it are out.
void ConvertEmbedsToSummaries(QSScript& script);

// The summaries ride in the text for the length of a scope, which takes them out again on
// every path, an exception included.
class StSummariesAsEmbeds {
public:
    explicit StSummariesAsEmbeds(QSScript& script);
    ~StSummariesAsEmbeds();
    StSummariesAsEmbeds(const StSummariesAsEmbeds&) = delete;
    StSummariesAsEmbeds& operator=(const StSummariesAsEmbeds&) = delete;

private:
    QSScript& mScript;
};

} // namespace QSScriptUtils
