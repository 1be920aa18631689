// The typed values of the binary streams, read the way a file of any version asks for them. The
// input is a header and the stream's bytes: one byte of settings (0x80 reads as a version 9 file,
// whose strings the low two bits decode from a legacy encoding), a count, that many value kinds,
// then the data. Each value read is written again with its writer, as a current file.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/base/QSUUID.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr const char* kTarget = "StreamValues";
constexpr uint8_t kLegacyVersion = 0x80;
constexpr int32_t kLastLegacyVersion = 9;

enum Kind : uint8_t {
    kInt8,
    kInt16,
    kInt32,
    kLong,
    kDouble,
    kBool,
    kUInt64,
    kString,
    kU16String,
    kQSString,
    kQSStringVector,
    kStringVector,
    kUUID,
    kUUIDList,
    kMemObject,
    kMemObjectMap,
    kOffset,
    kPoint,
    kRect,
    kDimension,
    kRange,
    kBlock,
    kKindCount
};

// The stored texts of the identifiers that the next read takes, read ahead and put back; none
// for an identifier at the end of the data, which the reader leaves as it was.
std::vector<std::optional<std::string>> PeekIdentifierTexts(QSIStream& input, bool list) {
    const int start = input.Tell();
    int32_t count = 1;
    if (list) {
        count = 0;
        input.ReadInt32(count);
        input.CheckCount(count, 4);
    }
    std::vector<std::optional<std::string>> texts(static_cast<size_t>(count));
    for (std::optional<std::string>& text : texts) {
        if (input.CanRead())
            input.ReadString(text.emplace());
    }
    input.Seek(start);
    return texts;
}

// Identifiers read from damaged texts are fresh random ones; they are written as the nil
// identifier, which no damaged text may yield, so that the output does not depend on chance.
void WriteIdentifiers(QSOStream& output, const std::vector<std::optional<std::string>>& texts,
                      std::vector<QSUUID> ids, bool list) {
    for (size_t i = 0; i < ids.size() && i < texts.size(); ++i) {
        QSUUID stored;
        if (!texts[i])
            continue;
        if (!QSUUIDTools::FromString(*texts[i], stored)) {
            QSFuzzRequire(ids[i] != QSUUIDTools::Nil(), kTarget,
                          "a damaged identifier reads as the nil identifier");
            ids[i] = QSUUIDTools::Nil();
        } else {
            QSFuzzRequire(ids[i] == stored, kTarget, "an identifier reads as another");
        }
    }
    if (list)
        output.WriteUUIDList(ids);
    else
        output << ids.front();
}

// A value that starts as its type's default, read with the reader and written with the writer.
template <typename Value, typename Read, typename Write>
void Copy(QSIStream& input, QSOStream& output, Read read, Write write) {
    Value value{};
    (input.*read)(value);
    (output.*write)(value);
}

void CopyValue(Kind kind, QSIStream& input, QSOStream& output) {
    switch (kind) {
    case kInt8:
        Copy<int8_t>(input, output, &QSIStream::ReadInt8, &QSOStream::WriteInt8);
        break;
    case kInt16:
        Copy<int16_t>(input, output, &QSIStream::ReadInt16, &QSOStream::WriteInt16);
        break;
    case kInt32:
        Copy<int32_t>(input, output, &QSIStream::ReadInt32, &QSOStream::WriteInt32);
        break;
    case kLong:
        Copy<long>(input, output, &QSIStream::ReadLong, &QSOStream::WriteLong);
        break;
    case kDouble:
        Copy<double>(input, output, &QSIStream::ReadDouble, &QSOStream::WriteDouble);
        break;
    case kBool:
        Copy<bool>(input, output, &QSIStream::ReadBool, &QSOStream::WriteBool);
        break;
    case kUInt64:
        Copy<uint64_t>(input, output, &QSIStream::ReadUInt64, &QSOStream::WriteUInt64);
        break;
    case kString:
        Copy<std::string>(input, output, &QSIStream::ReadString, &QSOStream::WriteString);
        break;
    case kU16String:
        Copy<std::u16string>(input, output, &QSIStream::ReadU16String, &QSOStream::WriteU16String);
        break;
    case kQSString:
        Copy<QSString>(input, output, &QSIStream::ReadQSString, &QSOStream::WriteQSString);
        break;
    case kQSStringVector:
        Copy<std::vector<QSString>>(input, output, &QSIStream::ReadQSStringVector,
                                    &QSOStream::WriteQSStringVector);
        break;
    case kStringVector:
        Copy<std::vector<std::string>>(input, output, &QSIStream::ReadStringVector,
                                       &QSOStream::WriteStringVector);
        break;
    case kMemObjectMap:
        Copy<std::map<std::string, std::unique_ptr<QSMemObject>>>(
            input, output, &QSIStream::ReadMemObjectMap, &QSOStream::WriteMemObjectMap);
        break;
    case kOffset:
        Copy<QSGenericOffset<int>>(input, output, &QSIStream::ReadOffset, &QSOStream::WriteOffset);
        break;
    case kPoint:
        Copy<QSGenericPoint<int>>(input, output, &QSIStream::ReadPoint, &QSOStream::WritePoint);
        break;
    case kRect:
        Copy<QSGenericRect<int>>(input, output, &QSIStream::ReadRect, &QSOStream::WriteRect);
        break;
    case kDimension:
        Copy<QSGenericDimension<int>>(input, output, &QSIStream::ReadDimension,
                                      &QSOStream::WriteDimension);
        break;
    case kRange:
        Copy<QSGenericRange<int>>(input, output, &QSIStream::ReadRange, &QSOStream::WriteRange);
        break;
    case kUUID:
    case kUUIDList: {
        const bool list = kind == kUUIDList;
        // Nothing to read leaves the identifiers as they are: none, or the nil one.
        std::vector<std::optional<std::string>> texts;
        if (input.CanRead())
            texts = PeekIdentifierTexts(input, list);
        std::vector<QSUUID> values;
        if (list) {
            input.ReadUUIDList(values);
        } else {
            values.push_back(QSUUIDTools::Nil());
            input >> values.front();
        }
        WriteIdentifiers(output, texts, values, list);
        break;
    }
    case kMemObject: {
        QSMemObject value(0, 256);
        input >> value;
        output << value;
        break;
    }
    case kBlock: {
        QSMemObject block(0, 256);
        {
            QSOStream blockOutput(&block);
            input.ReadBlock(blockOutput);
        }
        output << block;
        break;
    }
    case kKindCount:
        break;
    }
}

