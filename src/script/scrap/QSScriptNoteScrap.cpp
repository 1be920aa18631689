#include "script/scrap/QSScriptNoteScrap.h"

#include "core/base/QSException.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSDualDialogueCache.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// The note an item brings, with the times and writer the item keeps beside the note's stream form.
QSScriptNote NoteOfItem(const QSSPScrapNoteScrapItem& item) {
    QSScriptNote note(item.GetNote());
    note.SetCreated(QSScriptNote::ParseStoredTime(item.GetCreatedText()));
    note.SetModified(QSScriptNote::ParseStoredTime(item.GetModifiedText()));
    note.SetWriter(item.GetWriter());
    return note;
}

// The notes of the dual dialogue at the offset join the text under fresh identifiers, which the
// object's columns then hold. The object is the text's kept one: the columns read here are the
// ones its layout reads next.
void AdoptColumnNotes(QSSPText& text, int at) {
    std::shared_ptr<QSEmbeddedDualDialogue> dualDialogue;
    try {
        dualDialogue =
            text.DualDialogues().GetCache().Get(text, text.Embedded().GetEmbedRecordAt(at));
    } catch (const QSException&) {
        return;
    }
    const auto& notes = text.ScriptNotes().GetScriptNoteMgr();
    QSScriptNoteRunsMgr& runs = *text.ScriptNotes().GetScriptNoteRunsMgr();
    bool renumbered = false;
    for (int column = 0; column < 2; ++column)
        for (QSSPScrapNoteScrapItem& item : dualDialogue->GetColumn(column).GetNoteItems()) {
            const std::int32_t id = notes->PasteNote(NoteOfItem(item), {at, at}, true);
            if (const auto run = runs.GetRun(id))
                run->SetInDualDialogue(true);
            item.GetNote().SetId(id);
            renumbered = true;
        }
    if (renumbered)
        dualDialogue->WriteToEmbed();
}

} // namespace

namespace QSScriptNoteScrap {

void CopyNotes(QSSPText& source, const QSGenericRange<int>& copied, QSSPScrapText& scrap) {
    const QSScriptNoteRunsMgr* runs = source.ScriptNotes().GetScriptNoteRunsMgr();
    const auto& notes = source.ScriptNotes().GetScriptNoteMgr();
    if (!runs || !notes || runs->IsEmpty())
        return;
    const int paragraphStart = source.GetParagraphRange(copied.start).start;
    for (const auto& run : runs->GetRunsInRange(copied)) {
        const auto note = notes->GetNote(run->GetNoteId());
        if (!note || run->IsInDualDialogue())
            continue;
        const QSGenericRange<int> anchor = run->GetRange();
        scrap.AddNoteItem(QSSPScrapNoteScrapItem(
            *note, copied.start - paragraphStart, anchor.start - copied.start,
            anchor.end - anchor.start, QSScriptNote::FormatStoredTime(note->GetCreated()),
            QSScriptNote::FormatStoredTime(note->GetModified()), note->GetWriter()));
    }
}

void PasteNotes(QSSPText& target, const QSSPScrapText& scrap, int offset, bool keepIds) {
    const auto& notes = target.ScriptNotes().GetScriptNoteMgr();
    if (!notes)
        return;
    const QSScriptNoteRunsMgr* runs = target.ScriptNotes().GetScriptNoteRunsMgr();
    const std::int64_t length = target.GetTextLength();
    for (const QSSPScrapNoteScrapItem& item : scrap.GetNoteItems()) {
        if (item.GetAnchorLength() < 0)
            continue;
        const std::int64_t start =
            std::clamp<std::int64_t>(offset + std::int64_t{std::max(0, item.GetAnchorOffset())}, 0,
                                     length);
        const std::int64_t end =
            std::clamp<std::int64_t>(start + item.GetAnchorLength(), start, length);
        const QSGenericRange<int> anchor(static_cast<int>(start), static_cast<int>(end));
        const std::int32_t id = item.GetNote().GetId();
        const bool runHeld = runs && runs->GetRun(id);
        if (keepIds && !runHeld)
            if (const auto held = notes->GetNote(id)) {
                notes->PasteNote(*held, anchor, false);
                continue;
            }
        notes->PasteNote(NoteOfItem(item), anchor, !keepIds || runHeld);
    }
}

void FlagDualDialogueNotes(QSSPText& text, const QSSPScrapText& column, int at) {
    QSScriptNoteRunsMgr* runs = text.ScriptNotes().GetScriptNoteRunsMgr();
    if (!runs)
        return;
    for (const QSSPScrapNoteScrapItem& item : column.GetNoteItems())
        if (const auto run = runs->GetRun(item.GetNote().GetId())) {
            run->SetRange({at, at});
            run->SetInDualDialogue(true);
        }
}

void AdoptDualDialogueNotes(QSSPText& text, const QSGenericRange<int>& pasted) {
    if (!text.ScriptNotes().GetScriptNoteMgr() || !text.ScriptNotes().GetScriptNoteRunsMgr())
        return;
    text.Embedded().VisitEmbeddedRefs(QSDirection::kForward, pasted,
                                      [&](const QSRozavEmbeddedRef& object, int at) {
                                          if (object.GetKind() == QSEmbeddedRef::kDualDialogue)
                                              AdoptColumnNotes(text, at);
                                      });
}

} // namespace QSScriptNoteScrap
