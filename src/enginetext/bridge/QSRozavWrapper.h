// The base of every text that lives in the layout engine: it owns or borrows one engine
// record, resolves range specifications against it and streams it.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRecord.h"
#include "text/ranges/QSRangeSpecAccessor.h"

#include <chrono>
#include <cstdint>
#include <utility>

class QSIStream;
class QSOStream;
class QSRangeSpec;
class QSRozavText;

class QSRozavWrapper : public QSRangeSpecAccessor, public QSStreamObject {
public:
    // A new, empty record of its own, inactive.
    QSRozavWrapper();
    // A record of its own holding a full copy of the source record, inactive.
    explicit QSRozavWrapper(mem_reference source);
    // The record as it is; a borrowed record is neither claimed nor disposed.
    QSRozavWrapper(mem_reference record, bool borrowed);
    QSRozavWrapper(const QSRozavWrapper&) = delete;
    QSRozavWrapper& operator=(const QSRozavWrapper&) = delete;
    // Disposes a record of its own.
    ~QSRozavWrapper() override;

    QSGenericRange<int> GetParagraphRange(int offset) override;
    QSGenericRange<int> GetWordRange(int offset) override;
    QSGenericRange<int> GetLineRange(int offset) override;
    QSGenericRange<int> GetPageRange(int page) override;
    // Pages are counted from 0, in the record that layout queries read. The page of the line
    // that holds the offset, its block laid out first when asked.
    int GetPageOfOffset(int offset, bool layOut);
    // The last page + 1 of the last block laid out so far; of the last block, every block laid
    // out first, when asked.
    int GetLaidOutPageCount(bool layOut);
    // Lays the blocks out in order, from the first one a layout would change, until the time is
    // up. True once every block stands laid out.
    bool LayOutAhead(std::chrono::steady_clock::time_point until);
    // Lays blocks out in order until one reaches the page.
    bool IsPageLaidOut(int page);
    // From the lowest to the highest selection point; the flag is the highest point's mark
    // of a caret placed past the end of its line.
    QSGenericRange<int> GetSelection() override;
    QSGenericRange<int> GetDocumentRange() override;
    int GetPosition(const QSPositionSpec& position) override;
    int GetOffsetAtPoint(const QSGenericPoint<int>& point) override;
    int GetAnchor() override;
    QSGenericRange<int> GetVisibleRange() override;
    std::uint16_t GetCharacterAt(int offset) override;
    // The record that layout queries read: this text's own here.
    virtual mem_reference GetEffectiveRozavRef();
    virtual mem_reference GetEffectiveRozavRef() const;

    // The stored form: the engine's packed document data, then the text's own data.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;
    // Copies the other text in by writing it to memory and reading it back, so that derived
    // texts copy their own data too. Nothing happens for the text itself.
    virtual void Assign(const QSRozavWrapper& other);
    virtual void WillWrite(QSOStream&) const {}
    virtual void DidWrite() const {}
    virtual void WillRead(QSIStream&) {}
    // Claims the record again, since reading may have replaced its contents, and makes a
    // record of its own inactive.
    virtual void DidRead();
    virtual void ReadTextData(QSIStream&) {}
    virtual void WriteTextData(QSOStream&) const {}
    virtual bool IsRozavRefBorrowed() const { return mBorrowed != 0; }
    // The engine text this wrapper is, if it is one: the engine's procedures ask for every line
    // they build, so no cast looks it up.
    virtual QSRozavText* AsRozavText() { return nullptr; }

    mem_reference GetRozavRef() const { return mRozavRef; }
    // The end offset of the whole text.
    int32_t GetTextLength() const;
    // The range spec resolved against this text, as the engine's 64-bit pair.
    std::pair<int64_t, int64_t> GetRozavRange(const QSRangeSpec& range);
    // Writes this wrapper into the record as its owner, unless the record is borrowed.
    void AttachToRozavRef();

    // The wrapper that owns the record; null for a borrowed record or one without owner.
    static QSRozavWrapper* GetOwner(mem_reference record);
    // The same for a record the engine holds locked, as its procedures receive it.
    static QSRozavWrapper* GetOwner(const rozav_rec* record);

private:
    // The stream that the engine's data procedures read and write, held in a reference of one
    // pointer for as long as a read or write lasts.
    class StreamHandle {
    public:
        StreamHandle(void* stream, mem_reference record);
        ~StreamHandle();
        StreamHandle(const StreamHandle&) = delete;
        StreamHandle& operator=(const StreamHandle&) = delete;
        mem_reference Ref() const { return mRef; }
        static void* StreamOf(mem_reference ref);

    private:
        mem_reference mRef;
    };
    // The engine's data procedures over the streams: they move the stream to the position
    // asked and read or write the bytes, which the stream checks against its end.
    static int64_t StreamWriteProc(void* data, int64_t verb, int64_t* position, int64_t* length,
                                   mem_reference context);
    static int64_t StreamReadProc(void* data, int64_t verb, int64_t* position, int64_t* length,
                                  mem_reference context);

    mem_reference mRozavRef = nullptr;
    int32_t mBorrowed = 0;
};

// Character classes of the unit at an offset: bit 1 punctuation, bit 2 white space, bit 4
// space. False outside the text.
bool IsCharClassAt(QSRozavWrapper& text, int offset, int mask);
// Punctuation, white space or space.
bool IsPunctOrSpaceAt(QSRozavWrapper& text, int offset);
// White space or space.
bool IsSpaceAt(QSRozavWrapper& text, int offset);
