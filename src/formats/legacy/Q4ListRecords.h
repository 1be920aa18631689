// The records of older binary script files that carry lists: the names of the RavuzAraz
// lists, macros, script-note types, revision sets and the positions of dual dialogues. Each
// list replaces the script text's own as soon as it is read.
#pragma once

#include "core/prefs/QSColor.h"
#include "formats/legacy/Q4PackObject.h"

#include <cstdint>
#include <string>

class QSSPText;

// One name of the character, transition or dropped list.
class Q4NameObject : public Q4PackObjectOf<Q4NameObject> {
public:
    void Unpack(Q4Walk& walk) override { SetName(walk.PString()); }
};

class Q4MacroName : public Q4PackObjectOf<Q4MacroName> {
public:
    void Unpack(Q4Walk& walk) override;

    std::string mText;
    std::string mElement;
    std::string mTransition;
    std::string mActivateIn;
    std::string mShortcut;
    std::string mAlias;
    int32_t mAliasFlags = 0;
};

class Q4NoteMarker : public Q4PackObjectOf<Q4NoteMarker> {
public:
    void Unpack(Q4Walk& walk) override;

    int16_t mMarker = 0;
    int32_t mID = 0;
};

class Q4RevisionObject : public Q4PackObjectOf<Q4RevisionObject> {
public:
    void Unpack(Q4Walk& walk) override;

    QSColor mColor;
    int16_t mID = 0;
    int32_t mStyle = 0;
};

class Q4DualDialogObject : public Q4PackObjectOf<Q4DualDialogObject> {
public:
    void Unpack(Q4Walk& walk) override { mOffset = walk.Long(); }

    int32_t mOffset = 0;
};

// One paragraph's run: its range, number, label, bookmark and the run's integer field.
class Q4ParDataObject : public Q4PackObjectOf<Q4ParDataObject> {
public:
    void Unpack(Q4Walk& walk) override;

    int32_t mStart = 0;
    int32_t mEnd = 0;
    std::string mNumber;
    std::string mLabel;
    std::string mBookmark;
    int32_t mValue = 0;
};

class Q4LockedDataObject : public Q4PackObjectOf<Q4LockedDataObject> {
public:
    void Unpack(Q4Walk& walk) override;

    int32_t mPosition = 0;
    int16_t mLevelIndex = 0;
    int16_t mLockLevel = 0;
};

class Q4DeletionDataObject : public Q4PackObjectOf<Q4DeletionDataObject> {
public:
    void Unpack(Q4Walk& walk) override;

    int32_t mOffset = 0;
    int16_t mRevisionID = 0;
};

// Runs, locked pages and deletions whose offsets lie outside the text are dropped.
void Q4ConvertParagraphRuns(QSSPText& text, const Q4PackObjectArray& runs);
// An empty list leaves the locked pages as they were.
void Q4ConvertLockedPages(QSSPText& text, const Q4PackObjectArray& pages);
void Q4ConvertDeletions(QSSPText& text, const Q4PackObjectArray& deletions);
void Q4ConvertCharacters(QSSPText& text, const Q4PackObjectArray& names);
void Q4ConvertTransitions(QSSPText& text, const Q4PackObjectArray& names);
// A list of exactly 20 macros gets the shortcuts of the 20 numbered macro keys.
void Q4ConvertMacros(QSSPText& text, const Q4PackObjectArray& macros);
void Q4ConvertNoteTypes(QSSPText& text, const Q4PackObjectArray& types);
void Q4ConvertRevisions(QSSPText& text, const Q4PackObjectArray& revisions);
// Keeps the positions inside the text; the reader collapses them once the text is in.
void Q4ConvertDualDialogues(QSSPText& text, const Q4PackObjectArray& positions);
