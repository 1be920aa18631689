// Reads typed values in the program's binary encoding from a byte stream: big-endian
// integers, little-endian doubles and UTF-16 units, length-prefixed strings and
// length-framed objects. Every length and count is checked against the bytes that
// remain before it is trusted, and no reader reads past the frame of its object.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericDimension.h"
#include "core/geometry/QSGenericOffset.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "core/strings/QSString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSFileStream;
class QSMemObject;
class QSOStream;
class QSProgressUpdater;
class QSStreamIMP;
class QSStreamObject;

class QSIStream {
public:
    static constexpr int32_t kCurrentVersion = 12;
    // Legacy text encodings of strings from files of version 9 and lower.
    static constexpr int16_t kNoEncoding = 0;
    static constexpr int16_t kWindows1252 = 1;
    static constexpr int16_t kMacRoman = 2;

    // Over an implementation the caller keeps.
    explicit QSIStream(QSStreamIMP* imp);
    // Over a memory object, read from its start.
    explicit QSIStream(QSMemObject* memObject);
    explicit QSIStream(QSFileStream* fileStream);
    virtual ~QSIStream();

    QSIStream(const QSIStream&) = delete;
    QSIStream& operator=(const QSIStream&) = delete;

    virtual int Tell() const;
    virtual void Seek(int position);
    virtual bool AtEnd() const;
    virtual int Size() const;
    // Back to the start, with no read limit.
    virtual void Rewind();
    virtual QSStreamIMP* GetImp() const { return mImp; }

    // A reader that finds nothing to read (CanRead false) leaves its target as it was. A
    // value cut off by the end of the data or of the object's frame, and a length or
    // count that the remaining bytes cannot hold, raise "Corrupted file".
    virtual QSIStream& ReadInt8(int8_t& value);
    virtual QSIStream& ReadInt16(int16_t& value);
    // Eight bytes of which the first four carry the value (four bytes before version 10).
    virtual QSIStream& ReadLong(long& value);
    virtual QSIStream& ReadInt32(int32_t& value);
    virtual QSIStream& ReadDouble(double& value);
    virtual QSIStream& ReadBool(bool& value);
    virtual QSIStream& ReadUInt64(uint64_t& value);
    // A negative length leaves the target; 0 empties it.
    virtual QSIStream& ReadString(std::string& value);
    // A length of 0 leaves the target.
    virtual QSIStream& ReadU16String(std::u16string& value);
    // A length of 0 or less leaves the target.
    virtual QSIStream& ReadQSString(QSString& value);
    // The vector and list readers append to what the target holds.
    virtual QSIStream& ReadQSStringVector(std::vector<QSString>& values);
    virtual QSIStream& ReadStringVector(std::vector<std::string>& values);
    virtual QSIStream& ReadUUIDList(std::vector<QSUUID>& values);
    virtual QSIStream&
    ReadMemObjectMap(std::map<std::string, std::unique_ptr<QSMemObject>>& values);
    virtual QSIStream& ReadOffset(QSGenericOffset<int>& value);
    virtual QSIStream& ReadPoint(QSGenericPoint<int>& value);
    virtual QSIStream& ReadRect(QSGenericRect<int>& value);
    virtual QSIStream& ReadDimension(QSGenericDimension<int>& value);
    virtual QSIStream& ReadRange(QSGenericRange<int>& value);
    // Copies a length-prefixed block of bytes to the output stream.
    virtual QSIStream& ReadBlock(QSOStream& output);
    // A framed object: its length, then its own bytes. A length of -1 marks an absent
    // object, which is left untouched. The object's Read sees only its own frame, and
    // whatever it leaves unread is skipped.
    virtual QSIStream& ReadObject(QSStreamObject& object);
    virtual QSIStream& ReadBytes(void* destination, int count);
    // Keys name values for streams that want them; the binary streams ignore them.
    virtual bool BeginKey(const std::string& name);
    virtual void EndKey();
    // Not at the end of the data, and before the end of the object being read.
    virtual bool CanRead() const;

    bool ReadKeyedInt(const std::string& name, int32_t& value);
    bool ReadKeyedBool(const std::string& name, bool& value);
    bool ReadKeyedObject(const std::string& name, QSStreamObject& object);

    void SetVersion(int32_t version) { mVersion = version; }
    int32_t GetVersion() const { return mVersion; }
    void SetTextEncoding(int16_t encoding) { mTextEncoding = encoding; }
    int16_t GetTextEncoding() const { return mTextEncoding; }
    // The end of the object being read, or the size when there is none.
    int GetReadEnd() const;
    // Narrows reading to end at the given offset, which must lie within the current read end,
    // for as long as it lives; the old read end comes back however the scope is left.
    class ReadLimitScope {
    public:
        ReadLimitScope(QSIStream& stream, int32_t end)
            : mStream(stream), mSavedLimit(stream.NarrowReadLimit(end)) {}
        ~ReadLimitScope() { mStream.mReadLimit = mSavedLimit; }
        ReadLimitScope(const ReadLimitScope&) = delete;
        ReadLimitScope& operator=(const ReadLimitScope&) = delete;

    private:
        QSIStream& mStream;
        int32_t mSavedLimit;
    };
    // Shows how far the reading has come, over the bytes from here to the end.
    void BeginProgress();
    void EndProgress();
    // Copies the whole stream from its start.
    void CopyAllTo(QSOStream& output);

    static void CopyBytes(QSIStream& input, QSOStream& output, int count);
    // Re-encodes the 8-bit text of an old file as UTF-8; other encodings leave it as it is.
    static void ConvertLegacyString(std::string& text, int16_t encoding);
    static unsigned short ConvertLegacyChar(unsigned char c, int16_t encoding);

    // Throws "Corrupted file" unless count bytes remain before the read end.
    void CheckRemaining(int64_t count) const;
    // Throws "Corrupted file" unless a count of elements of at least elementSize bytes
    // each fits in what remains: readers check a stored count before they reserve or loop.
    void CheckCount(int32_t count, int elementSize) const;

private:
    explicit QSIStream(std::unique_ptr<QSStreamIMP> ownedImp);
    // Answers the limit it replaced.
    int32_t NarrowReadLimit(int32_t end);
    void Attach();
    // The one transfer under every value: false, with nothing consumed, when CanRead is.
    bool Transfer(void* destination, int count);
    template <typename T> void ReadBigEndian(T& value);
    template <typename T> void ReadLittleEndian(T& value);
    template <typename Element, typename ReadElement>
    void ReadElements(std::vector<Element>& values, int elementSize, ReadElement readElement);

    std::unique_ptr<QSStreamIMP> mOwnedImp;
    QSStreamIMP* mImp;
    // Reads over a plain memory object skip the virtual calls of the byte interface.
    QSMemObject* mMemObject = nullptr;
    int32_t mReadLimit = -1;
    bool mReportProgress = false;
    // Made by the first BeginProgress; a stream that never shows progress needs none.
    std::unique_ptr<QSProgressUpdater> mProgress;
    int32_t mVersion = kCurrentVersion;
    int16_t mTextEncoding = kNoEncoding;
    int mObjectDepth = 0;
};

// A memory block: int32 length, then the bytes.
QSIStream& operator>>(QSIStream& stream, QSMemObject& memObject);
// An identifier stored as its text form.
QSIStream& operator>>(QSIStream& stream, QSUUID& id);
