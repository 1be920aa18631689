/*
 * Reads the fields of list records and turns whole lists into the script text's own objects. The
 * Unpack methods take items from a Q4Walk in stored order; a filled Q4PackObjectArray then goes to
 * one of the Q4Convert functions, which builds the text's new list from it. As casts without a
 * check, so the array must have been unpacked with a prototype of the class that function asks
 * for. Functions that handle positions test them against the text's length, so the text has to be
 * in place before they run.
 */
#include "formats/legacy/Q4ListRecords.h"

#include "formats/legacy/Q4StyleRecords.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/deletions/QSDeletionRun.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/notes/QSNoteMarker.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/pages/QSPageRun.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/revisions/QSRevisionObject.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/speech/QSCharacter.h"
#include "script/text/QSDualDialogueObject.h"
#include "script/text/QSMacroObject.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr size_t kNumberedMacros = 20;
// A run's number, label and bookmark keep their first 32 bytes.
constexpr size_t kRunStringField = 33;

// "0111" … "0119", "0110" for the first ten, "1111" … "1110" for the next ten.
std::string NumberedMacroShortcut(size_t index) {
    // The last of each ten wraps to 0: index 9 gives (9 + 1) % 10 = 0, while index 11 gives
    // "1112".
    const size_t digit = (index % 10 + 1) % 10;
    return (index < 10 ? "011" : "111") + std::to_string(digit);
}

} // namespace

// Nothing but the order of these reads tells the fields apart; a read moved or left out shifts the
// fields after it.
void Q4ParDataObject::Unpack(Q4Walk& walk) {
    mStart = walk.Long();
    mEnd = walk.Long();
    mNumber = walk.PString(kRunStringField);
    mLabel = walk.PString(kRunStringField);
    mBookmark = walk.PString(kRunStringField);
    mValue = walk.Long();
}

void Q4LockedDataObject::Unpack(Q4Walk& walk) {
    mPosition = walk.Long();
    mLevelIndex = walk.Short();
    mLockLevel = walk.Short();
}

void Q4DeletionDataObject::Unpack(Q4Walk& walk) {
    mOffset = walk.Long();
    mRevisionID = walk.Short();
}

void Q4ConvertParagraphRuns(QSSPText& text, const Q4PackObjectArray& runs) {
    const int32_t length = text.GetTextLength();
    std::vector<const Q4ParDataObject*> placed;
    // A run must start before the text's end but may end at it, so an empty text gets no runs.
    for (const Q4ParDataObject* run : runs.As<Q4ParDataObject>())
        if (run->mStart >= 0 && run->mStart < length && run->mEnd >= run->mStart &&
            run->mEnd <= length)
            placed.push_back(run);
    // Stable, so of runs with the same start the one stored first is looked at first and, if kept,
    // shuts out the others.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto* a, const auto* b) { return a->mStart < b->mStart; });
    std::vector<QSSPParagraphRun> converted;
    int32_t previousEnd = -1;
    for (const Q4ParDataObject* run : placed) {
        // Runs never overlap: one that starts inside the one before it is dropped.
        if (run->mStart < previousEnd || (run->mStart == previousEnd && run->mStart == run->mEnd))
            continue;
        converted.emplace_back(QSGenericRange<int>(run->mStart, run->mEnd), run->mNumber,
                               run->mLabel, run->mBookmark, run->mValue, std::string(),
                               QSAttributedString());
        // An empty run takes up one position: 5-5 sets 6, so a following 5-9 is dropped and 6-9 is
        // kept. An empty run right at the end of the one before, such as 10-10 after 0-10, is
        // dropped as well.
        previousEnd = std::max(run->mEnd, run->mStart + 1);
    }
    text.GetTextData().GetParagraphDataMgr().SetRuns(std::move(converted));
}

void Q4ConvertLockedPages(QSSPText& text, const Q4PackObjectArray& pages) {
    const std::vector<const Q4LockedDataObject*> read = pages.As<Q4LockedDataObject>();
    if (read.empty())
        return;
    // When all pages hold level index 0, their places in the record number them instead: three
    // such pages get 0, 1 and 2. Places are counted before the position test, so with the second
    // page dropped the others keep 0 and 2.
    const bool unnumbered = std::all_of(read.begin(), read.end(),
                                        [](const auto* page) { return page->mLevelIndex == 0; });
    const int32_t length = text.GetTextLength();
    std::vector<QSPageRun> runs;
    for (size_t i = 0; i < read.size(); ++i) {
        const Q4LockedDataObject& page = *read[i];
        if (page.mPosition < 0 || page.mPosition > length)
            continue;
        runs.emplace_back(page.mPosition, unnumbered ? int32_t(i) : page.mLevelIndex,
                          page.mLockLevel, std::string());
    }
    text.PageNumbers().GetLockedPageMgr().SetPageRuns(std::move(runs));
}

