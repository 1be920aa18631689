/*
 * Captures a stretch of text with its paragraph formats and embedded objects, and later writes the
 * copy back. SetValue takes a start and an end, then an event whose kind both fixes what Undo will
 * do and triggers the capture, so start and end must come first. Undo builds the inverse from the
 * text as it stands and only then changes the text, which lets undo and redo alternate between
 * paired kinds: 3 with 14, and 4 with 15.
 */
#include "script/undo/QSRozavUndoAttrStrsAtom.h"

#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/styles/QSParagraphFormatVisitor.h"
#include "enginetext/text/QSRozavText.h"
#include "script/embedded/QSEmbeddedRefCopy.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"

namespace {

constexpr std::int32_t kStartValue = 5;
constexpr std::int32_t kEndValue = 6;
constexpr std::int32_t kFontStartValue = 12;
constexpr std::int32_t kFontEndValue = 13;
// An embedded object takes two units of the text.
constexpr int kObjectUnits = 2;

} // namespace

QSRozavUndoAttrStrsAtom::QSRozavUndoAttrStrsAtom(std::int32_t kind, QSRozavText* text)
    : QSRozavUndoAtom(text), mKind(kind) {}

QSRozavUndoAttrStrsAtom::QSRozavUndoAttrStrsAtom(std::int32_t kind,
                                                 const QSAttributedString& string,
                                                 QSRozavText* text)
    : QSRozavUndoAtom(text), mAttrString(string), mKind(kind) {}

void QSRozavUndoAttrStrsAtom::SetValue(std::int32_t kind, std::intptr_t value) {
    switch (kind) {
    case kStartValue:
    case kFontStartValue:
        mStartValue = static_cast<std::int64_t>(value);
        break;
    case kEndValue:
    case kFontEndValue:
        mEndValue = static_cast<std::int64_t>(value);
        break;
    case kStylesKind:
    case kDeletionKind:
    case kStylesInverseKind:
    case kInsertedKind:
        mKind = kind;
        // With no start, or an end before the start, a new atom's range stays unset and IsComplete
        // stays false. An empty range, such as 5 to 5, is accepted.
        if (mStartValue < 0 || mEndValue < mStartValue)
            break;
        mRange = QSGenericRange<int>(static_cast<int>(mStartValue), static_cast<int>(mEndValue),
                                     false);
        SetAttributedString();
        break;
    default:
        break;
    }
}

// INT_MAX to 0 marks an unset range; SetValue cannot produce it, as it refuses an end below the
// start.
bool QSRozavUndoAttrStrsAtom::IsComplete() const {
    return mRange.start != INT_MAX || mRange.end != 0;
}

void QSRozavUndoAttrStrsAtom::SetAttributedString() {
    QSRozavText& text = *GetText();
    mAttrString = text.Editing().GetAttributedString(QSRangeSpec(mRange), false, true);
    mParagraphFormats.clear();
    VisitParagraphFormats(QSDirection::kForward, mRange, text.GetRozavRef(),
                          [&](const QSGenericRange<int>& paragraph, const par_info&,
                              const QSGenericRange<int>&) {
                              const QSParagraphDesc format =
                                  text.GetParagraphSpec(QSRangeSpec(paragraph.start));
                              // In a captured range of 100 to 140, a paragraph at 120 to 140 is
                              // kept as 20 to 40; restoring adds mRange.start again.
                              mParagraphFormats.push_back(
                                  {QSGenericRange<int>(paragraph.start - mRange.start,
                                                       paragraph.end - mRange.start,
                                                       paragraph.flag),
                                   format});
                              return kVisitContinue;
                          });
    // Whole copies with their data: a dual dialogue's columns as they are now, before the
    // edit rewrites them.
    mEmbeddedRefs.clear();
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, mRange, [this](const QSRozavEmbeddedRef& object, int offset) {
            if (std::shared_ptr<QSEmbeddedRefCopy> copy = QSEmbeddedRefCopy::Make(object))
                mEmbeddedRefs.push_back({offset, std::move(copy)});
        });
}

