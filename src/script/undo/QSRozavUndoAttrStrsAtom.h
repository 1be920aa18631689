// An undo step that keeps a copy of a range itself, its text with style runs, the formats of its
// paragraphs and its embedded objects, for edits that engine undo records cannot put back well.
// Undoing writes the copy back and answers an atom that holds what it replaced.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "enginetext/undo/QSRozavUndoAtom.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSParagraphDesc.h"

#include <climits>
#include <cstdint>
#include <list>
#include <memory>

class QSEmbeddedRef;

class QSRozavUndoAttrStrsAtom : public QSRozavUndoAtom {
public:
    // The kinds of an atom: styles about to change, a range about to be deleted, and their
    // inverses.
    static constexpr std::int32_t kStylesKind = 3;
    static constexpr std::int32_t kDeletionKind = 4;
    static constexpr std::int32_t kStylesInverseKind = 14;
    static constexpr std::int32_t kInsertedKind = 15;

    struct ParagraphFormat {
        // Relative to the start of the captured range.
        QSGenericRange<int> range;
        QSParagraphDesc format;
    };
    struct EmbeddedObject {
        // In the text, not relative to the range.
        int offset;
        std::shared_ptr<QSEmbeddedRef> object;
    };

    QSRozavUndoAttrStrsAtom(std::int32_t kind, QSRozavText* text);
    QSRozavUndoAttrStrsAtom(std::int32_t kind, const QSAttributedString& string, QSRozavText* text);

    std::unique_ptr<QSUndoObject> Undo() override;
    void SetValue(std::int32_t kind, std::intptr_t value) override;
    bool IsComplete() const override;

    // Captures the range of the text: its attributed string, its paragraphs' formats and
    // copies of its embedded objects.
    void SetAttributedString();
    void MakeInverse(std::int32_t kind);
    // In a script text the object standing at the entry's offset gives way to the copy, which
    // takes its run's font; other texts keep what they have.
    void RestoreEmbeddedRef(const EmbeddedObject& entry);

    std::int32_t GetKind() const { return mKind; }
    const QSGenericRange<int>& GetRange() const { return mRange; }
    const QSAttributedString& GetAttrString() const { return mAttrString; }
    const std::list<ParagraphFormat>& GetParagraphFormats() const { return mParagraphFormats; }
    const std::list<EmbeddedObject>& GetEmbeddedRefs() const { return mEmbeddedRefs; }

private:
    // Sets again each captured paragraph format that the text no longer has.
    void RestoreChangedParagraphFormats(QSRozavText& text) const;
    void RestoreEmbeddedRefs();

    QSAttributedString mAttrString;
    std::list<ParagraphFormat> mParagraphFormats;
    std::list<EmbeddedObject> mEmbeddedRefs;
    QSGenericRange<int> mRange{INT_MAX, 0, false};
    std::int32_t mKind;
    // Unset until their events arrive: a range never set captures nothing.
    std::int64_t mStartValue = -1;
    std::int64_t mEndValue = -1;
    std::unique_ptr<QSRozavUndoAttrStrsAtom> mInverse;
};
