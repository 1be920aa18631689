// The pieces a script comparison cuts a script into: whole paragraphs, or words with the spaces
// after them and the runs of other characters between words. Two pieces are equal when their
// texts hold the same bytes.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <string>

class QSScript;

class QSSequenceElement {
public:
    // The side of an element: taken from the new script, from the old one, or part of the
    // common subsequence of both.
    static constexpr int kNewSide = 0;
    static constexpr int kOldSide = 1;
    static constexpr int kCommonSide = 2;

    QSSequenceElement() = default;
    QSSequenceElement(QSScript* script, int side) : mScript(script), mSide(side) {}
    QSSequenceElement(const QSSequenceElement&) = default;
    QSSequenceElement& operator=(const QSSequenceElement&) = default;
    virtual ~QSSequenceElement() = default;

    bool operator==(const QSSequenceElement& other) const { return mText == other.mText; }
    bool operator!=(const QSSequenceElement& other) const { return !(*this == other); }
    // Byte-wise over unsigned bytes, the shorter text first when one begins the other.
    bool operator<(const QSSequenceElement& other) const;

    int GetStart() const { return mRange.start; }
    int GetEnd() const { return mRange.end; }
    int GetSide() const { return mSide; }
    void SetSide(int side) { mSide = side; }
    bool IsAtEnd() const { return mAtEnd; }
    void SetAtEnd(bool atEnd) { mAtEnd = atEnd; }
    QSScript* GetScript() const { return mScript; }
    const std::string& GetText() const { return mText; }

protected:
    bool mAtEnd = false;
    QSScript* mScript = nullptr;
    int mSide = kNewSide;
    std::string mText;
    QSGenericRange<int> mRange;
};

// The paragraph around an offset: its text without the return that ends it, its range with it.
class QSParagraphElement : public QSSequenceElement {
public:
    QSParagraphElement(QSScript* script, int offset, int side);
};

// The word at an offset with the spaces that follow it, or the run of characters between words
// that starts there. It always ends after the offset, so a sequence built of them advances.
class QSWordElement : public QSSequenceElement {
public:
    QSWordElement(QSScript* script, int offset, int side);
};
