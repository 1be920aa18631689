// Objects embedded in a text can hold texts with objects of their own. Every walk down into such
// an object, reading it or writing it, counts one level for as long as it lasts, so that data
// crafted to nest without end is refused instead of exhausting the stack.
#pragma once

class QSEmbeddedNestingScope {
public:
    // The deepest an object may lie: four objects inside one another.
    static constexpr int kMaxDepth = 4;

    // Raises "Corrupted file" when the new level lies deeper than kMaxDepth.
    QSEmbeddedNestingScope();
    ~QSEmbeddedNestingScope();
    QSEmbeddedNestingScope(const QSEmbeddedNestingScope&) = delete;
    QSEmbeddedNestingScope& operator=(const QSEmbeddedNestingScope&) = delete;

    // The levels open on this thread.
    static int GetDepth();
};