struct Header {
    uint8_t mSettings = 0;
    std::string mKinds;
};

std::string Write(const Header& header) {
    return std::string(1, static_cast<char>(header.mSettings)) +
           static_cast<char>(header.mKinds.size()) + header.mKinds;
}

std::string CopyValues(const Header& header, QSIStream& input) {
    if (header.mSettings & kLegacyVersion) {
        input.SetVersion(kLastLegacyVersion);
        input.SetTextEncoding(static_cast<int16_t>(header.mSettings & 3));
    }
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    for (const char kind : header.mKinds)
        CopyValue(static_cast<Kind>(static_cast<uint8_t>(kind) % kKindCount), input, output);
    return QSFuzzBytesOf(memory);
}

} // namespace

int QSFuzzStreamValues(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        if (input.size() < 2 || input.size() < 2 + size_t{static_cast<uint8_t>(input[1])})
            return std::string();
        Header header{static_cast<uint8_t>(input[0]),
                      input.substr(2, static_cast<uint8_t>(input[1]))};
        const std::string values = QSFuzzReadEveryWay<QSIStream>(
            kTarget, input.substr(2 + header.mKinds.size()),
            [&header](QSIStream& stream) { return CopyValues(header, stream); });
        // What the writers wrote is a current file.
        header.mSettings = 0;
        return Write(header) + values;
    });
}

std::vector<QSFuzzSeed> QSFuzzStreamValuesSeeds() {
    const QSUUID id = QSUUIDTools::FromString("0f8fad5b-d9cb-469f-a165-70867728950e");
    QSMemObject memory(0, 256);
    {
        QSOStream output(&memory);
        output.WriteInt8(-2).WriteInt16(300).WriteInt32(-70000).WriteLong(123456).WriteDouble(2.5);
        output.WriteBool(true).WriteUInt64(0x0102030405060708).WriteString("INT. HOUSE - DAY");
        output.WriteU16String(u"CONT\u2019D").WriteQSString(QSString("MORE"));
        output.WriteQSStringVector({QSString("BOB"), QSString("MARY")});
        output.WriteStringVector({"ACT ONE", ""});
        output << id;
        output.WriteUUIDList({id, QSUUIDTools::Nil()});
    }
    const std::string typed = QSFuzzBytesOf(memory);
    std::string kinds;
    for (uint8_t kind = kInt8; kind <= kUUIDList; ++kind)
        kinds += static_cast<char>(kind);

    QSMemObject shapes(0, 256);
    {
        QSOStream output(&shapes);
        QSMemObject block(0, 256);
        block.Write("scrap", 5);
        std::map<std::string, std::unique_ptr<QSMemObject>> map;
        map["SCNE"] = std::make_unique<QSMemObject>(0, 256);
        map["SCNE"]->Write("scene", 5);
        output << block;
        output.WriteMemObjectMap(map);
        output.WriteOffset({3, -4}).WritePoint({72, 144});
        output.WriteRect({10, 20, 300, 400}).WriteDimension({612, 792});
        output.WriteRange(QSGenericRange<int>(5, 9));
        output << block;
    }
    std::string shapeKinds;
    for (uint8_t kind = kMemObject; kind <= kBlock; ++kind)
        shapeKinds += static_cast<char>(kind);

    // A version 9 file: four-byte longs, and Mac OS Roman strings ("Caf\x8E").
    QSMemObject legacy(0, 256);
    {
        QSOStream output(&legacy);
        output.WriteInt32(42).WriteString("Caf\x8E");
    }
    return {
        {"current-values", Write({0, kinds}) + typed},
        {"blocks-maps-and-shapes", Write({0, shapeKinds}) + QSFuzzBytesOf(shapes)},
        {"version-9-mac-roman",
         Write({kLegacyVersion | 2, {kLong, kString}}) + QSFuzzBytesOf(legacy)},
        {"cut-short", Write({0, kinds}) + typed.substr(0, typed.size() / 2)},
    };
}
