// The stream forms of script notes: a note, a note on the clipboard (today's form, and the
// older one of version 11, which writes itself in today's), a note reference embedded in an
// older binary file, the notes manager's data and the note-type definitions. What is read must
// write bytes that read back and write themselves again unchanged.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "enginetext/text/QSRozavText.h"
#include "script/notes/QSNoteMarker.h"
#include "script/notes/QSSPScrapNoteScrapItem.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteEmbeddedRef.h"
#include "script/notes/QSScriptNoteMgr.h"

#include <memory>
#include <vector>

namespace {

// Pairs each fuzz entry point with a function that builds its starting inputs. Five of the six
// entry points hand QSFuzzFramedObject a factory for a default object. The older clipboard item
// goes through ReadItem twice instead, since its input and its output differ in form. Seeds are
// real objects written with QSFuzzWriteFramed, and SampleNote supplies the content that several of
// them share. Every entry point and seed function calls EnsureEngineText before it makes an
// object.
constexpr const char* kNoteTarget = "ScriptNote";
constexpr const char* kItemTarget = "ScriptNoteItem";
constexpr const char* kOldItemTarget = "OldScriptNoteItem";
constexpr const char* kReferenceTarget = "ScriptNoteReference";
constexpr const char* kManagerTarget = "ScriptNoteManager";
constexpr const char* kDefinitionsTarget = "NoteDefinitions";
// Applies only to the first read of an older item; the second read takes the current stream
// version.
constexpr int32_t kOlderItemsVersion = 11;

// The definitions as the manager keeps them, as one stream object.
class Definitions : public QSStreamObject {
public:
    void Read(QSIStream& stream) override {
        // The temporary view works through a pointer to mMarkers, so what it reads lands in the
        // member and outlasts the view.
        QSStreamObjectVector<QSNoteMarker>(&mMarkers).Read(stream);
    }
    void Write(QSOStream& stream) const override {
        // The view takes a pointer to a vector it may change, which a const method cannot give for
        // its own member; hence the copy.
        std::vector<QSNoteMarker> copy = mMarkers;
        QSStreamObjectVector<QSNoteMarker>(&copy).Write(stream);
    }
    std::vector<QSNoteMarker> mMarkers;
};

QSScriptNote SampleNote() {
    QSScriptNote note(42);
    // The escapes are UTF-8 curly quotes, three bytes each. A hex escape runs on through any hex
    // digit after it: the l of "lamp" ends \x9C, but a word starting with a to f would need the
    // literal split.
    note.SetName("Check the \xE2\x80\x9Clamp\xE2\x80\x9D");
    note.SetType("Props");
    note.SetColor(QSColor(65535, 0, 0));
    note.SetMarkerNumber(3);
    note.SetMarkerChar('*');
    // The range (0, 0) is empty, so the text goes in at the start and replaces nothing; the \r
    // parts its two paragraphs.
    note.GetBody()->InsertText("Is it lit?\rAsk Mara.", QSRangeSpec(0, 0), false, false);
    return note;
}

QSSPScrapNoteScrapItem SampleItem() {
    // The times and the writer are fixed, so the seed does not change with the clock or the user.
    // One time has a fraction of a second and the other has none.
    return QSSPScrapNoteScrapItem(SampleNote(), 4, 9, 6, "2021-03-04T21:05:00",
                                  "2021-03-05T10:00:00.250000",
                                  QSWriter("Ann", QSColor(1, 2, 3), "writer-1"));
}

std::string ReadItem(const std::string& bytes, int32_t version) {
    return QSFuzzReadEveryWay<QSIStream>(kOldItemTarget, bytes, [version](QSIStream& stream) {
        // The version has to be set before ReadObject, which reads by it, and on every stream that
        // the helper passes in, hence inside the callback.
        stream.SetVersion(version);
        QSSPScrapNoteScrapItem item;
        stream.ReadObject(item);
        return QSFuzzWriteFramed(item);
    });
}

// The older item: the note without its identifier, one offset and a pair.
class OlderItem : public QSStreamObject {
public:
    OlderItem(int first, int second) : mFirst(first), mSecond(second) {}
    // Objects of this type are only written, as seeds; the bytes are read back through
    // QSSPScrapNoteScrapItem.
    void Read(QSIStream&) override {}
    void Write(QSOStream& stream) const override {
        stream.WriteString(QSSPScrapNoteScrapItem::kCopyTag);
        // The note's length comes before its bytes in the item, so the note is first written to
        // memory, where its length can be asked for.
        QSMemObject note(0, 256);
        {
            QSOStream out(&note);
            out.WriteString(QSScriptNote::kClassTag);
            // The temporary note lives until the end of this statement, so its body is still there
            // while it is written.
            out.WriteObject(*SampleNote().GetBody());
            QSColor(0, 0, 65535).WriteToStream(out);
            out.WriteString("Continuity").WriteString("Old note");
            out.WriteInt32(1).WriteInt32('!');
        }
        stream.WriteInt32(note.GetLength());
        stream.WriteBytes(note.GetData(), note.GetLength());
        stream.WriteInt32(5);
        // The pair goes out in the order given, without sorting, so a seed can hold it backwards.
        stream.WritePoint({mFirst, mSecond});
    }

private:
    int mFirst;
    int mSecond;
};

} // namespace

