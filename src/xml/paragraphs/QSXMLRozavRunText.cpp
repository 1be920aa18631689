#include "xml/paragraphs/QSXMLRozavRunText.h"

#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"

namespace {

// The part of the description that would change the range's current format: a field the range
// already has throughout is left out. Writing an unchanged field still costs the engine a walk
// of the range's runs, and the runs of a file mostly repeat the format their text already has.
// The font's name is always written: the text does not give back every name it was given as
// it was given.
QSFontDesc ChangesFrom(const QSFontDesc& desc, const QSFontDesc& current) {
    QSFontDesc changes = desc;
    if (current.IsSizeValid() && current.GetSize() == desc.GetSize())
        changes.SetSizeValid(false);
    const uint64_t sameBits = ~(current.GetStyle() ^ desc.GetStyle()) & current.GetValidStyleMask();
    changes.SetValidStyleMask(desc.GetValidStyleMask() & ~sameBits);
    if (current.IsTextColorValid() && current.GetTextColor() == desc.GetTextColor())
        changes.SetTextColorValid(false);
    if (current.IsBackgroundColorValid() &&
        current.GetBackgroundColor() == desc.GetBackgroundColor())
        changes.SetBackgroundColorValid(false);
    if (current.IsCustomStyleValid() && current.GetCustomStyle() == desc.GetCustomStyle())
        changes.SetCustomStyleValid(false);
    if (current.IsAdornmentStyleValid() && current.GetAdornmentStyle() == desc.GetAdornmentStyle())
        changes.SetAdornmentStyleValid(false);
    if (current.IsTagNumberValid() && current.GetTagNumber() == desc.GetTagNumber())
        changes.SetTagNumberValid(false);
    if (current.IsTrackedAdditionNumberValid() &&
        current.GetTrackedAdditionNumber() == desc.GetTrackedAdditionNumber())
        changes.SetTrackedAdditionNumberValid(false);
    if (current.IsTrackedDeletionNumberValid() &&
        current.GetTrackedDeletionNumber() == desc.GetTrackedDeletionNumber())
        changes.SetTrackedDeletionNumberValid(false);
    if (current.IsTrackedAdditionTimestampValid() &&
        current.GetTrackedAdditionTimestamp() == desc.GetTrackedAdditionTimestamp())
        changes.SetTrackedAdditionTimestampValid(false);
    if (current.IsTrackedDeletionTimestampValid() &&
        current.GetTrackedDeletionTimestamp() == desc.GetTrackedDeletionTimestamp())
        changes.SetTrackedDeletionTimestampValid(false);
    return changes;
}

// A buffer costs the engine more to open and merge than one or two runs cost inserted at once,
// and most paragraphs hold one or two: the runs after them are collected.
constexpr int kRunsBeforeBuffering = 2;

} // namespace

int QSXMLRozavRunText::GetTextLength() {
    return GetRozavText().GetTextLength();
}

void QSXMLRozavRunText::InsertText(const std::string& characters, int offset) {
    GetRozavText().Editing().InsertRawText(characters, offset);
}

std::string QSXMLRozavRunText::GetText(const QSGenericRange<int>& range) {
    return GetRozavText().GetText(QSRangeSpec(range), QSTextInterface::kRemovePlaceholders);
}

QSFontDesc QSXMLRozavRunText::GetFontSpec(const QSGenericRange<int>& range) {
    return GetRozavText().GetFontSpec(QSRangeSpec(range));
}

void QSXMLRozavRunText::ApplyFontSpec(const QSFontDesc& desc, const QSGenericRange<int>& range) {
    // Most runs of a script carry no attribute; the engine would still walk its style runs.
    if (desc.IsAnyValid())
        GetRozavText().ApplyFontSpec(desc, QSRangeSpec(range), false);
}

bool QSXMLRozavRunText::ApplyFontSpec(const QSFontDesc& desc, const QSFontDesc& current,
                                      const QSGenericRange<int>& range) {
    const QSFontDesc changes = ChangesFrom(desc, current);
    return changes.IsAnyValid() && GetRozavText().ApplyFontSpec(changes, QSRangeSpec(range), false);
}

void QSXMLRozavRunText::AppendRun(const std::string& characters, const QSFontDesc& desc) {
    // An empty run formats the caret for what follows, which only the text itself does.
    const int appended = mRunsAppended;
    if (!mRuns && appended >= kRunsBeforeBuffering && !characters.empty()) {
        const int end = mText.GetTextLength();
        if (QSBufferedInsertion::CanInsertAt(mText, end))
            mRuns.emplace(mText, end);
    }
    if (mRuns && !characters.empty()) {
        mRuns->Insert(characters, desc);
        return;
    }
    QSXMLRunText::AppendRun(characters, desc);
    mRunsAppended = appended + 1;
}

void QSXMLRozavRunText::AppendObject(const QSEmbeddedRef& object) {
    if (mRuns) {
        mRuns->InsertObject(object);
        return;
    }
    mText.Embedded().InsertEmbeddedRefAt(object, QSPositionSpec(mText.GetTextLength()), false);
    ++mRunsAppended;
}

void QSXMLRozavRunText::BeginParagraph() {
    QSRozavText& text = GetRozavText();
    mParagraphStart = text.GetTextLength();
    mHasParagraphTypingStyle = text.Formats().GetTypingStyle(mParagraphTypingStyle);
}

void QSXMLRozavRunText::EndParagraph() {
    QSRozavText& text = GetRozavText();
    const int end = text.GetTextLength();
    if (mHasParagraphTypingStyle && end > mParagraphStart && text.Formats().TypesInStyleAt(end - 1))
        text.Formats().SetTypingStyle(mParagraphTypingStyle);
}
