/*
 * Turns typed values into bytes on a byte implementation, which is emptied when the stream is
 * built. The typed writers end in WriteBytes, where the target grows and progress is reported.
 * Integers go out big-endian, but doubles and 64-bit unsigned values go out little-endian.
 * Strings, lists and blocks carry an int32 length or count in front. An object gets a frame whose
 * length is known only after its body is written, so the implementation must be able to seek back.
 */
#include "core/streams/QSOStream.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStreamIMP.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/bytestreams/QSMemStreamIMP.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSStreamObject.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSProgressUpdater.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {
// Lengths are stored as int32, so a larger size raises an exception here; a plain cast would turn
// 2147483648 into a negative length.
int32_t CheckedLength(size_t length) {
    if (length > static_cast<size_t>(INT32_MAX))
        throw QSException("Value too large to store", 0);
    return static_cast<int32_t>(length);
}
} // namespace

// mOwnedImp is declared before mImp and so is initialised first; swapping the two members would
// make mImp read an unset pointer.
QSOStream::QSOStream(std::unique_ptr<QSStreamIMP> ownedImp)
    : mOwnedImp(std::move(ownedImp)), mImp(mOwnedImp.get()) {
    Attach();
}

QSOStream::QSOStream(QSStreamIMP* imp) : mImp(imp) {
    Attach();
}

QSOStream::QSOStream(QSMemObject* memObject)
    : QSOStream(std::make_unique<QSMemStreamIMP>(memObject)) {}

QSOStream::QSOStream(QSFileStream* fileStream)
    : QSOStream(std::make_unique<QSFileStreamIMP>(fileStream)) {
    mReportProgress = true;
}

void QSOStream::Attach() {
    // The shortcut depends on the implementation's actual type, so a caller's own QSMemStreamIMP
    // gets it as well.
    if (auto* memImp = dynamic_cast<QSMemStreamIMP*>(mImp))
        mMemObject = memImp->GetMemObject();
    // Virtual calls do not reach a subclass during construction, so a subclass's Reset does not
    // run here.
    QSOStream::Reset();
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
QSOStream::~QSOStream() = default;

void QSOStream::Seek(int position) {
    mImp->Seek(position);
}

int QSOStream::Tell() const {
    return mImp->Tell();
}

bool QSOStream::AtEnd() const {
    return mImp->Tell() == mImp->Size();
}

int QSOStream::Size() const {
    return mImp->Size();
}

void QSOStream::Reset() {
    mImp->SetSize(0);
    mImp->Seek(0);
}

// The qualified call skips an overridden Reset; a subclass that needs more done here must override
// this method too.
void QSOStream::ResetForTemplate() {
    QSOStream::Reset();
}

QSOStream& QSOStream::WriteBytes(const void* source, int count) {
    // An empty value ends here, so its source pointer is not looked at.
    if (count <= 0)
        return *this;
    // The position shown is the one before this block is written.
    if (mReportProgress && mProgress)
        mProgress->Update(Tell());
    // The memory object takes the bytes directly; the size check and the growth below apply to
    // other implementations.
    if (mMemObject) {
        mMemObject->Write(source, count);
        return *this;
    }
    const int position = mImp->Tell();
    // The sum is taken in 64 bits because it could overflow an int: 2147483000 + 1000 gives
    // 2147484000, which is over the limit and throws.
    if (int64_t{position} + count > INT32_MAX)
        throw QSException("Stream too large", 0);
    // Grows the target before writing, but does not shrink it: 4 bytes written at position 10 of a
    // 100-byte stream leave its size at 100. WriteObject needs this when it goes back to patch a
    // length.
    mImp->SetSize(std::max(position + count, mImp->Size()));
    mImp->Write(source, count);
    return *this;
}

// Fills the array from its last byte backwards, so 0x01020304 is stored as 01 02 03 04 whatever
// the machine's byte order. The shifts work on the unsigned form, which keeps a negative value's
// bit pattern.
template <typename T> QSOStream& QSOStream::WriteBigEndian(T value) {
    unsigned char bytes[sizeof(T)];
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = sizeof(T); i-- > 0;) {
        bytes[i] = static_cast<unsigned char>(bits & 0xFF);
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
    return WriteBytes(bytes, sizeof(T));
}

// A double is stored by its bit pattern, lowest byte first: 1.0 is 0x3FF0000000000000 and becomes
// 00 00 00 00 00 00 F0 3F.
template <typename T> QSOStream& QSOStream::WriteLittleEndian(T value) {
    unsigned char bytes[sizeof(T)];
    uint64_t bits;
    if constexpr (std::is_floating_point_v<T>)
        bits = std::bit_cast<uint64_t>(value);
    else
        bits = value;
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
    return WriteBytes(bytes, sizeof(T));
}

QSOStream& QSOStream::WriteInt8(int8_t value) {
    return WriteBigEndian(value);
}

QSOStream& QSOStream::WriteInt16(int16_t value) {
    return WriteBigEndian(value);
}

QSOStream& QSOStream::WriteInt32(int32_t value) {
    return WriteBigEndian(value);
}

QSOStream& QSOStream::WriteUInt32(uint32_t value) {
    return WriteBigEndian(value);
}

QSOStream& QSOStream::WriteLong(long value) {
    // Only the low 32 bits are kept; the second word repeats the sign of the lowest byte,
    // as every reader of these files expects.
    const auto low = static_cast<uint32_t>(value);
    // Bit 7 decides: 128 is stored as 00 00 00 80 FF FF FF FF, and 256 as 00 00 01 00 00 00 00 00.
    const uint32_t high = (low & 0x80) ? 0xFFFFFFFFu : 0u;
    unsigned char bytes[8];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(low >> (24 - 8 * i));
        bytes[4 + i] = static_cast<unsigned char>(high >> (24 - 8 * i));
    }
    return WriteBytes(bytes, 8);
}

