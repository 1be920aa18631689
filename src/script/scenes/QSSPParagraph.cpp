/*
 * Answers questions about the paragraph at an offset by resolving it in the text at each call,
 * with an empty, default or null answer when there is no text. Next finds the following paragraph
 * from the end of this one and stops at the end of the scene, handing over to
 * QSSPDualDialogueParagraph where a dual dialogue stands at the next paragraph's start. The
 * iterator moves by replacing its handle with the one Next returns.
 */
#include "script/scenes/QSSPParagraph.h"

#include "core/base/QSException.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSSPDualDialogueParagraph.h"
#include "script/scenes/QSSceneRangeSpec.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

QSElement QSSPParagraph::GetElement() const {
    if (mText == nullptr)
        return QSElement();
    return mText->Elements().GetElementInRange(QSRangeSpec(mOffset, mOffset));
}

// Goes through the virtual GetElement, so a dual dialogue handle gives the type of its column's
// paragraph.
int32_t QSSPParagraph::GetElementType() const {
    return GetElement().GetType();
}

QSGenericRange<int> QSSPParagraph::GetRange() const {
    if (mText == nullptr)
        return QSGenericRange<int>();
    return mText->ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(mOffset, mOffset)));
}

std::u16string QSSPParagraph::GetText16() const {
    if (mText == nullptr)
        return {};
    const QSGenericRange<int> paragraph = mText->ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(mOffset, mOffset)));
    return mText->GetText16(QSRangeSpec(paragraph.start, paragraph.end),
                            QSTextInterface::kRemovePlaceholders);
}

QSSPParagraphRun* QSSPParagraph::GetParagraphRun() const {
    if (mText == nullptr)
        return nullptr;
    return mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(mOffset));
}

std::shared_ptr<QSSPParagraph> QSSPParagraph::Next() const {
    auto end = std::make_shared<QSSPParagraph>(*this);
    end->mEnd = true;
    if (mText == nullptr)
        return end;
    const QSGenericRange<int> paragraph = GetRange();
    const QSGenericRange<int> scene =
        mText->ResolveRange(QSSceneRangeSpec(QSRangeSpec(paragraph.start, paragraph.start), false));
    // In a scene at 100-180, the walk goes on from paragraph 120-150 to offset 150, but ends after
    // 150-180, since 180 is already outside the scene.
    if (!scene.IsValid() || paragraph.end >= scene.end)
        return end;
    if (mText->Embedded().GetEmbeddedRefAt(paragraph.end).GetKind() ==
        QSEmbeddedRef::kDualDialogue) {
        try {
            return std::make_shared<QSSPDualDialogueParagraph>(paragraph.end, mText);
        } catch (const QSException&) {
            // An object whose data does not read is walked as a plain paragraph.
        }
    }
    return std::make_shared<QSSPParagraph>(paragraph.end, mText);
}

QSRozavText* QSSPParagraph::GetTextObject() const {
    return mText;
}

bool QSSPParagraph::ContainsCaret() const {
    if (mText == nullptr)
        return false;
    const int caret = mText->GetSelection().start;
    const QSGenericRange<int> paragraph = mText->ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(mOffset, mOffset)));
    // The end counts because a caret just before the return is still in the paragraph. With text
    // at 10-15 and the return at 15, a caret at 15 is inside and one at 16 is not.
    return caret >= paragraph.start && caret <= paragraph.end;
}

bool QSSPParagraph::operator==(const QSSPParagraph& other) const {
    // An end marker made by Next keeps the offset and text it came from, so only the flag makes it
    // equal to a default-constructed end.
    if (mEnd || other.mEnd)
        return mEnd == other.mEnd;
    return mText == other.mText && mOffset == other.mOffset;
}

QSSPParagraphIterator::QSSPParagraphIterator() : mParagraph(std::make_shared<QSSPParagraph>()) {}

QSSPParagraphIterator& QSSPParagraphIterator::operator++() {
    // Letting go of the old handle can run a dual dialogue's write-back here, when that handle was
    // the last to share the object.
    mParagraph = mParagraph->Next();
    return *this;
}

QSTextInterface* QSSPParagraphIterator::GetTextInterface() const {
    return mScript != nullptr ? mScript->GetSPText().get() : nullptr;
}
