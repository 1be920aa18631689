// Walks the paragraphs of a text forward, one paragraph range (with its return) at a
// time. Copies share their position: advancing one advances all of them.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <memory>

class QSPositionSpec;
class QSTextInterface;

struct QSParagraphIteratorImp {
    QSGenericRange<int> mRange;
    QSTextInterface* mText = nullptr; // not owned; outlives every iterator over it
    bool mAtEnd = false;
};

class QSParagraphIterator {
public:
    // On the paragraph that holds the position.
    QSParagraphIterator(QSTextInterface* text, const QSPositionSpec& position);

    static QSParagraphIterator End(QSTextInterface* text);

    const QSGenericRange<int>& operator*() const { return mState->mRange; }
    const QSGenericRange<int>* operator->() const { return &mState->mRange; }

    QSParagraphIterator& operator++();
    // The returned iterator has state of its own, left on the old paragraph.
    QSParagraphIterator operator++(int);
    // A copy advanced count times; as it shares this iterator's state, this one moves too.
    QSParagraphIterator Advanced(int count);

    // Equal when both are at the end, or neither is and their ranges have the same
    // offsets.
    bool operator==(const QSParagraphIterator& other) const;

private:
    explicit QSParagraphIterator(std::shared_ptr<QSParagraphIteratorImp> state)
        : mState(std::move(state)) {}

    void Advance();

    std::shared_ptr<QSParagraphIteratorImp> mState;
};

// The paragraph with the 0-based index, or the invalid range when the text has fewer.
QSGenericRange<int> GetParagraphRangeAt(QSTextInterface* text, int index);
