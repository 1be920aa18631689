#include "script/text/QSSPTextData.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectList.h"
#include "script/elements/QSElementList.h"

#include <string>

namespace {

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
        SetStreamType(0x654C454D); // "eLEM"
    }
};

} // namespace

const char* QSSPTextData::GetSlotName(int slot) {
    if (slot < 1 || slot > kSlotCount)
        return "";
    return kSlotNames[slot - 1];
}

void QSSPTextData::RefuseSlot(int slot) {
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
    stream.WriteObject(mParagraphDataMgr);
    QSElementList::Elements noElements;
    QSElementList::Elements* elements = mElementList ? &mElementList->GetElements() : &noElements;
    stream.WriteObject(ElementListObject(elements));
    stream.WriteObject(mMembers);
    RefuseSlot(4);
}

void QSSPTextData::Read(QSIStream& stream) {
    // Into fresh data first, so that a damaged or refused stream changes nothing here; the data
    // read is taken over once every slot reads.
    QSSPTextData incoming;
    QSElementList elements;
    stream.ReadObject(incoming.mParagraphDataMgr);
    ElementListObject elementObject(&elements.GetElements());
    stream.ReadObject(elementObject);
    stream.ReadObject(incoming.mMembers);
    RefuseSlot(4);
}
