/*
 * Carries script notes along with a copied piece of text. Copying stores each anchor relative to
 * the start of the copied range; pasting adds the offset where the piece lands and hands the notes
 * to the target's note manager. Flagging works on runs already in the text, found by note
 * identifier.
 */
#include "script/notes/QSScriptNoteScrap.h"

#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <cstdint>

namespace QSScriptNoteScrap {

void CopyNotes(QSSPText& source, const QSGenericRange<int>& copied, QSSPScrapText& scrap) {
    const QSScriptNoteRunsMgr* runs = source.GetScriptNoteRunsMgr();
    const auto& notes = source.GetScriptNoteMgr();
    if (!runs || !notes || runs->IsEmpty())
        return;
    const int paragraphStart = source.GetParagraphRange(copied.start).start;
    for (const auto& run : runs->GetRunsInRange(copied)) {
        const auto note = notes->GetNote(run->GetNoteId());
        if (!note || run->IsInDualDialogue())
            continue;
        // With the paragraph starting at 100, a copy from 110 and an anchor of 115 to 120, the
        // item stores 10, 5 and 5. The length is the whole anchor's, even past the end of the
        // copy.
        const QSGenericRange<int> anchor = run->GetRange();
        scrap.AddNoteItem(QSSPScrapNoteScrapItem(
            *note, copied.start - paragraphStart, anchor.start - copied.start,
            anchor.end - anchor.start, QSScriptNote::FormatStoredTime(note->GetCreated()),
            QSScriptNote::FormatStoredTime(note->GetModified()), note->GetWriter()));
    }
}

void PasteNotes(QSSPText& target, const QSSPScrapText& scrap, int offset, bool keepIds) {
    const auto& notes = target.GetScriptNoteMgr();
    if (!notes)
        return;
    const std::int64_t length = target.GetTextLength();
    for (const QSSPScrapNoteScrapItem& item : scrap.GetNoteItems()) {
        if (item.GetAnchorLength() < 0)
            continue;
        // Clamped to the text as it stands, so the pasted text must already be in: offset 50,
        // anchor offset 5 and length 5 in a text of 57 give 55 to 57.
        const std::int64_t start =
            std::clamp<std::int64_t>(offset + std::int64_t{std::max(0, item.GetAnchorOffset())}, 0,
                                     length);
        const std::int64_t end =
            std::clamp<std::int64_t>(start + item.GetAnchorLength(), start, length);
        // The item keeps the note's times and writer beside the note's stream form.
        QSScriptNote note(item.GetNote());
        note.SetCreated(QSScriptNote::ParseStoredTime(item.GetCreatedText()));
        note.SetModified(QSScriptNote::ParseStoredTime(item.GetModifiedText()));
        note.SetWriter(item.GetWriter());
        notes->PasteNote(note, {static_cast<int>(start), static_cast<int>(end)}, !keepIds);
    }
}

// Collapses each run found to an empty range at the given position and flags it, after which
// CopyNotes passes it over.
void FlagDualDialogueNotes(QSSPText& text, const QSSPScrapText& column, int at) {
    QSScriptNoteRunsMgr* runs = text.GetScriptNoteRunsMgr();
    if (!runs)
        return;
    for (const QSSPScrapNoteScrapItem& item : column.GetNoteItems())
        if (const auto run = runs->GetRun(item.GetNote().GetId())) {
            run->SetRange({at, at});
            run->SetInDualDialogue(true);
        }
}

} // namespace QSScriptNoteScrap