void Q4ConvertDeletions(QSSPText& text, const Q4PackObjectArray& deletions) {
    const int32_t length = text.GetTextLength();
    std::vector<QSDeletionRun> runs;
    for (const Q4DeletionDataObject* deletion : deletions.As<Q4DeletionDataObject>())
        if (deletion->mOffset >= 0 && deletion->mOffset <= length)
            runs.emplace_back(deletion->mOffset, deletion->mRevisionID);
    text.GetTextData().GetDeletionMgr()->SetRuns(runs);
}

void Q4MacroName::Unpack(Q4Walk& walk) {
    SetName(walk.PString());
    mText = walk.PString();
    mElement = walk.PString();
    mTransition = walk.PString();
    mActivateIn = walk.PString();
    mShortcut = walk.PString();
    mAlias = walk.PString();
    // Read and dropped; if it were left unread, this string would stand where Long looks for a
    // number, and mAliasFlags would be 0.
    walk.PString();
    mAliasFlags = walk.Long();
}

void Q4NoteMarker::Unpack(Q4Walk& walk) {
    SetName(walk.PString());
    mMarker = walk.Short();
    mID = walk.Long();
    walk.Short();
}

void Q4RevisionObject::Unpack(Q4Walk& walk) {
    SetName(walk.PString());
    mColor = walk.Color();
    // Color has taken four numbers; this fifth is dropped so that mID does not receive it and
    // mStyle the ID.
    walk.Short();
    mID = walk.Short();
    mStyle = walk.Long();
}

void Q4ConvertCharacters(QSSPText& text, const Q4PackObjectArray& names) {
    std::vector<QSCharacter> characters;
    // Names go over in stored order, empty and repeated ones included.
    for (const auto& name : names.GetObjects())
        characters.emplace_back(name->GetName());
    text.GetTextData().GetRavuzArazLists().mCharacters = std::move(characters);
}

void Q4ConvertTransitions(QSSPText& text, const Q4PackObjectArray& names) {
    std::vector<QSRavuzArazListItem> transitions;
    for (const auto& name : names.GetObjects())
        transitions.emplace_back(name->GetName());
    text.GetTextData().GetRavuzArazLists().mTransitions = std::move(transitions);
}

void Q4ConvertMacros(QSSPText& text, const Q4PackObjectArray& macros) {
    const std::vector<const Q4MacroName*> read = macros.As<Q4MacroName>();
    std::vector<QSMacroObject> converted;
    for (size_t i = 0; i < read.size(); ++i) {
        const Q4MacroName& source = *read[i];
        QSMacroObject macro;
        macro.SetName(source.GetName());
        macro.SetText(source.mText);
        macro.SetElement(Q4CurrentElementName(source.mElement));
        macro.SetTransition(Q4CurrentElementName(source.mTransition));
        macro.SetActivateIn(source.mActivateIn);
        // With 20 macros the place in the list decides and mShortcut is ignored; with 19 or 21 the
        // stored shortcut stands.
        macro.SetShortcut(read.size() == kNumberedMacros ? NumberedMacroShortcut(i)
                                                         : source.mShortcut);
        macro.SetAlias(source.mAlias);
        macro.SetFlags(uint32_t(source.mAliasFlags));
        converted.push_back(std::move(macro));
    }
    text.GetTextData().GetMacros() = std::move(converted);
}

void Q4ConvertNoteTypes(QSSPText& text, const Q4PackObjectArray& types) {
    std::vector<QSNoteMarker> definitions;
    for (const Q4NoteMarker* type : types.As<Q4NoteMarker>()) {
        QSNoteMarker marker;
        marker.SetName(type->GetName());
        // The low byte is read as signed: 0x41 gives 65, 0xE9 gives -23.
        marker.SetMarkerChar(static_cast<signed char>(type->mMarker & 0xFF));
        marker.SetNumber(type->mID);
        definitions.push_back(std::move(marker));
    }
    text.ScriptNotes().GetScriptNoteMgr()->GetNoteDefinitions() = std::move(definitions);
}

void Q4ConvertRevisions(QSSPText& text, const Q4PackObjectArray& revisions) {
    QSRevisionMgr::Revisions sets;
    for (const Q4RevisionObject* source : revisions.As<Q4RevisionObject>()) {
        QSRevisionObject revision;
        revision.SetName(source->GetName());
        revision.SetTextColor(source->mColor);
        revision.SetStyle(source->mStyle);
        revision.SetID(source->mID);
        sets.push_back(std::move(revision));
    }
    *text.GetTextData().GetRevisionMgr().GetRevisions() = std::move(sets);
}

void Q4ConvertDualDialogues(QSSPText& text, const Q4PackObjectArray& positions) {
    // This list is changed in place, so it is cleared first; an empty record then leaves no dual
    // dialogues.
    std::vector<QSDualDialogueObject>& expanded = text.GetTextData().GetExpandedDualDialogues();
    expanded.clear();
    const int32_t length = text.GetTextLength();
    // Unlike a deletion, whose offset may equal the length, a dual dialogue has to start before
    // the end of the text.
    for (const Q4DualDialogObject* position : positions.As<Q4DualDialogObject>())
        if (position->mOffset >= 0 && position->mOffset < length)
            expanded.emplace_back(position->mOffset);
}
