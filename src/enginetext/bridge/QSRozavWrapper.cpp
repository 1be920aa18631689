#include "enginetext/bridge/QSRozavWrapper.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSUserLiason.h"
#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineFailure.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEngineEmbedPacking.h"
#include "engine/packed/PgEnginePacked.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineParagraphBounds.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/bridge/QSRozavReadHooks.h"
#include "enginetext/bridge/QSRozavTextAccess.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int64_t kPgEndKey = -2;

constexpr int kPunctuationClass = 1;
constexpr int kWhitespaceClass = 2;
constexpr int kSpaceClass = 4;

int32_t Narrow(int64_t offset) {
    return QSClampToInt(offset);
}

// Both the highlight and the caret of a record that no pane shows yet are inactive.
constexpr int64_t kInactive = 2;

void MakeInactive(mem_reference record, bool redraw) {
    PgEngineSetActiveStates(record, kInactive, kInactive, redraw);
}

mem_reference NewRecord() {
    engine_globals& globals = QKRozavDependancyMgr::Globals();
    mem_reference record =
        PgEngineNewRecord(&globals, kPgDefaultPort, nullptr, nullptr, nullptr, 0);
    if (!record)
        throw PgEngineFailure(globals.mem_globals->last_error, nullptr);
    return record;
}

// The rectangles of one repeat of the page area; 0 for a page area that does not repeat, which
// is one page.
int64_t RectsPerPage(const rozav_rec* rec) {
    if (!(rec->page_settings.page_flags & (kPgPageRepeatVertical | kPgPageRepeatHorizontal)))
        return 0;
    return PgEngineCountShapeRects(rec->page_area);
}

// The page of a line record: its page-area rectangle counted across the repeats of the page
// area, divided by the rectangles of one repeat.
int64_t PageOfLine(int64_t rectsPerPage, const point_start& line) {
    return rectsPerPage > 0 ? line.page_rect_index / rectsPerPage : 0;
}

// The blocks of a record laid out on demand, one at a time, as page lookups need them.
class PagedBlocks {
public:
    explicit PagedBlocks(rozav_rec* rec)
        : mRec(rec), mBlocks(rec->text_blocks), mRectsPerPage(RectsPerPage(rec)) {}

