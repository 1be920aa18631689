/*
 * Recognises and reads an older binary script file, which holds a short header and then a packed
 * engine document. For one read, ReadScope installs handlers for the script's record keys in the
 * engine's shared globals and sets sCurrentDocument. The engine pulls its bytes through
 * TransferBytes and hands the records with those keys to ReadRecord, which unpacks and converts
 * them. FinishRead then settles dual dialogues and elements. Because the handlers and the current
 * document are shared state, two reads must not overlap.
 */
#include "formats/legacy/QSFourFileReader.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSUserLiason.h"
#include "core/ui/QSWaitCursor.h"
#include "document/QSSPDocument.h"
#include "engine/memory/PgEngineFailure.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePacked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineHandlers.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/bridge/QSRozavReadHooks.h"
#include "enginetext/bridge/QSRozavWrapper.h"
#include "formats/legacy/Q4ListRecords.h"
#include "formats/legacy/Q4StyleRecords.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSDualDialogueObject.h"
#include "script/text/QSSPText.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <array>
#include <vector>

namespace {

constexpr int32_t kHeaderLength = 20;

// The keys must match the numbers stored in the files. Records of kUnread are passed over without
// being unpacked, while those of kDropped are unpacked and then discarded.
enum Key : int16_t {
    kParagraphRuns = 1797,
    kElements = 1798,
    kCharacters = 1799,
    kMacros = 1800,
    kNoteTypes = 1801,
    kRevisions = 1802,
    kTitlePage = 1803,
    kPageLayout = 1804,
    kMoreContinued = 1805,
    kDocumentPref = 1806,
    kLockedPages = 1807,
    kHeader = 1808,
    kColors = 1809,
    kUnread = 1810,
    kDropped = 1811,
    kTransitions = 1812,
    kDeletions = 1813,
    kDualDialogues = 10000,
};

// The list that ReadScope installs and removes by. A key needs an entry here as well as a case in
// ApplyRecord, since without a handler its case is never reached.
constexpr std::array<int16_t, 18> kKeys = {
    kParagraphRuns, kElements, kCharacters, kMacros,      kNoteTypes,  kRevisions,
    kTitlePage,     kPageLayout, kMoreContinued, kDocumentPref, kLockedPages, kHeader,
    kColors,        kUnread,   kDropped,    kTransitions, kDeletions,  kDualDialogues};

// The engine's document format code whose element shortcuts with F are numbered function keys.
constexpr int64_t kFormatCodeMask = 0x0FFFFF00;
// The mask drops the low byte and the top four bits of the text code before the comparison. A code
// of 0x112 leaves 0x100 and matches; 0x212 leaves 0x200 and does not.
constexpr int64_t kFunctionKeyFormat = 0x100;

// The document being read, for the records that need more than the text; one read at a time.
QSSPDocument* sCurrentDocument = nullptr;

// The stream that the engine's byte transfers read, held in a reference of one pointer.
class StreamSource {
public:
    // The transfer function gets its source as a mem_reference, so the address of the stream is
    // stored in a small engine block. The stream is not owned and must outlive this object.
    explicit StreamSource(QSIStream& stream)
        : mRef(PgEngineAllocMemory(QKRozavDependancyMgr::Globals().mem_globals, sizeof(void*), 1,
                                   0, true)) {
        PgEngineLocked<void*> slot(mRef);
        *slot = &stream;
    }
    ~StreamSource() { PgEngineDisposeMemory(mRef); }
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;