QSOStream& QSOStream::WriteDouble(double value) {
    return WriteLittleEndian(value);
}

// A bool takes two bytes, 00 01 or 00 00.
QSOStream& QSOStream::WriteBool(bool value) {
    return WriteInt16(value ? 1 : 0);
}

QSOStream& QSOStream::WriteUInt64(uint64_t value) {
    return WriteLittleEndian(value);
}

QSOStream& QSOStream::WriteString(const std::string& value) {
    const int32_t length = CheckedLength(value.size());
    WriteInt32(length);
    return WriteBytes(value.data(), length);
}

// The length counts bytes, not UTF-16 units, and each unit goes low byte first although the length
// is big-endian: "AB" is stored as 00 00 00 04, then 41 00 42 00.
QSOStream& QSOStream::WriteU16String(const std::u16string& value) {
    const int32_t length = CheckedLength(value.size() * 2);
    WriteInt32(length);
    std::string bytes(static_cast<size_t>(length), '\0');
    for (size_t i = 0; i < value.size(); ++i) {
        bytes[2 * i] = static_cast<char>(value[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(value[i] >> 8);
    }
    return WriteBytes(bytes.data(), length);
}

QSOStream& QSOStream::WriteQSString(const QSString& value) {
    WriteInt32(value.GetLength());
    return WriteBytes(value.Data(), value.GetLength());
}

QSOStream& QSOStream::WriteCString(const char* value) {
    return WriteQSString(QSString(value));
}

// The count comes first and each string keeps its own length, so "a" and "bc" take 4 + 5 + 6 = 15
// bytes.
QSOStream& QSOStream::WriteStringVector(const std::vector<std::string>& values) {
    WriteInt32(CheckedLength(values.size()));
    for (const std::string& value : values)
        WriteString(value);
    return *this;
}

QSOStream& QSOStream::WriteQSStringVector(const std::vector<QSString>& values) {
    WriteInt32(CheckedLength(values.size()));
    for (const QSString& value : values)
        WriteQSString(value);
    return *this;
}

QSOStream& QSOStream::WriteUUIDList(const std::vector<QSUUID>& values) {
    WriteInt32(CheckedLength(values.size()));
    for (const QSUUID& value : values)
        *this << value;
    return *this;
}

// Entries go out in key order. A null block keeps its key and is stored with length 0, so in the
// file it looks the same as an empty block.
QSOStream&
QSOStream::WriteMemObjectMap(const std::map<std::string, std::unique_ptr<QSMemObject>>& values) {
    WriteInt32(CheckedLength(values.size()));
    for (const auto& [key, memObject] : values) {
        WriteString(key);
        if (memObject)
            *this << *memObject;
        else
            WriteInt32(0);
    }
    return *this;
}

QSOStream& QSOStream::WriteOffset(const QSGenericOffset<int>& value) {
    return WriteInt32(value.x).WriteInt32(value.y);
}

QSOStream& QSOStream::WritePoint(const QSGenericPoint<int>& value) {
    return WriteInt32(value.x).WriteInt32(value.y);
}

// Stores the corners, not the size: x 10 with width 30 gives right 40. The sums are unsigned so
// that extreme values wrap, where signed overflow would be undefined.
QSOStream& QSOStream::WriteRect(const QSGenericRect<int>& value) {
    const auto right =
        static_cast<int32_t>(static_cast<uint32_t>(value.x) + static_cast<uint32_t>(value.width));
    const auto bottom =
        static_cast<int32_t>(static_cast<uint32_t>(value.y) + static_cast<uint32_t>(value.height));
    return WriteInt32(value.x).WriteInt32(value.y).WriteInt32(right).WriteInt32(bottom);
}

QSOStream& QSOStream::WriteDimension(const QSGenericDimension<int>& value) {
    return WriteInt32(value.width).WriteInt32(value.height);
}

QSOStream& QSOStream::WriteRange(const QSGenericRange<int>& value) {
    return WriteInt32(value.start).WriteInt32(value.end);
}

// Starts at the input's current position; a position at or past the end gives an empty block of
// length 0.
QSOStream& QSOStream::WriteBlock(QSIStream& input) {
    const int length = std::max(0, input.Size() - input.Tell());
    WriteInt32(length);
    QSIStream::CopyBytes(input, *this, length);
    return *this;
}

// The -1 holds the place of the length. With the frame at 100 and a 20-byte body, the end is 124
// and 124 - 100 - 4 = 20 is written at 100. Nested objects work because each call keeps its own
// position.
QSOStream& QSOStream::WriteObject(const QSStreamObject& object) {
    const int lengthPosition = Tell();
    WriteInt32(-1);
    object.Write(*this);
    const int end = Tell();
    mImp->Seek(lengthPosition);
    WriteInt32(end - lengthPosition - 4);
    // Returns to the end, or the next value would overwrite the body.
    mImp->Seek(end);
    return *this;
}

// Absent is -1, which keeps it apart from a present object with an empty body, whose length is 0.
QSOStream& QSOStream::WriteObject(const QSStreamObject* object) {
    if (object)
        return WriteObject(*object);
    return WriteInt32(-1);
}

// The updater is created once and used again by later calls.
void QSOStream::BeginProgress(int total) {
    mReportProgress = true;
    if (!mProgress)
        mProgress = std::make_unique<QSProgressUpdater>();
    mProgress->Begin(QSStringResourceMgr::GetString(QSCoreStrings::kWriting), true, total, false);
}

void QSOStream::EndProgress() {
    mReportProgress = false;
    if (mProgress)
        mProgress->End();
}

// With both key methods empty, the keyed writers below produce the same bytes as the plain ones.
void QSOStream::BeginKey(const std::string&) {}

void QSOStream::EndKey() {}

void QSOStream::WriteKeyedInt(const std::string& name, int32_t value) {
    BeginKey(name);
    WriteInt32(value);
    EndKey();
}

void QSOStream::WriteKeyedBool(const std::string& name, bool value) {
    BeginKey(name);
    WriteBool(value);
    EndKey();
}

void QSOStream::WriteKeyedObject(const std::string& name, const QSStreamObject& object) {
    BeginKey(name);
    WriteObject(object);
    EndKey();
}

QSOStream& operator<<(QSOStream& stream, const QSMemObject& memObject) {
    stream.WriteInt32(memObject.GetLength());
    return stream.WriteBytes(memObject.GetData(), memObject.GetLength());
}

// The text goes through WriteString, so its 36 characters follow a 4-byte length, 40 bytes in all.
QSOStream& operator<<(QSOStream& stream, const QSUUID& id) {
    return stream.WriteString(QSUUIDTools::ToString(id));
}
