// A scene's summary as its embedded object keeps it in a binary document stream, framed, read
// as today's streams and as the older ones of four-byte values read it. What either reads is
// written in today's form, which must read back and write the same bytes again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "script/embedded/QSSceneSummaryEmbedRef.h"

#include <functional>

namespace {

constexpr const char* kTarget = "SceneSummary";
constexpr int32_t kOlderFilesVersion = 9;

std::string ReadFramed(const std::string& bytes, int32_t version) {
    return QSFuzzReadEveryWay<QSIStream>(kTarget, bytes, [version](QSIStream& stream) {
        stream.SetVersion(version);
        QSSceneSummaryEmbedRef summary("");
        stream.ReadObject(summary);
        return QSFuzzWriteFramed(summary);
    });
}

// The payload that `write` writes, in its frame.
std::string Framed(const std::function<void(QSOStream&)>& write) {
    QSMemObject payload(0, 256);
    QSOStream payloadOut(&payload);
    write(payloadOut);
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output.WriteInt32(payload.GetLength());
    output.WriteBytes(payload.GetData(), payload.GetLength());
    return QSFuzzBytesOf(memory);
}

} // namespace

int QSFuzzSceneSummary(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        for (const int32_t version : {QSStreamObject::kCurrentStreamVersion, kOlderFilesVersion}) {
            std::string written;
            try {
                written = ReadFramed(input, version);
            } catch (const QSException&) {
                continue;
            }
            std::string again;
            try {
                again = ReadFramed(written, QSStreamObject::kCurrentStreamVersion);
            } catch (const QSException& error) {
                throw QSFuzzMismatch(kTarget, std::string("a written summary does not read: ") +
                                                  error.what());
            }
            if (again != written)
                throw QSFuzzMismatch(kTarget, "a written summary reads back as another", written,
                                     again);
        }
    });
}

std::vector<QSFuzzSeed> QSFuzzSceneSummarySeeds() {
    return {
        {"summary", QSFuzzWriteFramed(QSSceneSummaryEmbedRef("Bob burns the eggs."))},
        {"empty", QSFuzzWriteFramed(QSSceneSummaryEmbedRef(""))},
        {"four-byte-values", Framed([](QSOStream& s) {
             s.WriteInt32(7).WriteInt32(0).WriteInt32(0);
             s.WriteString("Rain all night.");
         })},
    };
}