int QSFuzzScriptNote(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzFramedObject(kNoteTarget, data, size,
                              [] { return std::make_unique<QSScriptNote>(); });
}

std::vector<QSFuzzSeed> QSFuzzScriptNoteSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    return {
        {"empty-note", QSFuzzWriteFramed(QSScriptNote(1))},
        {"note-with-body", QSFuzzWriteFramed(SampleNote())},
    };
}

int QSFuzzScriptNoteItem(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzFramedObject(kItemTarget, data, size,
                              [] { return std::make_unique<QSSPScrapNoteScrapItem>(); });
}

std::vector<QSFuzzSeed> QSFuzzScriptNoteItemSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    return {
        {"empty-item", QSFuzzWriteFramed(QSSPScrapNoteScrapItem())},
        {"item", QSFuzzWriteFramed(SampleItem())},
    };
}

int QSFuzzOldScriptNoteItem(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzRun(kOldItemTarget, data, size, [](const std::string& input) {
        // An exception from this first read is not caught here but passes to QSFuzzRun: arbitrary
        // input may fail to read.
        const std::string written = ReadItem(input, kOlderItemsVersion);
        std::string again;
        try {
            // These bytes came from the item's own writer, so a failure to read them counts as a
            // mismatch and not as bad input.
            again = ReadItem(written, QSStreamObject::kCurrentStreamVersion);
        } catch (const QSException& error) {
            throw QSFuzzMismatch(kOldItemTarget,
                                 std::string("a written item does not read: ") + error.what());
        }
        // Compares the first and second writing, never the input itself, which is in the older
        // form and would differ even when all is well.
        if (again != written)
            throw QSFuzzMismatch(kOldItemTarget, "a written item reads back as another", written,
                                 again);
    });
}

std::vector<QSFuzzSeed> QSFuzzOldScriptNoteItemSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    // The same note twice, with the pair as (2, 9) and as (9, 2), to cover both orders of its
    // ends.
    return {
        {"older-item", QSFuzzWriteFramed(OlderItem(2, 9))},
        {"older-item-backwards", QSFuzzWriteFramed(OlderItem(9, 2))},
    };
}

int QSFuzzScriptNoteReference(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzFramedObject(kReferenceTarget, data, size,
                              [] { return std::make_unique<QSScriptNoteEmbeddedRef>(nullptr); });
}

std::vector<QSFuzzSeed> QSFuzzScriptNoteReferenceSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    QSScriptNoteEmbeddedRef reference(nullptr, 2, '?');
    reference.SetNoteId(7);
    reference.SetRect({0, 0, 13, 11});
    reference.SetText(*SampleNote().GetBody());
    return {
        {"empty-reference", QSFuzzWriteFramed(QSScriptNoteEmbeddedRef(nullptr))},
        {"reference", QSFuzzWriteFramed(reference)},
    };
}

int QSFuzzScriptNoteManager(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzFramedObject(kManagerTarget, data, size,
                              [] { return std::make_unique<QSScriptNoteMgr>(nullptr); });
}

std::vector<QSFuzzSeed> QSFuzzScriptNoteManagerSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    QSScriptNoteMgr defaults(nullptr);
    // The definitions are added first, so that there are some to choose from when one is made
    // active.
    defaults.AddDefaultDefinitions();
    defaults.SetActiveDefinition(2);
    defaults.SetNotesHidden(true);
    return {
        {"no-definitions", QSFuzzWriteFramed(QSScriptNoteMgr(nullptr))},
        {"three-definitions", QSFuzzWriteFramed(defaults)},
    };
}

int QSFuzzNoteDefinitions(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzFramedObject(kDefinitionsTarget, data, size,
                              [] { return std::make_unique<Definitions>(); });
}

std::vector<QSFuzzSeed> QSFuzzNoteDefinitionsSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    Definitions definitions;
    // One marker has a character and no colour of its own; the other has 0 for the character and a
    // given colour.
    definitions.mMarkers = {QSNoteMarker(QSNoteMarker::kContinuityName, '!', 1),
                            QSNoteMarker("Props", 0, 3, QSColor(1, 2, 3))};
    return {
        {"no-definitions", QSFuzzWriteFramed(Definitions())},
        {"two-definitions", QSFuzzWriteFramed(definitions)},
    };
}