    int64_t Count() const { return mBlocks.Count(); }
    const text_block& LaidOut(int64_t index) {
        PgEngineLayOutBlock(mRec, &mBlocks[index], nullptr, 0);
        // A layout may take new page settings.
        mRectsPerPage = RectsPerPage(mRec);
        return mBlocks[index];
    }
    // The page of the block's last line. A page grows with its rectangle, so the page of the
    // highest rectangle is the highest page, and only that one is divided out.
    int64_t HighestPage(const text_block& block) {
        PgEngineLocked<point_start> lines(block.lines);
        if (lines.Count() == 0 || lines[0].flags == kPgRunTerminator)
            return 0;
        point_start highest = lines[0];
        for (int64_t i = 1; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i)
            highest.page_rect_index = std::max(highest.page_rect_index, lines[i].page_rect_index);
        return std::max<int64_t>(0, PageOfLine(mRectsPerPage, highest));
    }
    // Whether the block's highest page is at least `page`: whether any of its lines lies on that
    // page or after, so the walk ends at the first one that does. For a page after the first, a
    // line's page is at least `page` exactly when its rectangle is at least the page's first,
    // negative rectangles included, so no line's rectangle is divided.
    bool ReachesPage(const text_block& block, int64_t page) {
        if (page <= 0)
            return true;
        if (mRectsPerPage <= 0)
            return false;
        const int64_t firstRect = page * mRectsPerPage;
        PgEngineLocked<point_start> lines(block.lines);
        for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i)
            if (lines[i].page_rect_index >= firstRect)
                return true;
        return false;
    }
    // The offset of the first line of the page, or of the block's last line. The page's
    // rectangles are worked out once, so that no line's rectangle is divided.
    int64_t StartOfPage(const text_block& block, int64_t page) {
        const RectsOfPage rects = RectsOf(page);
        PgEngineLocked<point_start> lines(block.lines);
        int64_t offset = 0;
        for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i) {
            offset = lines[i].offset;
            if (lines[i].page_rect_index >= rects.mFirst && lines[i].page_rect_index <= rects.mLast)
                break;
        }
        return block.begin + offset;
    }
    int64_t LineCount(const text_block& block) {
        PgEngineLocked<point_start> lines(block.lines);
        int64_t count = 0;
        while (count < lines.Count() && lines[count].flags != kPgRunTerminator)
            ++count;
        return count;
    }
    // The block that holds the offset: the first whose end lies beyond it, or the last.
    int64_t BlockOf(int64_t offset) const {
        int64_t low = 0;
        int64_t high = Count() - 1;
        while (low < high) {
            const int64_t middle = (low + high) / 2;
            if (mBlocks[middle].end > offset)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }
    // The page of the last line that starts at or before the offset, the one line divided out;
    // 0 before any line.
    int64_t PageAt(const text_block& block, int64_t offset) {
        PgEngineLocked<point_start> lines(block.lines);
        const point_start* last = nullptr;
        for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i) {
            if (block.begin + lines[i].offset > offset)
                break;
            last = &lines[i];
        }
        return last ? PageOfLine(mRectsPerPage, *last) : 0;
    }
    const text_block& At(int64_t index) const { return mBlocks[index]; }
    // The last block whose lines were laid out; the first when none was.
    int64_t LastLaidOut() const {
        int64_t index = Count() - 1;
        while (index > 0 && !(mBlocks[index].flags & kPgBlockLinesKept))
            --index;
        return index;
    }
    // Whether laying out a block leaves every block as it is: no pass that measures every
    // block or lays out estimates. New page settings need no check: setting them marks every
    // block for layout.
    bool LayoutIsSteady() const {
        return !(mRec->attributes & kPgAttrLazyLayout) &&
               PgEngineIsShapeEmpty(mRec->exclusion_area);
    }
    // The first block from `from` that a layout pass would change, or Count().
    int64_t FirstUnsettled(int64_t from) const {
        while (from < Count() && IsSettled(mBlocks[from]))
            ++from;
        return from;
    }
    // The first block from `from` whose lines reach the page, or -1. The blocks from `from` that
    // are laid out already need no layout, and their pages grow with their place, so the block
    // is found among them by halving; past them, blocks are laid out one by one in order. The
    // halving first goes over every block from `from`, an unsettled one counted as reaching, and
    // its answer stands when every block up to it is settled, as when printing asks for page
    // after page: the settled blocks after the answer are never counted.
    int64_t FindBlockReaching(int64_t from, int64_t page) {
        int64_t settled = from;
        if (LayoutIsSteady()) {
            const int64_t found = FirstReaching(from, Count(), page);
            while (settled <= found && settled < Count() && IsSettled(mBlocks[settled]))
                ++settled;
            if (settled > found && found < Count())
                return found;
            const int64_t before = FirstReaching(from, settled, page);
            if (before < settled)
                return before;
        }
        for (int64_t i = settled; i < Count(); ++i)
            if (ReachesPage(LaidOut(i), page))
                return i;
        return -1;
    }

private:
    // The rectangles, first to last, that PageOfLine puts on the page: its division rounds
    // toward zero, so page 0 also takes the negative rectangles of less than one repeat. A page
    // area that does not repeat puts every rectangle on page 0 and none on another.
    struct RectsOfPage {
        int64_t mFirst;
        int64_t mLast;
    };
    RectsOfPage RectsOf(int64_t page) const {
        if (mRectsPerPage <= 0) {
            if (page == 0)
                return {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
            return {1, 0};
        }
        const int64_t first = page * mRectsPerPage;
        if (page > 0)
            return {first, first + mRectsPerPage - 1};
        if (page < 0)
            return {first - (mRectsPerPage - 1), first};
        return {-(mRectsPerPage - 1), mRectsPerPage - 1};
    }

    // The first block from `low` to before `high` that reaches the page or is unsettled, found by
    // halving, or `high`; the answer holds while the blocks before it are settled.
    int64_t FirstReaching(int64_t low, int64_t high, int64_t page) {
        while (low < high) {
            const int64_t middle = low + (high - low) / 2;
            const text_block& block = mBlocks[middle];
            if (!IsSettled(block) || ReachesPage(block, page))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }

    // Whether the block's lines stand as laid out: a layout pass would leave it as it is.
    static bool IsSettled(const text_block& block) {
        return block.lines && !(block.flags & kUnsettledFlags);
    }

    // The flags of a block that a layout pass acts on; it clears 0x2000 from every block it
    // passes.
    static constexpr uint16_t kUnsettledFlags =
        kPgBlockNeedsLayout | kPgBlockLinesInvalid | kPgBlockMoved | 0x2000;

    rozav_rec* mRec;
    PgEngineLocked<text_block> mBlocks;
    // Looked up once rather than for every line the lookups read.
    int64_t mRectsPerPage;
};

} // namespace

