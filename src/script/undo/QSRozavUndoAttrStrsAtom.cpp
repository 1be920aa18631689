#include "script/undo/QSRozavUndoAttrStrsAtom.h"

#include "enginetext/styles/QSStyleSheetDefinitions.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpec.h"

namespace {

constexpr std::int32_t kStartValue = 5;
constexpr std::int32_t kEndValue = 6;
constexpr std::int32_t kFontStartValue = 12;
constexpr std::int32_t kFontEndValue = 13;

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

bool QSRozavUndoAttrStrsAtom::IsComplete() const {
    return mRange.start != INT_MAX || mRange.end != 0;
}

void QSRozavUndoAttrStrsAtom::SetAttributedString() {
    QSRozavText& text = *GetText();
    mAttrString = text.GetAttributedString(QSRangeSpec(mRange), false, true);
    mParagraphFormats.clear();
    VisitParagraphFormats(QSDirection::kForward, mRange, text.GetRozavRef(),
                          [&](const QSGenericRange<int>& paragraph, const par_info&,
                              const QSGenericRange<int>&) {
                              const QSParagraphDesc format =
                                  text.GetParagraphSpec(QSRangeSpec(paragraph.start));
                              mParagraphFormats.push_back(
                                  {QSGenericRange<int>(paragraph.start - mRange.start,
                                                       paragraph.end - mRange.start,
                                                       paragraph.flag),
                                   format});
                              return kVisitContinue;
                          });
}

void QSRozavUndoAttrStrsAtom::RestoreChangedParagraphFormats(QSRozavText& text) const {
    for (const ParagraphFormat& entry : mParagraphFormats) {
        const QSRangeSpec at(mRange.start + entry.range.start);
        if (!(text.GetParagraphSpec(at) == entry.format))
            text.SetParagraphSpec(entry.format, at);
    }
}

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
        text.InsertAttributedString(mAttrString, QSRangeSpec(mRange), false);
        // The copy's text does not carry its paragraphs' formats: a paragraph whose return was
        // removed and put back by the steps undone before this one would keep the format of
        // the paragraph it had joined.
        RestoreChangedParagraphFormats(text);
        break;
    case kDeletionKind:
        MakeInverse(kInsertedKind);
        text.InsertAttributedString(mAttrString, QSRangeSpec(mRange.start, mRange.start), true);
        for (const ParagraphFormat& entry : mParagraphFormats)
            text.SetParagraphSpec(entry.format, QSRangeSpec(mRange.start + entry.range.start));
        break;
    case kInsertedKind:
        MakeInverse(kDeletionKind);
        text.RemoveText(QSRangeSpec(mRange));
        break;
    default:
        break;
    }
    text.Invalidate(QSRozavText::kTextChangedReason, false);
    return std::move(mInverse);
}
