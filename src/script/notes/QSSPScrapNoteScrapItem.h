// A script note on the clipboard with the script text it was copied with: the note, where its
// anchor lay relative to the copied range, its stored times and its writer.
#pragma once

#include "core/documents/QSWriter.h"
#include "core/streams/QSNameObject.h"
#include "script/notes/QSScriptNote.h"

#include <cstdint>
#include <string>

class QSSPScrapNoteScrapItem : public QSNameObject {
public:
    static constexpr const char* kCopyTag = "QSSPScrapNoteScrapItem";
    static constexpr const char* kReadTag = "QSSPScrapNoteItem";

    // An empty item to read into: -1 in the three offsets and an empty note.
    QSSPScrapNoteScrapItem();
    // The note is copied, sharing its body.
    QSSPScrapNoteScrapItem(const QSScriptNote& note, std::int32_t paragraphOffset,
                           std::int32_t anchorOffset, std::int32_t anchorLength,
                           std::string createdText, std::string modifiedText,
                           const QSWriter& writer);

    // The class tag, the note as an embedded object, the three offsets, the two times and the
    // writer. A stream of version 11 or less holds one offset and a pair instead of the three,
    // and nothing after them; a pair that runs backwards raises "Corrupted file".
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    std::int32_t GetParagraphOffset() const { return mParagraphOffset; }
    std::int32_t GetAnchorOffset() const { return mAnchorOffset; }
    std::int32_t GetAnchorLength() const { return mAnchorLength; }
    const QSScriptNote& GetNote() const { return mNote; }
    QSScriptNote& GetNote() { return mNote; }
    const std::string& GetCreatedText() const { return mCreatedText; }
    const std::string& GetModifiedText() const { return mModifiedText; }
    const QSWriter& GetWriter() const { return mWriter; }

private:
    std::int32_t mParagraphOffset = -1;
    std::int32_t mAnchorOffset = -1;
    std::int32_t mAnchorLength = -1;
    QSScriptNote mNote;
    std::string mCreatedText;
    std::string mModifiedText;
    QSWriter mWriter;
};
