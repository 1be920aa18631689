// What the style diver needs of an engine text beyond the text interface: a walk over
// its style runs and, for a script text, the column texts of a dual dialogue.
#pragma once

#include "text/textinterface/QSStyleRun.h"
#include "text/textinterface/QSTextInterface.h"

#include <memory>
#include <vector>

class QSEmbeddedRef;
class QSRangeSpec;

class QSStyledText : public QSTextInterface {
public:
    // A walk over the style runs of the range, paragraph styles included when asked.
    [[nodiscard]] virtual std::unique_ptr<QSStyleWalker>
    NewParStyleWalker(const QSRangeSpec& range, bool includeParagraphStyles) = 0;

    // Script texts hold dual dialogues; other texts' embedded objects are plain runs.
    virtual bool IsScriptText() const { return false; }
    // The column texts of a dual dialogue of this script text, first column first;
    // they belong to the dual dialogue, which outlives the dive.
    virtual std::vector<QSStyledText*> GetDualDialogueColumns(const QSEmbeddedRef&) { return {}; }
};
