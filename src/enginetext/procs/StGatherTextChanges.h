// Gathers the edits of an engine text that a reader fills from its start into one notice to the
// text's processors: each notice costs them a look-up of the paragraphs around the edit, and a
// script is read in thousands of insertions.
#pragma once

class QSRozavText;

// While the scope lives, an insertion that continues the gathered one at its end joins it; any
// other edit first sends what was gathered and then goes to the processors as usual. The
// processors end up with the ranges the single notices would have given them: insertions that
// follow each other touch the paragraphs the whole insertion touches, and nothing after it
// moves. A scope inside another on the same text leaves the gathering to the outer one.
class StGatherTextChanges {
public:
    explicit StGatherTextChanges(QSRozavText& text);
    // Sends what was gathered, also when the scope ends by an exception.
    ~StGatherTextChanges();
    StGatherTextChanges(const StGatherTextChanges&) = delete;
    StGatherTextChanges& operator=(const StGatherTextChanges&) = delete;

    // An edit of the text at the position by the length (negative for a deletion), for its
    // processors: gathered while the text has a scope, sent at once otherwise.
    static void Report(QSRozavText& text, int position, int lengthChange);

private:
    void Note(int position, int lengthChange);
    void Send();

    QSRozavText& mText;
    bool mOwned;
    int mStart = 0;
    int mLength = 0;
};
