#include "script/document/QSScript.h"

#include "core/strings/QSTextEditUtils.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

QSScript::QSScript() : mText(std::make_shared<QSSPText>(this, true)) {}

QSScript::~QSScript() = default;

const QSElement* QSScript::GetElementInRange(const QSRangeSpec& range) {
    return mText->FindElementInRange(range);
}

int32_t QSScript::GetElementTypeInRange(const QSRangeSpec& range) {
    return mText->GetElementTypeInRange(range);
}

void QSScript::ApplyElement(const QSElement& element, const QSRangeSpec& range,
                            bool keepLineBreaks) {
    const QSGenericRange<int> resolved = mText->ResolveRange(range);
    const QSRangeSpec paragraphs(mText->ResolveRange(QSParagraphRangeSpec(
        QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(resolved.start, resolved.end))));
    // The engine text's own edits: the command this serves was granted already.
    mText->QSRozavText::ApplyStyleSheetToParagraphs(element.GetParagraphSpec().GetStyleSheetID(),
                                                    paragraphs, keepLineBreaks);
    mText->QSRozavText::ApplyFontSpec(QSFontDesc(element.GetFontSpec()), paragraphs, true);
}

void QSScript::ApplyElementOfType(int32_t type, const QSRangeSpec& range) {
    if (const QSElement* element = mElementList.GetElementOfType(type))
        ApplyElement(*element, range, false);
}

void QSScript::RegisterElementStyle(const QSElement& element) {
    QSElement registered = element;
    mText->GetStyleSheetForFontSpec(registered.GetFontSpec(), registered.GetParagraphSpec(), false);
    mElementList.AppendElement(registered);
    mElementList.RebuildLookups();
}

void QSScript::RedefineElementStyles(bool redefine) {
    for (QSElement& element : mElementList.GetElements())
        mText->GetStyleSheetForFontSpec(element.GetFontSpec(), element.GetParagraphSpec(),
                                        redefine);
    mElementList.RebuildLookups();
}

QSScript::Speaker QSScript::FindSpeaker(const QSPositionSpec& position, bool removeParenthetical) {
    Speaker speaker;
    int at = mText->ResolvePosition(position);
    while (true) {
        const QSGenericRange<int> paragraph = mText->ResolveRange(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at, at)));
        switch (mText->GetElementTypeInRange(QSRangeSpec(paragraph.start, paragraph.start))) {
        case QSElement::kSceneHeading:
            speaker.mSceneHeadingPassed = true;
            break;
        case QSElement::kAction:
            speaker.mActionPassed = true;
            break;
        case QSElement::kCharacter: {
            const std::string name = mText->GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
            speaker.mName = removeParenthetical ? QSStringUtils::RemoveParenthetical(name) : name;
            speaker.mStart = paragraph.start;
            return speaker;
        }
        default:
            break;
        }
        if (paragraph.start <= 1)
            return speaker;
        at = paragraph.start - 1;
    }
}

std::unique_ptr<QSUndoObject> QSScript::MakeUndo(int32_t kind) {
    if (!mText)
        return std::make_unique<QSUndoObject>();
    return mText->MakeUndo(kind);
}

void QSScript::SetMoreContinued(const QSMoreContinued& settings) {
    if (mMoreContinued.mAutomaticCharacterContinueds &&
        (!settings.mAutomaticCharacterContinueds ||
         settings.GetDialogueContinuedText() != mMoreContinued.GetDialogueContinuedText()))
        ClearContinueds();
    mMoreContinued = settings;
}

void QSScript::ClearContinueds() {
    QSSPParagraphDataMgr& runs = mText->GetParagraphDataMgr();
    for (int index = 0; QSSPParagraphRun* run = runs.GetRunAt(index); ++index) {
        const int start = run->GetRange().start;
        if (run->IsAutoContinued() &&
            mText->GetElementTypeInRange(QSRangeSpec(start, start)) == QSElement::kCharacter)
            run->SetAutoContinued(false);
    }
}
