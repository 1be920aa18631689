/*
 * Streams the data of a script text as a row of numbered slots, with WriteSlot and ReadSlot each
 * switching on the slot number. The two must agree for each slot on what is streamed and in which
 * order, and a slot without a case ends in RefuseSlot, which throws. Vectors travel inside stream
 * wrappers: writing wraps a copy, and reading fills a local vector that is then moved into the
 * member. The element list, deletion manager and note manager are reached by pointer and may be
 * null, in which case an empty local object is streamed.
 */
#include "script/text/QSSPTextData.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectList.h"
#include "core/streams/QSStreamObjectVector.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/elements/QSElementList.h"
#include "script/notes/QSScriptNoteMgr.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Indexed by slot number less one, so the order must follow the slots. If kSlotCount grows without
// a new name here, the code still compiles but the last entry is a null pointer, which the string
// built in RefuseSlot cannot take.
constexpr const char* kSlotNames[QSSPTextData::kSlotCount] = {
    "paragraph data",
    "element list",
    "member set",
    "character names",
    "name list A",
    "name list E",
    "name list B",
    "name list C",
    "name list D",
    "macros",
    "header manager",
    "reserved flag",
    "script flags",
    "revisions",
    "locked pages",
    "script notes",
    "MORE and CONT'D settings",
    "tracked deletions",
    "dual-dialogue records",
    "actors",
    "voice preferences",
    "outline and scene settings",
    "scene numbers",
    "cast-list settings",
    "separator settings",
    "named colours",
    "alternates",
};

// The element list of a script text that has none is read into and written from an empty one.
class ElementListObject : public QSStreamObjectList<QSElement> {
public:
    explicit ElementListObject(QSElementList::Elements* elements)
        : QSStreamObjectList<QSElement>(elements) {
        // The type packs four ASCII letters, the first in the highest byte: 0x65 is "e" and 0x4D
        // is "M".
        SetStreamType(0x654C454D); // "eLEM"
    }
};

// The stream type a name list of the completion lists is written with, by slot; 0 for none.
int32_t NameListStreamType(int slot) {
    // Only writing asks for this. Slot 8 has no case, so the default gives it 0.
    switch (slot) {
    case 5:
        return 0x73544345; // "sTCE"
    case 6:
        return 0x73545452; // "sTTR"
    case 7:
        return 0x73545349; // "sTSI"
    case 9:
        return 0x73545354; // "sTST"
    default:
        return 0;
    }
}

constexpr int32_t kCharacterListStreamType = 0x73544348; // "sTCH"
constexpr int32_t kMacrosStreamType = 0x6D43524F;        // "mCRO"
constexpr int32_t kActorsStreamType = 0x61435452;        // "aCTR"

// The name list of the completion lists a slot streams: extensions, transitions, scene intros,
// locations, times of day in slots 5 to 9.
template <class Lists> auto* NameListOfSlot(Lists& lists, int slot) {
    // As a template it answers a pointer to const for WriteSlot and a mutable one for ReadSlot.
    // The lists must share one type, or the return type could not be deduced. Any slot outside 5
    // to 8 gets the times of day, so callers must pass 5 to 9 only.
    switch (slot) {
    case 5:
        return &lists.mExtensions;
    case 6:
        return &lists.mTransitions;
    case 7:
        return &lists.mSceneIntros;
    case 8:
        return &lists.mLocations;
    default:
        return &lists.mTimesOfDay;
    }
}

} // namespace

QSSPTextData::QSSPTextData() {
    // Set once here because slot 14 streams the manager itself, while the typed vectors get their
    // type in WriteSlot.
    mRevisionMgr.SetStreamType(0x72564953); // "rVIS"
}

const char* QSSPTextData::GetSlotName(int slot) {
    // Slots count from 1, so slot 1 reads index 0, and a number out of range answers an empty name
    // instead of reading past the array.
    if (slot < 1 || slot > kSlotCount)
        return "";
    return kSlotNames[slot - 1];
}