QSRozavWrapper::QSRozavWrapper() : mRozavRef(NewRecord()) {
    MakeInactive(mRozavRef, false);
    AttachToRozavRef();
}

QSRozavWrapper::QSRozavWrapper(mem_reference source) : mRozavRef(PgEngineDuplicateRecord(source)) {
    MakeInactive(mRozavRef, true);
    AttachToRozavRef();
}

QSRozavWrapper::QSRozavWrapper(mem_reference record, bool borrowed)
    : mRozavRef(record), mBorrowed(borrowed ? 1 : 0) {
    if (!mRozavRef)
        throw QSException("An engine text needs an engine record", 0);
    AttachToRozavRef();
}

QSRozavWrapper::~QSRozavWrapper() {
    if (!mBorrowed)
        PgEngineDisposeRecord(mRozavRef);
}

QSGenericRange<int> QSRozavWrapper::GetParagraphRange(int offset) {
    int64_t start = 0;
    int64_t end = 0;
    PgEngineGetParagraphRange(mRozavRef, offset, &start, &end);
    return {Narrow(start), Narrow(end)};
}

QSGenericRange<int> QSRozavWrapper::GetWordRange(int offset) {
    int64_t start = 0;
    int64_t end = 0;
    PgEngineGetWordBounds(mRozavRef, offset, &start, &end, false, false);
    return {Narrow(start), Narrow(end)};
}

QSGenericRange<int> QSRozavWrapper::GetLineRange(int offset) {
    int64_t start = 0;
    int64_t end = 0;
    PgEngineGetLineBounds(mRozavRef, offset, &start, &end);
    return {Narrow(start), Narrow(end)};
}

// Pages are numbered from 0, as the engine numbers them; a page past the last one runs from
// the text's last line to its end.
QSGenericRange<int> QSRozavWrapper::GetPageRange(int page) {
    PgEngineRecordLock rec(GetEffectiveRozavRef());
    const int64_t length = rec->text_size;
    PagedBlocks blocks(rec.Get());
    int64_t chosen = blocks.FindBlockReaching(0, page);
    const bool found = chosen >= 0;
    if (!found)
        chosen = blocks.Count() - 1;
    const int64_t start = blocks.StartOfPage(blocks.LaidOut(chosen), page);
    if (!found)
        return {Narrow(start), Narrow(length)};
    const int64_t next = blocks.FindBlockReaching(chosen, page + 1);
    if (next < 0)
        return {Narrow(start), Narrow(length)};
    const text_block& block = blocks.LaidOut(next);
    const int64_t end =
        blocks.LineCount(block) == 1 ? block.end : blocks.StartOfPage(block, page + 1);
    return {Narrow(start), Narrow(end)};
}

int QSRozavWrapper::GetPageOfOffset(int offset, bool layOut) {
    PgEngineRecordLock rec(GetEffectiveRozavRef());
    PagedBlocks blocks(rec.Get());
    const int64_t index = blocks.BlockOf(std::clamp<int64_t>(offset, 0, rec->text_size));
    const text_block& block = layOut ? blocks.LaidOut(index) : blocks.At(index);
    return Narrow(blocks.PageAt(block, offset));
}

int QSRozavWrapper::GetLaidOutPageCount(bool layOut) {
    PgEngineRecordLock rec(GetEffectiveRozavRef());
    PagedBlocks blocks(rec.Get());
    const int64_t last = blocks.Count() - 1;
    if (layOut)
        for (int64_t i = 0; i < last; ++i)
            blocks.LaidOut(i);
    const text_block& block = layOut ? blocks.LaidOut(last) : blocks.At(blocks.LastLaidOut());
    return Narrow(blocks.HighestPage(block) + 1);
}

bool QSRozavWrapper::LayOutAhead(std::chrono::steady_clock::time_point until) {
    PgEngineRecordLock rec(GetEffectiveRozavRef());
    PagedBlocks blocks(rec.Get());
    const int64_t count = blocks.Count();
    // A pass that measures every block or lays out estimates settles no block: the last block
    // is laid out, and with it the whole text, at once.
    if (!blocks.LayoutIsSteady()) {
        blocks.LaidOut(count - 1);
        return true;
    }
    // The blocks only ever go forward, so that a block a hook leaves unsettled holds no slice.
    for (int64_t index = blocks.FirstUnsettled(0); index < count;) {
        blocks.LaidOut(index);
        index = blocks.FirstUnsettled(index + 1);
        if (index < count && std::chrono::steady_clock::now() >= until)
            return false;
    }
    return true;
}

