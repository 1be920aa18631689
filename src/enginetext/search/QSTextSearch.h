// Search and replace inside one engine text as a whole, with no pane and no find state: the
// replacement inside the columns of dual dialogues and the renaming of a character use them.
// Offsets and match lengths are UTF-16 units; the pattern is UTF-8 and compared unit by unit
// under the find rules (curly quotes as straight ones, case folded unless it matters).
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <string>

class QSRozavText;

namespace QSTextSearch {

// The offset of the first match that starts at or after start and ends before endLimit, or
// -1; an empty pattern answers start. The out range becomes (start, endLimit). A null text
// reads as spaces.
int HorspoolFind(const std::string& pattern, QSRozavText* text, bool matchCase,
                 QSGenericRange<int>& outRange, int endLimit, int start);
// The next match from position to the text's end that passes the whole-word test; position
// becomes the match's end. False for an empty pattern or when there is none.
bool FindNextInText(const std::string& pattern, QSGenericRange<int>& outRange, int& position,
                    QSRozavText* text, bool matchCase, bool wholeWords);
// The whole-word test of the find rules over the text's units.
bool IsWholeWordInText(QSRozavText* text, bool wholeWords, const QSGenericRange<int>& range);
// Replaces every match, case ignored, by the replacement in the case of the match; answers the
// count. The out range becomes (its old start, the text's new length). An empty pattern
// changes nothing, the selection included.
int ReplaceAllInText(const std::string& pattern, const std::string& replacement, QSRozavText* text,
                     QSGenericRange<int>& outRange, bool capitaliseFirst, bool wholeWords);

} // namespace QSTextSearch
