/*
 * Lets a scene walk pass through both columns of a dual dialogue. The inherited offset stays at
 * the object in the script text, while mColumnOffset moves within the column that mColumnText
 * points to; a null mColumnText hands range and text back to the base class. Next copies the
 * handle for each step, so the handles of one walk share one dual dialogue, and the last of them
 * to go may write it back.
 */
#include "script/scenes/QSSPDualDialogueParagraph.h"

#include "core/base/QSException.h"
#include "core/textstreams/QSLogStream.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

namespace {

QSGenericRange<int> ParagraphIn(QSRozavText& text, int offset, int mode) {
    return text.ResolveRange(QSParagraphRangeSpec(mode, QSRangeSpec(offset, offset)));
}

} // namespace

QSSPDualDialogueParagraph::QSSPDualDialogueParagraph(int offset, QSSPText* text)
    : QSSPParagraph(offset, text),
      mDualDialogue(std::make_shared<QSEmbeddedDualDialogue>(
          text, text ? text->Embedded().GetEmbedRecordAt(offset) : nullptr)),
      mColumnText(mDualDialogue->GetLeftText()) {}

QSSPDualDialogueParagraph::~QSSPDualDialogueParagraph() {
    // The copies Next makes share the object, so only its last holder goes on to write; a
    // default-constructed handle has none.
    if (!mDualDialogue || mDualDialogue.use_count() > 1)
        return;
    QSSPText* text = mDualDialogue->GetScriptText();
    // An edit may have taken the object away since the walk read it.
    if (!text || text->Embedded().GetEmbedRecordAt(GetOffset()) != mDualDialogue->GetEmbedRecord())
        return;
    // An exception leaving a destructor would end the program, so a failed write is logged here.
    try {
        mDualDialogue->WriteToEmbed();
    } catch (const std::exception& error) {
        QSLog(std::string("A dual dialogue could not be written back; it keeps its last data: ") +
              error.what());
    }
}

QSElement QSSPDualDialogueParagraph::GetElement() const {
    QSSPText* text = mDualDialogue ? mDualDialogue->GetScriptText() : nullptr;
    if (!mColumnText || !text || !text->GetElementList())
        return QSElement();
    const QSElement* element = text->GetElementList()->FindElementByStyleSheetID(
        mColumnText->GetStyleSheetId(QSRangeSpec(mColumnOffset, mColumnOffset)));
    return element ? *element : QSElement();
}

QSGenericRange<int> QSSPDualDialogueParagraph::GetRange() const {
    if (!mColumnText)
        return QSSPParagraph::GetRange();
    return ParagraphIn(*mColumnText, mColumnOffset, QSParagraphRangeSpec::kWholeParagraph);
}

std::u16string QSSPDualDialogueParagraph::GetText16() const {
    if (!mColumnText)
        return QSSPParagraph::GetText16();
    const QSGenericRange<int> paragraph =
        ParagraphIn(*mColumnText, mColumnOffset, QSParagraphRangeSpec::kParagraphText);
    return mColumnText->GetText16(QSRangeSpec(paragraph.start, paragraph.end),
                                  QSTextInterface::kRemovePlaceholders);
}

std::shared_ptr<QSSPParagraph> QSSPDualDialogueParagraph::Next() const {
    if (!mColumnText)
        return QSSPParagraph::Next();
    auto next = std::make_shared<QSSPDualDialogueParagraph>(*this);
    const int end = GetRange().end;
    // The first test keeps a range that does not advance from repeating the same step. In a left
    // column of 10 units with paragraphs 0-4 and 4-10, the walk stands at 0, then 4, then changes
    // column because 10 is the length.
    if (end > mColumnOffset && end < mColumnText->GetTextLength()) {
        next->mColumnOffset = end;
        return next;
    }
    if (mColumnText == mDualDialogue->GetRightText()) {
        // Past the right column the walk goes on from the object's own paragraph.
        next->mColumnText = nullptr;
        // The base Next calls the virtual GetRange, so mColumnText has to be null by now:
        // otherwise a range in the column would be taken for a place in the script text.
        return next->QSSPParagraph::Next();
    }
    next->mColumnText = mDualDialogue->GetRightText();
    next->mColumnOffset = 0;
    return next;
}