bool QSRozavWrapper::IsPageLaidOut(int page) {
    PgEngineRecordLock rec(GetEffectiveRozavRef());
    PagedBlocks blocks(rec.Get());
    return blocks.FindBlockReaching(0, page) >= 0;
}

QSGenericRange<int> QSRozavWrapper::GetSelection() {
    int64_t first = 0;
    int64_t last = 0;
    bool beyondEnd = false;
    bool pending = false;
    PgEngineGetSelection(mRozavRef, &first, &last, &beyondEnd, &pending);
    return {Narrow(first), Narrow(last), beyondEnd};
}

QSGenericRange<int> QSRozavWrapper::GetDocumentRange() {
    return {0, GetTextLength()};
}

int QSRozavWrapper::GetPosition(const QSPositionSpec& position) {
    return position.Resolve(*this);
}

int QSRozavWrapper::GetOffsetAtPoint(const QSGenericPoint<int>& point) {
    const co_ordinate at = ToRozavPoint(point);
    return Narrow(PgEnginePointToOffset(mRozavRef, &at, nullptr));
}

int QSRozavWrapper::GetAnchor() {
    PgEngineRecordLock rec(mRozavRef);
    return Narrow(rec->anchor_offset);
}

QSGenericRange<int> QSRozavWrapper::GetVisibleRange() {
    rectangle bounds;
    {
        PgEngineRecordLock rec(mRozavRef);
        PgEngineGetShapeBounds(rec->visible_area, &bounds);
    }
    return QSRectangleRangeSpec(FromRozavRect(bounds)).GetRange(*this);
}

std::uint16_t QSRozavWrapper::GetCharacterAt(int offset) {
    return GetRozavCharAt(mRozavRef, offset);
}

mem_reference QSRozavWrapper::GetEffectiveRozavRef() {
    return mRozavRef;
}

mem_reference QSRozavWrapper::GetEffectiveRozavRef() const {
    return mRozavRef;
}

void QSRozavWrapper::Read(QSIStream& stream) {
    WillRead(stream);
    {
        const StreamHandle handle(&stream, GetRozavRef());
        int64_t position = stream.Tell();
        // Each read learns its own platform: the last document's must not carry over.
        QSRozavReadState& state = QSAbstractSingleton<QSRozavReadState>::The();
        state.mLegacyTextIsMacRoman = true;
        // Damaged engine data leaves the record with what came before the damage; the text's
        // own data after it is still read.
        if (PgEngineReadPackedData(GetRozavRef(), &position, nullptr, 0, StreamReadProc,
                                   handle.Ref()) != kPgNoError) {
            QSBeep();
            ++state.mDamagedReads;
            position = PgEngineSkipToPackedEnd(position, StreamReadProc, handle.Ref());
        }
        stream.Seek(QSClampToInt(position));
        stream.SetTextEncoding(state.mLegacyTextIsMacRoman ? QSIStream::kMacRoman
                                                           : QSIStream::kWindows1252);
    }
    ReadTextData(stream);
    DidRead();
}

void QSRozavWrapper::Write(QSOStream& stream) const {
    WillWrite(stream);
    {
        const StreamHandle handle(&stream, GetRozavRef());
        int64_t position = 0;
        int64_t error =
            PgEngineSaveData(GetRozavRef(), StreamWriteProc, &position, handle.Ref(), 0);
        if (error == kPgNoError)
            error = PgEngineWriteEmbeds(GetRozavRef(), StreamWriteProc, &position, handle.Ref());
        if (error == kPgNoError)
            error = PgEngineSaveSingleKey(GetRozavRef(), kPgEndKey, StreamWriteProc, &position,
                                          handle.Ref());
        if (error != kPgNoError)
            throw QSFileException(int(error));
    }
    WriteTextData(stream);
    DidWrite();
}

