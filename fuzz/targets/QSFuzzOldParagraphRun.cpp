// A paragraph run in the positional form of the older binary script files, framed as their data
// stream holds it. What is read is written in the keyed form of today's files, which must read
// back and write the same bytes again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "script/runs/QSSPParagraphRun.h"

#include <functional>

namespace {

constexpr const char* kTarget = "OldParagraphRun";
constexpr int32_t kOlderFilesVersion = 9;

std::string ReadFramed(const std::string& bytes, int32_t version) {
    return QSFuzzReadEveryWay<QSIStream>(kTarget, bytes, [version](QSIStream& stream) {
        stream.SetVersion(version);
        QSSPParagraphRun run;
        stream.ReadObject(run);
        return QSFuzzWriteFramed(run);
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

void WriteFields(QSOStream& s, int32_t colorIndex) {
    s.WriteInt32(0).WriteInt32(24);
    s.WriteString("12").WriteString("Opening").WriteString("start");
    s.WriteInt32(7);
    s.WriteString("They meet.").WriteString("The Diner");
    s.WriteInt32(colorIndex);
}

} // namespace

int QSFuzzOldParagraphRun(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const std::string written = ReadFramed(input, kOlderFilesVersion);
        std::string again;
        try {
            again = ReadFramed(written, QSStreamObject::kCurrentStreamVersion);
        } catch (const QSException& error) {
            throw QSFuzzMismatch(kTarget, std::string("a written run does not read: ") +
                                              error.what());
        }
        if (again != written)
            throw QSFuzzMismatch(kTarget, "a written run reads back as another", written, again);
    });
}

std::vector<QSFuzzSeed> QSFuzzOldParagraphRunSeeds() {
    return {
        {"fields-only", Framed([](QSOStream& s) { WriteFields(s, 6); })},
        {"cast", Framed([](QSOStream& s) {
             WriteFields(s, 11);
             s.WriteString("ANNA").WriteBool(true).WriteString("arrives");
             s.WriteString("BEN").WriteBool(false).WriteString("");
         })},
        {"bad-colour-index", Framed([](QSOStream& s) { WriteFields(s, 13); })},
        {"negative-colour-index", Framed([](QSOStream& s) { WriteFields(s, -1); })},
    };
}