void QSRozavUndoAttrStrsAtom::RestoreEmbeddedRef(const EmbeddedObject& entry) {
    auto* script = dynamic_cast<QSSPText*>(GetText());
    const int at = entry.offset;
    if (!script || at < 0 || at + kObjectUnits > script->GetTextLength())
        return;
    // Two units go out and the copy's two come in at the same place, so the offsets of the entries
    // still to be restored stay right.
    script->Editing().RemoveText(QSRangeSpec(at, at + kObjectUnits));
    // The insertion replaces a selected range: it goes in at a caret.
    script->SetSelectionRange(QSRangeSpec(at), false);
    script->Embedded().InsertEmbeddedRefAt(*entry.object, QSPositionSpec(at), false);
    // Attribute runs count from the start of the captured text, the object's offset from the start
    // of the whole text: in a range from 100, an object at 130 is looked up as the run 30 to 32. A
    // run that spans more than the object does not match.
    const QSGenericRange<int> relative(at - mRange.start, at - mRange.start + kObjectUnits);
    for (const QSAttributeRun& run : mAttrString.GetRuns())
        if (run.mRange.start == relative.start && run.mRange.end == relative.end)
            script->ApplyFontSpec(run.mFormat, QSRangeSpec(at, at + kObjectUnits), true);
}

void QSRozavUndoAttrStrsAtom::RestoreEmbeddedRefs() {
    if (mEmbeddedRefs.empty())
        return;
    QSRozavText& text = *GetText();
    // RestoreEmbeddedRef moves the caret to each object it replaces, hence the saved selection.
    const QSGenericRange<int> selection = text.GetSelection();
    for (const EmbeddedObject& entry : mEmbeddedRefs)
        RestoreEmbeddedRef(entry);
    // An object gives way to one of the same length: the selection stands where it stood.
    text.SetSelectionRange(QSRangeSpec(selection), false);
}

void QSRozavUndoAttrStrsAtom::RestoreChangedParagraphFormats(QSRozavText& text) const {
    for (const ParagraphFormat& entry : mParagraphFormats) {
        const QSRangeSpec at(mRange.start + entry.range.start);
        if (!(text.GetParagraphSpec(at) == entry.format))
            text.SetParagraphSpec(entry.format, at);
    }
}

// Has to run before the text is changed, since SetValue copies the range at once when given a
// capturing kind; it does not read the 0 for those kinds.
void QSRozavUndoAttrStrsAtom::MakeInverse(std::int32_t kind) {
    mInverse = std::make_unique<QSRozavUndoAttrStrsAtom>(kind, GetText());
    mInverse->mStartValue = mStartValue;
    mInverse->mEndValue = mEndValue;
    mInverse->SetValue(kind, 0);
}

std::unique_ptr<QSUndoObject> QSRozavUndoAttrStrsAtom::Undo() {
    QSRozavText& text = *GetText();
    switch (mKind) {
    case kStylesKind:
    case kStylesInverseKind:
        MakeInverse(mKind == kStylesKind ? kStylesInverseKind : kStylesKind);
        text.Editing().InsertAttributedString(mAttrString, QSRangeSpec(mRange), false);
        RestoreEmbeddedRefs();
        // The copy's text does not carry its paragraphs' formats: a paragraph whose return was
        // removed and put back by the steps undone before this one would keep the format of
        // the paragraph it had joined.
        RestoreChangedParagraphFormats(text);
        break;
    case kDeletionKind:
        // The text is not back yet, so what counts in this inverse is its range: a deleted stretch
        // of 100 to 140 goes in at 100 and fills 100 to 140 again, which is what undoing the
        // inserted kind removes.
        MakeInverse(kInsertedKind);
        text.Editing().InsertAttributedString(mAttrString, QSRangeSpec(mRange.start, mRange.start),
                                              true);
        RestoreEmbeddedRefs();
        for (const ParagraphFormat& entry : mParagraphFormats)
            text.SetParagraphSpec(entry.format, QSRangeSpec(mRange.start + entry.range.start));
        break;
    case kInsertedKind:
        // The copy has to be taken while the text is still there, as it is what a later undo
        // inserts again.
        MakeInverse(kDeletionKind);
        text.Editing().RemoveText(QSRangeSpec(mRange));
        break;
    default:
        break;
    }
    text.Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    // Moving hands the inverse to the caller and leaves mInverse null, so the atom does not keep
    // it.
    return std::move(mInverse);
}
