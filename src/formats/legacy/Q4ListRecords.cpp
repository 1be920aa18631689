#include "formats/legacy/Q4ListRecords.h"

#include "formats/legacy/Q4StyleRecords.h"
#include "script/notes/QSNoteMarker.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/revisions/QSRevisionObject.h"
#include "script/text/QSCharacter.h"
#include "script/text/QSDualDialogueObject.h"
#include "script/text/QSRavuzArazLists.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSMacroObject.h"

#include <string>
#include <vector>

namespace {

constexpr size_t kNumberedMacros = 20;

// "0111" … "0119", "0110" for the first ten, "1111" … "1110" for the next ten.
std::string NumberedMacroShortcut(size_t index) {
    const size_t digit = (index % 10 + 1) % 10;
    return (index < 10 ? "011" : "111") + std::to_string(digit);
}

} // namespace

void Q4MacroName::Unpack(Q4Walk& walk) {
    SetName(walk.PString());
    mText = walk.PString();
    mElement = walk.PString();
    mTransition = walk.PString();
    mActivateIn = walk.PString();
    mShortcut = walk.PString();
    mAlias = walk.PString();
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
    walk.Short();
    mID = walk.Short();
    mStyle = walk.Long();
}

void Q4ConvertCharacters(QSSPText& text, const Q4PackObjectArray& names) {
    std::vector<QSCharacter> characters;
    for (const auto& name : names.GetObjects())
        characters.emplace_back(name->GetName());
    text.GetRavuzArazLists().mCharacters = std::move(characters);
}

void Q4ConvertTransitions(QSSPText& text, const Q4PackObjectArray& names) {
    std::vector<QSRavuzArazListItem> transitions;
    for (const auto& name : names.GetObjects())
        transitions.emplace_back(name->GetName());
    text.GetRavuzArazLists().mTransitions = std::move(transitions);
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
        macro.SetShortcut(read.size() == kNumberedMacros ? NumberedMacroShortcut(i)
                                                         : source.mShortcut);
        macro.SetAlias(source.mAlias);
        macro.SetFlags(uint32_t(source.mAliasFlags));
        converted.push_back(std::move(macro));
    }
    text.GetMacros() = std::move(converted);
}

void Q4ConvertNoteTypes(QSSPText& text, const Q4PackObjectArray& types) {
    std::vector<QSNoteMarker> definitions;
    for (const Q4NoteMarker* type : types.As<Q4NoteMarker>()) {
        QSNoteMarker marker;
        marker.SetName(type->GetName());
        marker.SetMarkerChar(static_cast<signed char>(type->mMarker & 0xFF));
        marker.SetNumber(type->mID);
        definitions.push_back(std::move(marker));
    }
    text.GetScriptNoteMgr()->GetNoteDefinitions() = std::move(definitions);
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
    *text.GetRevisionMgr().GetRevisions() = std::move(sets);
}

void Q4ConvertDualDialogues(QSSPText& text, const Q4PackObjectArray& positions) {
    std::vector<QSDualDialogueObject>& expanded = text.GetTextData().GetExpandedDualDialogues();
    expanded.clear();
    const int32_t length = text.GetTextLength();
    for (const Q4DualDialogObject* position : positions.As<Q4DualDialogObject>())
        if (position->mOffset >= 0 && position->mOffset < length)
            expanded.emplace_back(position->mOffset);
}