void QSSPTextData::RefuseSlot(int slot) {
    // Always throws, so the switches need nothing after the call. For slot 11 the message names
    // "slot 11, the header manager".
    throw QSUnimplementedException(("The script text data cannot stream its slot " +
                                    std::to_string(slot) + ", the " + GetSlotName(slot) +
                                    ": it is not built yet")
                                       .c_str());
}

void QSSPTextData::Write(QSOStream& stream) const {
    // Into memory first, so that a refused slot leaves the stream as it was.
    QSMemObject memory(0, 4096);
    QSOStream scratch(&memory);
    WriteSlots(scratch);
    stream.WriteBytes(memory.GetData(), memory.GetLength());
}

void QSSPTextData::WriteSlots(QSOStream& stream) const {
    // The loop writes no slot number or length, so position alone tells the slots apart. A reader
    // that takes too much or too little from one slot misreads those after it.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        WriteSlot(stream, slot);
}

void QSSPTextData::WriteSlot(QSOStream& stream, int slot) const {
    switch (slot) {
    case 1:
        stream.WriteObject(mParagraphDataMgr);
        return;
    case 2: {
        // Declared outside the conditional because the wrapper keeps only a pointer to it, which
        // must hold until WriteObject is done.
        QSElementList::Elements noElements;
        QSElementList::Elements* elements =
            mElementList ? &mElementList->GetElements() : &noElements;
        stream.WriteObject(ElementListObject(elements));
        return;
    }
    case 3:
        stream.WriteObject(mMembers);
        return;
    case 4: {
        // Copied because the member is const in this method, while the wrapper is given a pointer
        // to a mutable vector.
        std::vector<QSCharacter> characters = mRavuzArazLists.mCharacters;
        QSStreamObjectVector<QSCharacter> stored(&characters);
        stored.SetStreamType(kCharacterListStreamType);
        stream.WriteObject(stored);
        return;
    }
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: {
        std::vector<QSRavuzArazListItem> names = *NameListOfSlot(mRavuzArazLists, slot);
        QSStreamObjectVector<QSRavuzArazListItem> stored(&names);
        stored.SetStreamType(NameListStreamType(slot));
        stream.WriteObject(stored);
        return;
    }
    case 10: {
        std::vector<QSMacroObject> macros = mMacros;
        QSStreamObjectVector<QSMacroObject> stored(&macros);
        stored.SetStreamType(kMacrosStreamType);
        stream.WriteObject(stored);
        return;
    }
    case 25:
        // Two bare strings with nothing to tell them apart: swapping them here or in ReadSlot
        // would exchange the separators unnoticed.
        stream.WriteString(mRavuzArazLists.mSceneIntroSeparator);
        stream.WriteString(mRavuzArazLists.mTimeOfDaySeparator);
        return;
    case 14:
        stream.WriteObject(mRevisionMgr);
        return;
    case 18:
        // One arm is an object and the other a temporary, so the conditional yields a temporary,
        // and an existing manager is copied before it is written.
        stream.WriteObject(mDeletionMgr ? *mDeletionMgr : QSDeletionMgr());
        return;
    case 19: {
        std::vector<QSDualDialogueObject> expanded = mExpandedDualDialogues;
        stream.WriteObject(QSStreamObjectVector<QSDualDialogueObject>(&expanded));
        return;
    }
    case 22:
        stream.WriteObject(mIndexCardPrefs);
        return;
    case 27:
        stream.WriteObject(mAltManager);
        return;
    case 20: {
        std::vector<QSActor> actors = mActors;
        QSStreamObjectVector<QSActor> stored(&actors);
        stored.SetStreamType(kActorsStreamType);
        stream.WriteObject(stored);
        return;
    }
    case 21:
        stream.WriteObject(mVoicePrefs);
        return;
    case 16:
        // Written as two branches so that an existing manager is streamed directly, without the
        // copy a conditional with a temporary would make.
        if (mScriptNoteMgr) {
            stream.WriteObject(*mScriptNoteMgr);
        } else {
            const QSScriptNoteMgr none(nullptr);
            stream.WriteObject(none);
        }
        return;
    default:
        RefuseSlot(slot);
    }
}

