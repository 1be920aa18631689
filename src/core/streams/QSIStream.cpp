/*
 * Decodes typed values from a byte source; the scalar readers end in Transfer, which takes bytes
 * straight from a memory object or through the implementation's virtual calls. The read limit and
 * the source's size together bound a transfer, and ReadObject narrows that limit to one object's
 * frame while the object reads itself. Compound readers build on the scalar ones and check stored
 * lengths and counts before they allocate. Version and text encoding are consulted at the moment
 * of reading, so they must be set before the strings and longs they affect.
 */
#include "core/streams/QSIStream.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStreamIMP.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/bytestreams/QSMemStreamIMP.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/ui/QSProgressUpdater.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>

namespace {
// Framed objects nest only as deep as the object kinds do; a deeper chain is forged.
constexpr int kMaxObjectDepth = 256;

[[noreturn]] void ThrowCorrupted() {
    throw QSException("Corrupted file", 0);
}

// Each byte is widened to unsigned before its shift, so a first byte of 0x80 or more never reaches
// a sign bit. Bytes 00 00 01 02 give 258.
uint32_t BigEndian32(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

// Bytes 0x80 ... 0xFF of Mac OS Roman, in the edition with the euro sign at 0xDB.
constexpr unsigned short kMacRomanTable[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// Bytes 0x80 ... 0x9F of Windows-1252; its five unassigned bytes show as a white box.
constexpr unsigned short kWindows1252Table[32] = {
    0x20AC, 0x25AF, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x25AF, 0x017D, 0x25AF, 0x25AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x25AF, 0x017E, 0x0178,
};
} // namespace

// mImp is initialised from mOwnedImp, which works because the class declares mOwnedImp first;
// members are initialised in declaration order, not in the order written here.
QSIStream::QSIStream(std::unique_ptr<QSStreamIMP> ownedImp)
    : mOwnedImp(std::move(ownedImp)), mImp(mOwnedImp.get()) {
    Attach();
}

QSIStream::QSIStream(QSStreamIMP* imp) : mImp(imp) {
    Attach();
}

QSIStream::QSIStream(QSMemObject* memObject)
    : QSIStream(std::make_unique<QSMemStreamIMP>(memObject)) {}

QSIStream::QSIStream(QSFileStream* fileStream)
    : QSIStream(std::make_unique<QSFileStreamIMP>(fileStream)) {}

void QSIStream::Attach() {
    // The test is on the dynamic type, so a memory implementation passed in by the caller gets the
    // direct path too. Tell and Seek still go through mImp while Transfer moves the memory object,
    // so both must share one position.
    if (auto* memImp = dynamic_cast<QSMemStreamIMP*>(mImp))
        mMemObject = memImp->GetMemObject();
    Rewind();
}

QSIStream::~QSIStream() = default;

int QSIStream::Tell() const {
    return mImp->Tell();
}

void QSIStream::Seek(int position) {
    mImp->Seek(position);
}

bool QSIStream::AtEnd() const {
    return mImp->Tell() == mImp->Size();
}

int QSIStream::Size() const {
    return mImp->Size();
}

void QSIStream::Rewind() {
    mImp->Seek(0);
    mReadLimit = -1;
}

bool QSIStream::CanRead() const {
    const int position = mImp->Tell();
    return position != mImp->Size() && (mReadLimit == -1 || position < mReadLimit);
}

int QSIStream::GetReadEnd() const {
    return mReadLimit == -1 ? mImp->Size() : mReadLimit;
}

// The new end is checked against the old limit before it replaces it, so frames can only shrink
// inwards. An end equal to the position gives an empty frame; one behind it throws and leaves the
// limit unchanged.
int32_t QSIStream::NarrowReadLimit(int32_t end) {
    CheckRemaining(int64_t{end} - Tell());
    return std::exchange(mReadLimit, end);
}

void QSIStream::CheckRemaining(int64_t count) const {
    // Without a limit, INT32_MAX lets the minimum pick the object's length. With limit 50, length
    // 80 and position 45, five bytes remain.
    const int64_t remaining = mMemObject
                                  ? int64_t{std::min(mReadLimit == -1 ? INT32_MAX : mReadLimit,
                                                     mMemObject->GetLength())} -
                                        mMemObject->GetPosition()
                                  : int64_t{GetReadEnd()} - Tell();
    if (count < 0 || count > remaining)
        ThrowCorrupted();
}

void QSIStream::CheckCount(int32_t count, int elementSize) const {
    // The product is taken in 64 bits: a count of 1000000000 with 8-byte elements is compared as
    // 8000000000 instead of wrapping. A negative count stays negative and is refused.
    CheckRemaining(int64_t{count} * elementSize);
}

bool QSIStream::Transfer(void* destination, int count) {
    if (mReportProgress && mProgress)
        mProgress->Update(Tell());
    if (mMemObject) {
        // The same checks as below, without a virtual call per value.
        const int position = mMemObject->GetPosition();
        const int length = mMemObject->GetLength();
        const int end = mReadLimit == -1 ? length : std::min(mReadLimit, length);
        // Nothing left is an ordinary answer, a partial value is an error: with end 10, position
        // 10 returns false, while four bytes wanted at position 8 throw.
        if (position >= end)
            return false;
        if (count > end - position)
            ThrowCorrupted();
        mMemObject->Read(destination, count);
        return true;
    }
    if (!CanRead())
        return false;
    CheckRemaining(count);
    if (mImp->Read(destination, count) != count)
        ThrowCorrupted();
    return true;
}

// The result of Transfer is dropped, so at the read end the destination silently keeps its
// contents. Callers that must have the bytes check the remaining count first.
QSIStream& QSIStream::ReadBytes(void* destination, int count) {
    if (count > 0)
        Transfer(destination, count);
    return *this;
}

// Bytes accumulate in the unsigned type and are cast once at the end: FF FE read as int16_t
// becomes 0xFFFE, then -2.
template <typename T> void QSIStream::ReadBigEndian(T& value) {
    unsigned char bytes[sizeof(T)] = {};
    if (!Transfer(bytes, sizeof(T)))
        return;
    std::make_unsigned_t<T> result = 0;
    for (unsigned char byte : bytes)
        result = static_cast<std::make_unsigned_t<T>>(result << 8 | byte);
    value = static_cast<T>(result);
}

// Walks from the last byte down, so the first byte stored ends up lowest: 01 02 followed by six
// zeros gives 513. The bit_cast compiles only for floating types of eight bytes.
template <typename T> void QSIStream::ReadLittleEndian(T& value) {
    unsigned char bytes[sizeof(T)] = {};
    if (!Transfer(bytes, sizeof(T)))
        return;
    uint64_t result = 0;
    for (size_t i = sizeof(T); i-- > 0;)
        result = result << 8 | bytes[i];
    if constexpr (std::is_floating_point_v<T>)
        value = std::bit_cast<T>(result);
    else
        value = static_cast<T>(result);
}

QSIStream& QSIStream::ReadInt8(int8_t& value) {
    ReadBigEndian(value);
    return *this;
}

QSIStream& QSIStream::ReadInt16(int16_t& value) {
    ReadBigEndian(value);
    return *this;
}

QSIStream& QSIStream::ReadInt32(int32_t& value) {
    ReadBigEndian(value);
    return *this;
}

QSIStream& QSIStream::ReadLong(long& value) {
    // The old layout below assigns from a local, so without this check an exhausted stream would
    // overwrite value with 0.
    if (!CanRead())
        return *this;
    if (mVersion < 10) {
        int32_t low = 0;
        ReadInt32(low);
        value = low;
        return *this;
    }
    // All eight bytes are consumed to keep the position right. The cast to int32_t comes before
    // widening, so FF FF FF FF in the first four gives -1 even where long has 64 bits.
    unsigned char bytes[8] = {};
    if (Transfer(bytes, 8))
        value = static_cast<int32_t>(BigEndian32(bytes));
    return *this;
}

QSIStream& QSIStream::ReadDouble(double& value) {
    ReadLittleEndian(value);
    return *this;
}

QSIStream& QSIStream::ReadBool(bool& value) {
    if (!CanRead())
        return *this;
    int16_t stored = 0;
    ReadInt16(stored);
    value = stored != 0;
    return *this;
}

QSIStream& QSIStream::ReadUInt64(uint64_t& value) {
    ReadLittleEndian(value);
    return *this;
}

QSIStream& QSIStream::ReadString(std::string& value) {
    // Stays -1 when there is nothing to read, which then takes the same exit as a stored negative
    // length.
    int32_t length = -1;
    ReadInt32(length);
    if (length < 0)
        return *this;
    CheckRemaining(length);
    value.resize(static_cast<size_t>(length));
    ReadBytes(value.data(), length);
    // Runs after the bytes are in, because the stored length counts the old 8-bit characters and
    // the UTF-8 result can be longer.
    if (mVersion <= 9 && mTextEncoding != kNoEncoding)
        ConvertLegacyString(value, mTextEncoding);
    return *this;
}

QSIStream& QSIStream::ReadU16String(std::u16string& value) {
    unsigned char lengthBytes[4] = {};
    if (!Transfer(lengthBytes, 4))
        return *this;
    const uint32_t length = BigEndian32(lengthBytes);
    if (length == 0)
        return *this;
    // An odd length cannot be whole UTF-16 units, and a larger one would not fit the int that
    // ReadBytes takes.
    if (length > static_cast<uint32_t>(INT32_MAX) || length % 2 != 0)
        ThrowCorrupted();
    CheckRemaining(length);
    std::u16string text(length / 2, u'\0');
    std::string bytes(length, '\0');
    ReadBytes(bytes.data(), static_cast<int>(length));
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    // Assigned only once complete, so a throw above leaves the caller's text as it was.
    value = std::move(text);
    return *this;
}

// Unlike ReadString, this applies no legacy encoding, whatever the version.
QSIStream& QSIStream::ReadQSString(QSString& value) {
    int32_t length = -1;
    ReadInt32(length);
    if (length <= 0)
        return *this;
    CheckRemaining(length);
    std::string text(static_cast<size_t>(length), '\0');
    ReadBytes(text.data(), length);
    value = QSString(std::move(text));
    return *this;
}

// elementSize is the least an element can occupy, 4 for a string's length prefix alone. With 40
// bytes remaining, a count of 11 needs 44 and throws before anything is reserved.
template <typename Element, typename ReadElement>
void QSIStream::ReadElements(std::vector<Element>& values, int elementSize,
                             ReadElement readElement) {
    if (!CanRead())
        return;
    int32_t count = 0;
    ReadInt32(count);
    CheckCount(count, elementSize);
    values.reserve(values.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // Starts fresh on each pass, so an element whose reader leaves its target alone is
        // appended with its default value and the count still holds.
        Element element{};
        readElement(element);
        values.push_back(std::move(element));
    }
}

QSIStream& QSIStream::ReadQSStringVector(std::vector<QSString>& values) {
    ReadElements(values, 4, [this](QSString& element) { ReadQSString(element); });
    return *this;
}

QSIStream& QSIStream::ReadStringVector(std::vector<std::string>& values) {
    ReadElements(values, 4, [this](std::string& element) { ReadString(element); });
    return *this;
}

QSIStream& QSIStream::ReadUUIDList(std::vector<QSUUID>& values) {
    ReadElements(values, 4, [this](QSUUID& element) { *this >> element; });
    return *this;
}

QSIStream&
QSIStream::ReadMemObjectMap(std::map<std::string, std::unique_ptr<QSMemObject>>& values) {
    if (!CanRead())
        return *this;
    int32_t count = 0;
    ReadInt32(count);
    // Eight bytes are the least per entry: the length prefix of the key and that of the block.
    CheckCount(count, 8);
    for (int32_t i = 0; i < count; ++i) {
        std::string key;
        ReadString(key);
        auto memObject = std::make_unique<QSMemObject>(0, 256);
        *this >> *memObject;
        // A repeated key replaces the earlier block. The entry is made only after its block was
        // read whole.
        values[key] = std::move(memObject);
    }
    return *this;
}

QSIStream& QSIStream::ReadOffset(QSGenericOffset<int>& value) {
    if (!CanRead())
        return *this;
    QSGenericOffset<int> read{};
    ReadInt32(read.x).ReadInt32(read.y);
    value = read;
    return *this;
}

QSIStream& QSIStream::ReadPoint(QSGenericPoint<int>& value) {
    if (!CanRead())
        return *this;
    QSGenericPoint<int> read{};
    ReadInt32(read.x).ReadInt32(read.y);
    value = read;
    return *this;
}

QSIStream& QSIStream::ReadRect(QSGenericRect<int>& value) {
    if (!CanRead())
        return *this;
    // The stream holds edges, the target a size: left 10 and right 50 give width 40, and reversed
    // edges give -40.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ReadInt32(left).ReadInt32(top).ReadInt32(right).ReadInt32(bottom);
    value.x = left;
    value.y = top;
    // Wrapping arithmetic: a forged pair of edges must not overflow.
    value.width = static_cast<int32_t>(static_cast<uint32_t>(right) - static_cast<uint32_t>(left));
    value.height = static_cast<int32_t>(static_cast<uint32_t>(bottom) - static_cast<uint32_t>(top));
    return *this;
}

QSIStream& QSIStream::ReadDimension(QSGenericDimension<int>& value) {
    if (!CanRead())
        return *this;
    QSGenericDimension<int> read{};
    ReadInt32(read.width).ReadInt32(read.height);
    value = read;
    return *this;
}

QSIStream& QSIStream::ReadRange(QSGenericRange<int>& value) {
    if (!CanRead())
        return *this;
    int32_t start = 0, end = 0;
    ReadInt32(start).ReadInt32(end);
    value = QSGenericRange<int>(start, end, false);
    return *this;
}

QSIStream& QSIStream::ReadBlock(QSOStream& output) {
    // Stays 0 on an exhausted stream, so nothing is copied; a stored negative length is refused by
    // the check.
    int32_t length = 0;
    ReadInt32(length);
    CheckRemaining(length);
    CopyBytes(*this, output, length);
    return *this;
}

QSIStream& QSIStream::ReadObject(QSStreamObject& object) {
    int32_t length = -1;
    ReadInt32(length);
    if (length == -1)
        return *this;
    CheckRemaining(length);
    if (mObjectDepth >= kMaxObjectDepth)
        ThrowCorrupted();
    // Cannot overflow, since the check above showed that the sum lies within the read end. At
    // position 100, a length of 20 ends the frame at 120.
    const int32_t end = Tell() + length;
    const ReadLimitScope frame(*this, end);
    // One level deeper while the object reads itself, however its reading ends.
    struct Nesting {
        explicit Nesting(int& depth) : mDepth(++depth) {}
        ~Nesting() { --mDepth; }
        int& mDepth;
    };
    {
        const Nesting nesting(mObjectDepth);
        object.Read(*this);
    }
    // Puts the stream on the frame's end wherever the object stopped, so the next value is read
    // from the right place even if the object knows fewer fields than were stored.
    if (mImp->Tell() != end)
        mImp->Seek(end);
    return *this;
}

// A derived stream can answer false to make the keyed readers skip a value; they then leave the
// target alone and do not call EndKey. Their true means the key was accepted, not that bytes were
// there to read.
bool QSIStream::BeginKey(const std::string&) {
    return true;
}

void QSIStream::EndKey() {}

bool QSIStream::ReadKeyedInt(const std::string& name, int32_t& value) {
    if (!BeginKey(name))
        return false;
    ReadInt32(value);
    EndKey();
    return true;
}

bool QSIStream::ReadKeyedBool(const std::string& name, bool& value) {
    if (!BeginKey(name))
        return false;
    ReadBool(value);
    EndKey();
    return true;
}

bool QSIStream::ReadKeyedObject(const std::string& name, QSStreamObject& object) {
    if (!BeginKey(name))
        return false;
    ReadObject(object);
    EndKey();
    return true;
}

void QSIStream::BeginProgress() {
    mReportProgress = true;
    if (!mProgress)
        mProgress = std::make_unique<QSProgressUpdater>();
    mProgress->Begin(QSStringResourceMgr::GetString(QSCoreStrings::kReading), true, Size() - Tell(),
                     false);
}

void QSIStream::EndProgress() {
    // Stops the updates from Transfer; the updater itself is kept for the next BeginProgress.
    mReportProgress = false;
    if (mProgress)
        mProgress->End();
}

void QSIStream::CopyAllTo(QSOStream& output) {
    // Drops any read limit, which could otherwise stop the copy before Size bytes.
    Rewind();
    mImp->Seek(0);
    CopyBytes(*this, output, Size());
}

// Moves the bytes in pieces, 2500 as 1024, 1024 and 452. Running dry is an error here, because the
// caller promised count bytes; pieces already written stay in the output.
void QSIStream::CopyBytes(QSIStream& input, QSOStream& output, int count) {
    char buffer[1024];
    while (count > 0) {
        const int chunk = std::min(count, static_cast<int>(sizeof buffer));
        if (!input.Transfer(buffer, chunk))
            ThrowCorrupted();
        output.WriteBytes(buffer, chunk);
        count -= chunk;
    }
}

// Windows-1252 differs from Unicode only in 0x80 to 0x9F, so 0xE9 there returns itself. Mac Roman
// needs its table for the whole upper half: 0x8E takes entry 14, which is 0x00E9.
unsigned short QSIStream::ConvertLegacyChar(unsigned char c, int16_t encoding) {
    if (encoding == kWindows1252 && c >= 0x80 && c <= 0x9F)
        return kWindows1252Table[c - 0x80];
    if (encoding == kMacRoman && c >= 0x80)
        return kMacRomanTable[c - 0x80];
    return c;
}

void QSIStream::ConvertLegacyString(std::string& text, int16_t encoding) {
    if (encoding != kWindows1252 && encoding != kMacRoman)
        return;
    // One unit per byte is enough, as no table entry needs a surrogate pair.
    std::vector<unsigned short> units;
    units.reserve(text.size());
    for (char c : text)
        units.push_back(ConvertLegacyChar(static_cast<unsigned char>(c), encoding));
    text = QSStringUtils::FromUTF16(units.data(), static_cast<int>(units.size()));
}

// An exhausted stream leaves length at 0 and so empties the object, where the value readers would
// keep their target. GetData is asked only after SetLength, so that it answers for the resized
// block.
QSIStream& operator>>(QSIStream& stream, QSMemObject& memObject) {
    int32_t length = 0;
    stream.ReadInt32(length);
    if (length < 0 || length > stream.GetReadEnd() - stream.Tell())
        throw QSException("Corrupted file", 0);
    memObject.SetLength(length);
    stream.ReadBytes(memObject.GetData(), length);
    return stream;
}

QSIStream& operator>>(QSIStream& stream, QSUUID& id) {
    // Without this check an exhausted stream would still replace id with the result of parsing an
    // empty text.
    if (!stream.CanRead())
        return stream;
    std::string text;
    stream.ReadString(text);
    id = QSUUIDTools::FromString(text);
    return stream;
}
