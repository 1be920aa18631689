// A scope in which the script's own edits are not marked as revisions: revision mode, when it
// is on, is off until the scope ends, and then on again with the caret set again.
#pragma once

class QSSPText;

class StSuspendRevisionMarking {
public:
    explicit StSuspendRevisionMarking(QSSPText& text);
    ~StSuspendRevisionMarking();
    StSuspendRevisionMarking(const StSuspendRevisionMarking&) = delete;
    StSuspendRevisionMarking& operator=(const StSuspendRevisionMarking&) = delete;

private:
    QSSPText& mText;
    bool mWasMarking;
};