void QSSPTextData::Read(QSIStream& stream) {
    // Into fresh data first, so that a damaged or refused stream changes nothing here; the data
    // read is taken over once every slot reads.
    QSSPTextData incoming;
    QSElementList elements;
    QSDeletionMgr deletions;
    incoming.SetElementList(&elements);
    incoming.SetDeletionMgr(&deletions);
    for (int slot = 1; slot <= kSlotCount; ++slot)
        incoming.ReadSlot(stream, slot);
}

// Handles the same slots as WriteSlot. A case added to one switch needs its counterpart in the
// other.
void QSSPTextData::ReadSlot(QSIStream& stream, int slot) {
    switch (slot) {
    case 1:
        stream.ReadObject(mParagraphDataMgr);
        return;
    case 2: {
        // Without an element list the elements are still read and then dropped, since the stream
        // must stand at the start of slot 3 afterwards.
        QSElementList::Elements dropped;
        ElementListObject elementObject(mElementList ? &mElementList->GetElements() : &dropped);
        stream.ReadObject(elementObject);
        return;
    }
    case 3:
        stream.ReadObject(mMembers);
        return;
    // Each list is replaced only once it was read whole.
    case 4: {
        std::vector<QSCharacter> characters;
        // No stream type is set for reading; the vectors get theirs only in WriteSlot.
        QSStreamObjectVector<QSCharacter> stored(&characters);
        stream.ReadObject(stored);
        mRavuzArazLists.mCharacters = std::move(characters);
        return;
    }
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: {
        std::vector<QSRavuzArazListItem> names;
        QSStreamObjectVector<QSRavuzArazListItem> stored(&names);
        stream.ReadObject(stored);
        *NameListOfSlot(mRavuzArazLists, slot) = std::move(names);
        return;
    }
    case 10: {
        std::vector<QSMacroObject> macros;
        QSStreamObjectVector<QSMacroObject> stored(&macros);
        stream.ReadObject(stored);
        mMacros = std::move(macros);
        return;
    }
    case 25: {
        // Both strings are read before either is stored, so a failure on the second leaves the
        // first separator unchanged too.
        std::string intro;
        std::string time;
        stream.ReadString(intro);
        stream.ReadString(time);
        mRavuzArazLists.mSceneIntroSeparator = std::move(intro);
        mRavuzArazLists.mTimeOfDaySeparator = std::move(time);
        return;
    }
    case 14:
        // The manager takes the sets only once all of them were read.
        stream.ReadObject(mRevisionMgr);
        return;
    case 18: {
        QSDeletionMgr dropped;
        // Both arms are existing objects here, so the conditional refers to the manager itself and
        // the read fills it, not a copy.
        stream.ReadObject(mDeletionMgr ? *mDeletionMgr : dropped);
        return;
    }
    case 19: {
        // Replaced only once the whole vector was read.
        std::vector<QSDualDialogueObject> expanded;
        QSStreamObjectVector<QSDualDialogueObject> stored(&expanded);
        stream.ReadObject(stored);
        mExpandedDualDialogues = std::move(expanded);
        return;
    }
    case 22:
        stream.ReadObject(mIndexCardPrefs);
        return;
    case 27:
        // The manager takes the entries only once all of them were read.
        stream.ReadObject(mAltManager);
        return;
    case 20: {
        std::vector<QSActor> actors;
        QSStreamObjectVector<QSActor> stored(&actors);
        stream.ReadObject(stored);
        mActors = std::move(actors);
        return;
    }
    case 21: {
        // A local object takes the read, so an exception leaves the present preferences as they
        // were.
        QSVoicePrefs prefs;
        stream.ReadObject(prefs);
        mVoicePrefs = std::move(prefs);
        return;
    }
    case 16: {
        // Takes the notes when the text has no note manager, so that the slot is still consumed.
        QSScriptNoteMgr dropped(nullptr);
        stream.ReadObject(mScriptNoteMgr ? *mScriptNoteMgr : dropped);
        return;
    }
    default:
        RefuseSlot(slot);
    }
}
