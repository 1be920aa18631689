// The notes that travel with copied script text: a copy makes one clipboard item per note run
// in the copied range, and a paste gives each item a new note at its place.
#pragma once

#include "core/geometry/QSGenericRange.h"

class QSSPScrapText;
class QSSPText;

namespace QSScriptNoteScrap {
// Runs of notes inside dual dialogues travel with the dual dialogue's columns instead.
void CopyNotes(QSSPText& source, const QSGenericRange<int>& copied, QSSPScrapText& scrap);
// The items' anchors, counted from the scrap's start, are placed from the offset and kept
// inside the text; each pasted note takes a fresh identifier unless keepIds is set. With keepIds
// a note the text still holds without a run (one of an expanded dual dialogue) comes back as the
// text has it, edits made meanwhile included; an identifier another run holds is not taken
// twice.
void PasteNotes(QSSPText& target, const QSSPScrapText& scrap, int offset, bool keepIds = false);
// The notes that a new dual dialogue's column took with its text stand for the object: their
// runs move to its offset, flagged as in a dual dialogue.
void FlagDualDialogueNotes(QSSPText& text, const QSSPScrapText& column, int at);
// The dual dialogues in the pasted range bring their columns' notes under the identifiers of
// the text they were copied from: each note joins the text under a fresh identifier, its run
// flagged at the object's offset, and the object is stored again with the new identifiers.
void AdoptDualDialogueNotes(QSSPText& text, const QSGenericRange<int>& pasted);
} // namespace QSScriptNoteScrap
