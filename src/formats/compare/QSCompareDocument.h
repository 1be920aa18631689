// Compares an old and a new script and writes the outcome into the script text of a third
// document: shared text once from the old script in black, text only the old script has in red
// and struck out, text only the new one has in blue, all on white. Paragraphs are compared
// first; every stretch where paragraphs were replaced is compared word by word.
#pragma once

#include "core/ui/QSProgressDialog.h"
#include "formats/compare/QSSequenceComparison.h"

#include <memory>
#include <optional>
#include <string>

class QSColor;

class QSCompareDocument {
public:
    // The kinds of written runs, also the sides of the elements.
    static constexpr int kInserted = QSSequenceElement::kNewSide;
    static constexpr int kDeleted = QSSequenceElement::kOldSide;
    static constexpr int kCommon = QSSequenceElement::kCommonSide;

    static const QSColor& DeletedColor();
    static const QSColor& InsertedColor();
    static const QSColor& CommonColor();

    // Opens the progress window and flags the result text as a comparison's. Any of the three
    // may be missing until Compare runs.
    QSCompareDocument(QSScript* oldScript, QSScript* newScript, QSSPText* resultText);
    QSCompareDocument(const QSCompareDocument&) = delete;
    QSCompareDocument& operator=(const QSCompareDocument&) = delete;
    // Closes the progress window.
    virtual ~QSCompareDocument();

    virtual void SetCaption(const std::string& caption);

    // True when the result text is complete; false when the comparison was cancelled or a pass
    // failed, the result then half written, for the caller to discard.
    bool Compare();
    bool IsCancelled();
    // The result text's element list becomes the old script's elements followed by those the
    // new script names and the old one lacks.
    void MergeElementLists(const QSElementList& oldElements, const QSElementList& newElements);

private:
    template <typename Element>
    bool CompareSequences(QSSequence<Element>& oldSequence, QSSequence<Element>& newSequence,
                          QSSequence<Element>& common, int pass);
    template <typename Element>
    bool HandleGap(const QSSequence<Element>& oldSequence, const QSSequence<Element>& newSequence,
                   const QSSequence<Element>& common, size_t& oldPosition, size_t& newPosition,
                   size_t commonPosition, int pass, int oldOffset, int newOffset);
    template <typename Element>
    void WriteGap(const QSSequence<Element>& sequence, const QSSequence<Element>& common,
                  size_t& position, size_t commonPosition, int kind);
    bool CompareWords(int oldStart, int oldEnd, int newStart, int newEnd);
    template <typename Element>
    void WriteRun(const QSSequence<Element>& sequence, size_t first, size_t end, int kind);
    // Copies the range of the kind's source text to the end of the result in the kind's style.
    void WriteRange(int start, int end, int kind, bool atEnd);
    // The shared text held back so that consecutive shared elements go in one paste.
    void FlushCommon();
    void StyleRun(int start, int end, int kind);
    void ResetCustomStyle();
    std::string GetPassCaption(int pass) const;

    QSScript* mOldScript;
    QSScript* mNewScript;
    QSSPText* mResultText;
    // Open for the object's life; none without a dialog factory. Its Cancel button sets the
    // flag that the comparison asks between its steps.
    std::unique_ptr<QSProgressDialog> mProgress;
    bool mCancelled = false;
    int mPass = 0;
    struct PendingRange {
        int start = 0;
        int end = 0;
        bool atEnd = false;
    };
    std::optional<PendingRange> mPendingCommon;
};