    mem_reference Ref() const { return mRef; }
    // The counterpart of the constructor: takes the stream's address back out of the block. It
    // must be given a reference made by this class.
    static QSIStream& StreamOf(mem_reference ref) {
        PgEngineLocked<void*> slot(ref);
        return *static_cast<QSIStream*>(*slot);
    }

private:
    mem_reference mRef;
};

// The byte transfer of the engine's reads: a read that the stream cannot satisfy in full is
// an error, never a buffer left partly unfilled.
int64_t TransferBytes(void* data, int64_t verb, int64_t* position, int64_t* length,
                      mem_reference source) {
    QSIStream& stream = StreamSource::StreamOf(source);
    const int64_t size = stream.Size();
    // A question for the size, answered through data with no bytes moved. Verbs that are neither
    // this nor a copy succeed without doing anything.
    if (verb == kPgDataSize) {
        *static_cast<int64_t*>(data) = size;
        return kPgNoError;
    }
    if (verb != kPgDataCopyToBuffer && verb != kPgDataCopyToReference)
        return kPgNoError;
    // Compares with what is left of the stream and does not add position and length, which could
    // overflow. With 100 bytes and position 90, a length of 11 is refused; a position past the end
    // leaves a negative rest, which refuses any length.
    if (*position < 0 || *length < 0 || *length > size - *position)
        return kPgEndOfFile;
    // The narrowing to int here and below holds because both callers refuse streams larger than
    // kMaxFileBytes, 64 MB.
    if (*position != stream.Tell())
        stream.Seek(int(*position));
    const int count = int(*length);
    if (verb == kPgDataCopyToBuffer) {
        stream.ReadBytes(data, count);
    } else {
        auto* bytes = static_cast<mem_reference>(data);
        // The block is resized to the exact count before it is locked, since the lock hands out
        // the address that the bytes are read into.
        PgEngineSetMemorySize(bytes, count);
        PgEngineLocked<uint8_t> into(bytes);
        stream.ReadBytes(into.Get(), count);
    }
    *position += *length;
    return kPgNoError;
}

// The default-made T tells the list which record kind to unpack; the converter called afterwards
// must ask for the same kind.
template <typename T> void ReadList(mem_reference data, Q4PackObjectArray& list) {
    list.Unpack(data, T());
}

// Runs while the engine is still reading. List records are unpacked into the shared local list and
// single records into an object of their own, then passed to their converter at once, so nothing
// is kept between calls.
void ApplyRecord(rozav_rec* rec, int64_t key, mem_reference data, QSSPText& text) {
    Q4PackObjectArray list;
    switch (key) {
    case kElements:
        ReadList<Q4Element>(data, list);
        // The format code of the document being read decides how ElementShortcut takes a shortcut
        // with the letter F.
        Q4ConvertElements(text, list, (rec->text_code & kFormatCodeMask) == kFunctionKeyFormat);
        break;
    case kCharacters:
        ReadList<Q4NameObject>(data, list);
        Q4ConvertCharacters(text, list);
        break;
    case kTransitions:
        ReadList<Q4NameObject>(data, list);
        Q4ConvertTransitions(text, list);
        break;
    case kDropped:
        // Nothing from this list reaches the script.
        ReadList<Q4NameObject>(data, list);
        break;
    case kMacros:
        ReadList<Q4MacroName>(data, list);
        Q4ConvertMacros(text, list);
        break;
    case kNoteTypes:
        ReadList<Q4NoteMarker>(data, list);
        Q4ConvertNoteTypes(text, list);
        break;
    case kRevisions:
        ReadList<Q4RevisionObject>(data, list);
        Q4ConvertRevisions(text, list);
        break;
    case kDualDialogues:
        ReadList<Q4DualDialogObject>(data, list);
        Q4ConvertDualDialogues(text, list);
        break;
    case kTitlePage:
        ReadList<Q4TitlePageObject>(data, list);
        if (sCurrentDocument)
            Q4ConvertTitlePage(*sCurrentDocument, list);
        break;
    case kParagraphRuns:
        ReadList<Q4ParDataObject>(data, list);
        Q4ConvertParagraphRuns(text, list);
        break;
    case kLockedPages:
        ReadList<Q4LockedDataObject>(data, list);
        Q4ConvertLockedPages(text, list);
        break;
    case kDeletions:
        ReadList<Q4DeletionDataObject>(data, list);
        Q4ConvertDeletions(text, list);
        break;
    case kPageLayout: {
        Q4PageLayout layout;
        layout.UnpackFrom(data);
        Q4ConvertPageLayout(text, layout);
        break;
    }
    case kMoreContinued: {
        Q4MoreContinued marks;
        marks.UnpackFrom(data);
        Q4ConvertMoreContinued(text, marks);
        break;
    }
    case kHeader: {
        Q4HeaderText header;
        header.UnpackFrom(data);
        Q4ConvertHeader(text, header);
        break;
    }
    case kDocumentPref: {
        Q4DocumentPref options;
        options.UnpackFrom(data);
        Q4ConvertDocumentPref(text, options);
        break;
    }
    case kColors: {
        Q4QuillstoneData colors;
        colors.UnpackFrom(data);
        Q4ConvertColors(text, colors);
        break;
    }
    default:
        break;
    }
}

// The handler of the script's keys. A failure of ours inside the engine's read is raised as
// the engine's own, so that the engine ends its read cleanly and reports it.
int64_t ReadRecord(rozav_rec* rec, int64_t key, mem_reference data, int64_t*, int64_t,
                   int64_t*) {
    // The handlers sit in the shared globals, so records of a text that is not a QSSPText can
    // arrive here too, as when a header document is read inside this read. They are reported as
    // handled and left alone.
    auto* text = dynamic_cast<QSSPText*>(QSRozavWrapper::GetOwner(rec));
    if (!text || key == kUnread)
        return 1;
    try {
        ApplyRecord(rec, key, data, *text);
    } catch (const PgEngineFailure&) {
        // Already the engine's own kind of failure, so it goes on with its own code and is not
        // replaced by the one below.
        throw;
    } catch (const std::exception&) {
        PgEngineRaise(rec->globals->mem_globals, kPgBadSignature, data);
    }
    return 1;
}

// The script's handlers and the current document, for the span of one read however it ends.
class ReadScope {
public:
    // Handlers come first and the document second; the destructor clears the document and removes
    // the same keys, also when the read ends by an exception.
    explicit ReadScope(QSSPDocument& document) {
        engine_globals& globals = QKRozavDependancyMgr::Globals();
        for (const int16_t key : kKeys)
            PgEngineSetHandler(&globals, key, ReadRecord, nullptr, TransferBytes, nullptr);
        sCurrentDocument = &document;
    }
    ~ReadScope() {
        sCurrentDocument = nullptr;
        engine_globals& globals = QKRozavDependancyMgr::Globals();
        for (const int16_t key : kKeys)
            PgEngineRemoveHandler(&globals, key);
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
};

// The header's first value, then its other fields, which say nothing this reader uses.
bool ReadHeader(QSIStream& stream) {
    // The size is checked first so that the value and the seek stay inside the stream. On success
    // the stream stands at byte 20, where the engine document begins.
    if (stream.Size() < kHeaderLength)
        return false;
    int32_t length = 0;
    stream.ReadInt32(length);
    if (length != kHeaderLength)
        return false;
    stream.Seek(kHeaderLength);
    return true;
}

void ReadEngineDocument(QSIStream& stream, QSSPText& text, QSSPDocument& document) {
    const ReadScope scope(document);
    const StreamSource source(stream);
    // The engine starts from the stream's present place, so the header must have been passed
    // already.
    int64_t position = stream.Tell();
    // A damaged record ends the read; the script keeps what came before it.
    if (PgEngineReadPackedData(text.GetRozavRef(), &position, nullptr, 0, TransferBytes,
                               source.Ref()) != kPgNoError) {
        // A failure is signalled by a beep and a counter and not by an exception, so FinishRead
        // still runs on the part that was read.
        QSBeep();
        ++QSAbstractSingleton<QSRozavReadState>::The().mDamagedReads;
    }
}

void FinishRead(QSSPDocument& document) {
    QSSPText& text = *document.GetSPText();
    text.DidRead();
    std::vector<QSDualDialogueObject>& expanded = text.GetTextData().GetExpandedDualDialogues();
    const int32_t length = text.GetTextLength();
    // Drops the dual dialogues that the text cannot carry. The offset is tested first, so that
    // CanToggleDualDialogueAt is not asked about a place behind the end of the text.
    std::erase_if(expanded, [&](const QSDualDialogueObject& object) {
        return object.GetOffset() >= length || !text.DualDialogues().CanToggleDualDialogueAt(
                                                   QSPositionSpec(object.GetOffset()), false);
    });
    // Works on the entries left by the filter above, so the order of the two steps matters.
    text.DualDialogues().CollapseAllDualDialogues();
    // A copy is handed over, because the argument would otherwise be the very list that is being
    // replaced.
    QSElementList elements(*text.GetElementList());
    document.ReplaceElements(elements);
}

} // namespace

// Tests the size, then the header, then the engine's own mark at byte 20, the cheapest test first.
// It leaves the document world untouched and puts the stream back at its start whatever the
// result.
bool QSFourFileReader::CanRead(QSIStream& stream) {
    bool result = false;
    if (stream.Size() <= kMaxFileBytes) {
        // A second stream over the same implementation, so moving one may move the other; this is
        // why the caller's stream is rewound at the end.
        QSIStream second(stream.GetImp());
        second.Rewind();
        if (ReadHeader(second)) {
            const StreamSource source(second);
            result = PgEngineIsPackedData(source.Ref(), TransferBytes, kHeaderLength) ==
                     kPgNoError;
        }
    }
    stream.Rewind();
    return result;
}

void QSFourFileReader::Read(QSIStream& stream, QSSPDocument& document) {
    const QSWaitCursor wait;
    // The limit is tested again here, since this method does not depend on CanRead having been
    // called.
    if (stream.Size() > kMaxFileBytes)
        throw QSException("The file is larger than an older script file can be", 0);
    QSIStream second(stream.GetImp());
    second.Rewind();
    ReadHeader(second);
    QSSPText& text = *document.GetSPText();
    {
        // Drawing stays suspended through the read and the finishing, and resumes when the block
        // ends, so a half-converted script is not drawn.
        const StSuspendTextDrawing suspend(text, false);
        ReadEngineDocument(second, text, document);
        FinishRead(document);
    }
    stream.Rewind();
}

void QSInstallFourFileReader() {
    QSAbstractSingleton<QSOlderScriptReader>::Install(std::make_unique<QSFourFileReader>());
}
