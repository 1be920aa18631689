// A scope in which the script's own edits are not marked as revisions: revision mode, when it
// is on, is off until the scope ends, and then on again with the caret set again. Nested scopes
// leave the mode as the outermost one found it.
#pragma once

class QSScript;
class QSSPText;

class StSuspendRevisionMarking {
public:
    explicit StSuspendRevisionMarking(QSSPText& text);
    // The script's text; a script without one suspends nothing.
    explicit StSuspendRevisionMarking(const QSScript& script);
    ~StSuspendRevisionMarking();
    StSuspendRevisionMarking(const StSuspendRevisionMarking&) = delete;
    StSuspendRevisionMarking& operator=(const StSuspendRevisionMarking&) = delete;

private:
    QSSPText* mText;
    bool mWasMarking = false;
};

// The dialogs' name of the same guard.
using StSuspendRevisionMode = StSuspendRevisionMarking;
