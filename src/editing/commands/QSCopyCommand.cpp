/*
 * Puts a range of an engine text on the general clipboard in several forms: the scrap, embedded
 * objects, plain text and, for a script text, its tags. Cut is the same copy followed by a
 * deletion, with both inside one undo step. CopyRange takes its range as an argument and does not
 * read the selection itself, so the two commands pass in the one they captured.
 */
#include "editing/commands/QSCopyCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/ui/QSClipboard.h"
#include "editing/commands/QSCopyPasteUtils.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagsDataStream.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

namespace {

// The scrap's text is cleared of its adornment style, as every copy is.
constexpr bool kRestyle = true;

} // namespace

bool QSCopyCommand::IsEnabled() {
    const std::shared_ptr<QSRozavText> text = GetText();
    return text && !text->GetSelection().IsEmpty();
}

bool QSCopyCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text || !IsEnabled())
        return false;
    CopyRange(*text, text->GetSelection(), mSourceKind);
    return true;
}

bool QSCopyCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}

void QSCopyCommand::CopyRange(QSRozavText& text, const QSGenericRange<int>& range,
                              int32_t sourceKind) {
    const std::unique_ptr<QSRozavScrapText> scrap =
        text.GetScrapper().MakeScrap(QSRangeSpec(range), kRestyle);
    scrap->SetSourceKind(sourceKind);
    // The items of an earlier copy would otherwise stay beside the new scrap, and a paste
    // would take their embedded objects for this copy's.
    QSClipboard::Clear(kQSGeneralClipboard);
    QSClipboard::SetObject(kQSRozavScrapClipboardType, *scrap, kQSGeneralClipboard);
    scrap->SetSourceRange(&text, range, false);
    QSCopyPasteUtils::CopyEmbedded(range, text);
    // The plain text is taken from the scrap, not from the source text, with the case formatting
    // applied to its letters, for readers that do not know the scrap type.
    QSClipboard::PutText(
        scrap->GetText()->GetText(qs::textinterface::range::DOCUMENT, QSTextInterface::kApplyCase),
        kQSGeneralClipboard);
    // The tags of a script text's tagged runs travel beside the scrap.
    if (auto* script = dynamic_cast<QSSPText*>(&text); script && script->GetScript()) {
        QSTagsDataStream tags(script->GetScript()->GetTagManager());
        tags.AddRange(text, range);
        // A range without tags adds no tag item to the clipboard.
        if (!tags.IsEmpty())
            QSClipboard::SetObject(QSFourCharCode(std::string(QSTagsDataStream::kClipboardType)),
                                   tags, kQSGeneralClipboard);
    }
}

bool QSCutCommand::IsEnabled() {
    const std::shared_ptr<QSRozavText> text = GetText();
    // The inherited check comes first because it is false for a text that is gone; the short
    // circuit then keeps the null pointer from being dereferenced.
    return QSCopyCommand::IsEnabled() && !text->IsReadOnly();
}

bool QSCutCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text || !IsEnabled())
        return false;
    // Held as a value, so the copy, the cut preparation and the deletion all work on the same
    // range.
    const QSGenericRange<int> selection = text->GetSelection();
    const int32_t action = dynamic_cast<QSSPText*>(text.get()) ? kScriptCutAction : kCutAction;
    QSUndoRecordingScope step(*text, action);
    // The copy must come before the deletion, while the range still covers the text to be taken.
    CopyRange(*text, selection, mSourceKind);
    // Script texts alone have this preparation, and it also needs the range as it stands before
    // the deletion.
    if (auto* script = dynamic_cast<QSSPText*>(text.get()))
        script->Scrap().PrepareCut(QSRangeSpec(selection));
    text->DeleteText(QSRangeSpec(selection), -1);
    return true;
}
