// The container of older script and template files: a signature at the start or behind a 128-byte
// prefix, then records of a link, a type code and a framed object, read from memory and from a
// file. The records read in order must write a container whose chain of links finds each typed
// record again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/core/QSStreamTestObjects.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/datastreams/QSIDataStream.h"
#include "core/datastreams/QSODataStream.h"
#include "core/streams/QSStreamObject.h"

#include <map>
#include <set>
#include <vector>

namespace {

constexpr const char* kTarget = "DataStream";

// Reads the records in order, each with the type code stored before its frame.
std::vector<QSBytesObject> ReadRecords(QSIDataStream& stream) {
    std::vector<QSBytesObject> records;
    while (stream.CanRead()) {
        const int start = stream.Tell();
        int32_t link = -1;
        int32_t type = QSStreamObject::kNoStreamType;
        stream.ReadInt32(link).ReadInt32(type);
        stream.Seek(start);
        QSBytesObject record("", type);
        stream.ReadObject(record);
        records.push_back(std::move(record));
    }
    return records;
}

// The first record of each type, found through the chain of links.
std::string FindTypedRecords(QSIDataStream& stream, const std::vector<QSBytesObject>& records) {
    std::set<int32_t> types;
    for (const QSBytesObject& record : records) {
        if (record.GetStreamType() != QSStreamObject::kNoStreamType)
            types.insert(record.GetStreamType());
    }
    std::string found;
    for (const int32_t type : types) {
        QSBytesObject record("", type);
        if (stream.FindObject(record, type))
            found += QSFuzzWriteFramed(record);
    }
    return found;
}

std::string WriteRecords(const std::vector<QSBytesObject>& records, bool asTemplate) {
    QSMemObject memory(0, 256);
    QSODataStream output(&memory);
    if (asTemplate)
        output.ResetForTemplate();
    for (const QSBytesObject& record : records)
        output.WriteObject(record);
    return QSFuzzBytesOf(memory);
}

// The records of a container, written again as a container of the same kind; empty for bytes that
// are no container.
std::string RewriteContainer(QSIDataStream& stream) {
    const bool asTemplate = stream.IsTemplateStream();
    if (!stream.LocateHeader())
        return {};
    return WriteRecords(ReadRecords(stream), asTemplate);
}

// The first record of each type that the links lead to, for each type that a record has.
std::string FindLinkedRecords(QSIDataStream& stream) {
    if (!stream.LocateHeader())
        return {};
    const std::vector<QSBytesObject> records = ReadRecords(stream);
    return FindTypedRecords(stream, records);
}

// In a container the writer made, the links lead to the first record of each type.
void CheckLinks(const std::string& container) {
    QSMemObject memory(0, 256);
    QSFuzzFill(memory, container);
    QSIDataStream stream(&memory);
    QSFuzzRequire(stream.LocateHeader(), kTarget, "the written container has no header");
    const std::vector<QSBytesObject> records = ReadRecords(stream);
    std::map<int32_t, const QSBytesObject*> firstOfType;
    for (const QSBytesObject& record : records) {
        if (record.GetStreamType() != QSStreamObject::kNoStreamType)
            firstOfType.try_emplace(record.GetStreamType(), &record);
    }
    std::string firsts;
    for (const auto& [type, record] : firstOfType)
        firsts += QSFuzzWriteFramed(*record);
    const std::string linked = FindTypedRecords(stream, records);
    if (linked != firsts)
        throw QSFuzzMismatch(kTarget, "the links of a written container lead elsewhere", firsts,
                             linked);
}

} // namespace

int QSFuzzDataStream(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    // Older script files are read from disk, through the file stream's window.
    static const QSFuzzTemporaryFile file("Script.qsr");
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        const std::string container =
            QSFuzzReadEveryWay<QSIDataStream>(kTarget, input, RewriteContainer, &file);
        if (container.empty())
            return container;
        CheckLinks(container);
        // The links of the input may be forged, so what they lead to is only read every way.
        try {
            QSFuzzReadEveryWay<QSIDataStream>(kTarget, input, FindLinkedRecords, &file);
        } catch (const QSException&) {
        }
        return container;
    });
}

std::vector<QSFuzzSeed> QSFuzzDataStreamSeeds() {
    QSFuzzEnvironment::Ensure();
    const std::vector<QSBytesObject> records = {
        QSBytesObject("aaaaa", 0x41414141), QSBytesObject("uuu"), QSBytesObject("bb", 0x42424242),
        QSBytesObject("second a", 0x41414141)};
    const std::string document = WriteRecords(records, false);
    return {
        {"empty-document", WriteRecords({}, false)},
        {"empty-template", WriteRecords({}, true)},
        {"typed-and-untyped-records", document},
        {"template-records", WriteRecords(records, true)},
        // Older files carry a 128-byte prefix before the signature.
        {"behind-prefix", std::string(128, '\0') + document},
    };
}
