/*
 * Pastes the first usable form of what the general clipboard holds. Execute checks that a paste is
 * possible, PasteInStep opens the undo step and catches failures, and PasteClipboard tries the
 * kinds in a fixed order and stops at the first that gives data. The script command runs the same
 * path with its own action, element mapping and a saved selection. Since HasData and GetData are
 * separate calls, each fetched item is tested again before use.
 */
#include "editing/commands/QSPasteCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/ui/QSClipboard.h"
#include "core/ui/QSUserLiason.h"
#include "editing/commands/QSClipboardConversions.h"
#include "editing/commands/QSListItemsPaster.h"
#include "enginetext/text/QSRozavText.h"
#include "script/tags/QSTagChangeCodes.h"
#include "script/tags/QSTagsDataStream.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace {

bool ClipboardHas(const QSFourCharCode& type) {
    return QSClipboard::HasData(type, kQSGeneralClipboard);
}

// Board items are pasted only into a text the boards' paster takes them into.
bool ClipboardHasListItemsFor(QSRozavText& text) {
    // True implies that a paster is installed, which PasteClipboard relies on when it takes the
    // paster without a null test.
    const QSListItemsPaster* paster = QSAbstractSingleton<QSListItemsPaster>::Instance();
    return paster != nullptr && ClipboardHas(kQSItemBoxClipboardType) && paster->CanPasteInto(text);
}

} // namespace

bool QSPasteCommand::TakesRichText(const QSRozavText& text) const {
    const std::vector<std::string>& types = text.GetScrapper().GetAcceptedDropTypes();
    return std::find(types.begin(), types.end(), kQSRichTextClipboardType.ToString()) !=
           types.end();
}

bool QSPasteCommand::IsEnabled() {
    const std::shared_ptr<QSRozavText> text = GetText();
    // A scrap or plain text is enough for any writable text, but a clipboard with RTF alone
    // enables the command only where the text takes RTF.
    return text && !text->IsReadOnly() &&
           (ClipboardHas(kQSRozavScrapClipboardType) ||
            (ClipboardHas(kQSRichTextClipboardType) && TakesRichText(*text)) ||
            ClipboardHas(kQSPlainTextClipboardType) || ClipboardHasListItemsFor(*text));
}

bool QSPasteCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text)
        return false;
    if (IsEnabled())
        PasteInStep(*text, kPasteAction, false);
    return true;
}

bool QSPasteCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}

void QSPasteCommand::PasteInStep(QSRozavText& text, int32_t action, bool useElementMapping) {
    try {
        // The scope is inside the try block, so after a failed paste it is closed before the beep
        // sounds.
        QSUndoRecordingScope step(text, action);
        PasteClipboard(text, useElementMapping);
    } catch (const std::exception&) {
        // Nothing may throw out of a menu action; the user hears that the paste failed.
        QSBeep();
    }
}

void QSPasteCommand::PasteClipboard(QSRozavText& text, bool useElementMapping) {
    // Taken once, before anything changes, and used by whichever branch does the paste.
    const QSRangeSpec selection(text.GetSelection());
    // When the item box cannot be fetched, the paste goes on to the scrap instead of ending here.
    if (ClipboardHasListItemsFor(text)) {
        if (const std::unique_ptr<QSMemObject> box =
                QSClipboard::GetData(kQSItemBoxClipboardType, kQSGeneralClipboard)) {
            QSAbstractSingleton<QSListItemsPaster>::The().PasteListItems(text, *box, selection);
            return;
        }
    }
    if (const std::unique_ptr<QSMemObject> scrap =
            QSClipboard::GetData(kQSRozavScrapClipboardType, kQSGeneralClipboard)) {
        // The text must go in first: the range it now fills is what the tags are placed by.
        const QSGenericRange<int> pasted = text.PasteFromMemory(*scrap, selection);
        // The copied tags come with the text, in the paste's own step.
        if (const std::unique_ptr<QSMemObject> tags = QSClipboard::GetData(
                QSFourCharCode(std::string(QSTagsDataStream::kClipboardType)),
                kQSGeneralClipboard))
            QSTagsDataStream::PasteTags(*tags, &text, pasted, QSTagChangeCodes::kPasteTags);
        return;
    }
    if (ClipboardHas(kQSRichTextClipboardType) && TakesRichText(text)) {
        QSClipboardConversions* conversions =
            QSAbstractSingleton<QSClipboardConversions>::Instance();
        // The conversion leaves its result on the clipboard as a scrap, so asking again for the
        // scrap type can now succeed where it did not above. If no scrap comes of it, the plain
        // text is used.
        if (conversions && conversions->AddClipboardScrap(useElementMapping)) {
            if (const std::unique_ptr<QSMemObject> made =
                    QSClipboard::GetData(kQSRozavScrapClipboardType, kQSGeneralClipboard)) {
                text.PasteFromMemory(*made, selection);
                return;
            }
        }
    }
    // The string is made from pointer and length, so the data needs no terminator and may hold
    // zero bytes.
    if (const std::unique_ptr<QSMemObject> plain =
            QSClipboard::GetData(kQSPlainTextClipboardType, kQSGeneralClipboard))
        text.ReplaceRangeWithText(std::string(plain->GetData(), plain->GetLength()), selection);
}

bool QSScriptPasteCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = GetText();
    if (!text)
        return false;
    if (!IsEnabled())
        return true;
    // The script text answers where the paste went in from the selection as it was before it.
    auto* script = dynamic_cast<QSSPText*>(text.get());
    // Saved before the paste, which moves the selection, and cleared after it. PasteInStep catches
    // standard exceptions, so a paste that fails with one still gets to the clearing.
    if (script)
        script->Scrap().SavePasteSelection();
    PasteInStep(*text, kScriptPasteAction, true);
    if (script)
        script->Scrap().ClearPasteSelection();
    return true;
}