int64_t QSRozavWrapper::StreamWriteProc(void* data, int64_t verb, int64_t* position,
                                        int64_t* length, mem_reference context) {
    auto* stream = static_cast<QSOStream*>(StreamHandle::StreamOf(context));
    if (verb == kPgDataCopyToBuffer) {
        stream->WriteBytes(data, QSClampToInt(*length));
    } else if (verb == kPgDataCopyToReference) {
        PgEngineLocked<uint8_t> bytes(static_cast<mem_reference>(data));
        stream->WriteBytes(bytes.Get(), QSClampToInt(*length));
    } else {
        return kPgNoError;
    }
    *position += *length;
    return kPgNoError;
}

int64_t QSRozavWrapper::StreamReadProc(void* data, int64_t verb, int64_t* position, int64_t* length,
                                       mem_reference context) {
    auto* stream = static_cast<QSIStream*>(StreamHandle::StreamOf(context));
    if (verb == kPgDataSize) {
        *static_cast<int64_t*>(data) = stream->GetReadEnd();
        return kPgNoError;
    }
    if (verb != kPgDataCopyToBuffer && verb != kPgDataCopyToReference)
        return kPgNoError;
    if (*position != stream->Tell())
        stream->Seek(QSClampToInt(*position));
    const int count = QSClampToInt(*length);
    if (verb == kPgDataCopyToBuffer) {
        stream->ReadBytes(data, count);
    } else {
        auto* bytes = static_cast<mem_reference>(data);
        PgEngineSetMemorySize(bytes, count);
        PgEngineLocked<uint8_t> into(bytes);
        stream->ReadBytes(into.Get(), count);
    }
    *position += *length;
    return kPgNoError;
}

void QSRozavWrapper::Assign(const QSRozavWrapper& other) {
    if (&other == this)
        return;
    QSMemObject memory(1024, 1024);
    QSOStream output(&memory);
    output.WriteObject(static_cast<const QSStreamObject&>(other));
    memory.SetPosition(0);
    QSIStream input(&memory);
    input.ReadObject(static_cast<QSStreamObject&>(*this));
}

void QSRozavWrapper::DidRead() {
    AttachToRozavRef();
    if (!mBorrowed)
        MakeInactive(mRozavRef, true);
}

int32_t QSRozavWrapper::GetTextLength() const {
    return Narrow(PgEngineGetTextLength(mRozavRef));
}

std::pair<int64_t, int64_t> QSRozavWrapper::GetRozavRange(const QSRangeSpec& range) {
    const QSGenericRange<int> resolved = GetRange(range);
    return {resolved.start, resolved.end};
}

void QSRozavWrapper::AttachToRozavRef() {
    if (mBorrowed)
        return;
    PgEngineRecordLock rec(mRozavRef);
    rec->user_refcon = reinterpret_cast<intptr_t>(this);
}

QSRozavWrapper* QSRozavWrapper::GetOwner(mem_reference record) {
    if (!record)
        return nullptr;
    PgEngineRecordLock rec(record);
    return reinterpret_cast<QSRozavWrapper*>(rec->user_refcon);
}

QSRozavWrapper* QSRozavWrapper::GetOwner(const rozav_rec* record) {
    return record ? reinterpret_cast<QSRozavWrapper*>(record->user_refcon) : nullptr;
}

bool IsCharClassAt(QSRozavWrapper& text, int offset, int mask) {
    if (offset < 0 || offset >= text.GetTextLength())
        return false;
    const UChar32 unit = text.GetCharacterAt(offset);
    return ((mask & kPunctuationClass) && u_ispunct(unit)) ||
           ((mask & kSpaceClass) && u_isspace(unit)) ||
           ((mask & kWhitespaceClass) && u_isWhitespace(unit));
}

bool IsPunctOrSpaceAt(QSRozavWrapper& text, int offset) {
    return IsCharClassAt(text, offset, kPunctuationClass | kWhitespaceClass | kSpaceClass);
}

bool IsSpaceAt(QSRozavWrapper& text, int offset) {
    return IsCharClassAt(text, offset, kWhitespaceClass | kSpaceClass);
}

QSRozavWrapper::StreamHandle::StreamHandle(void* stream, mem_reference record)
    : mRef(PgEngineAllocMemory(PgEngineGetMemoryGlobals(record), sizeof(void*), 1, 0, true)) {
    PgEngineLocked<void*> slot(mRef);
    *slot = stream;
}

QSRozavWrapper::StreamHandle::~StreamHandle() {
    PgEngineDisposeMemory(mRef);
}

void* QSRozavWrapper::StreamHandle::StreamOf(mem_reference ref) {
    PgEngineLocked<void*> slot(ref);
    return *slot;
}
