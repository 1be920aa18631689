// Writers as script-note clipboard items and collaboration packets carry them: a count and that
// many writers, each a name, a colour and an identifier.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/documents/QSWriter.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <vector>

namespace {

// Reads a vector of writers from the input with the stream operators and writes it again with the
// same pair's output side. The shared round-trip helpers do the comparing. WriteWriters makes both
// the rewritten bytes and the seeds, so the two have one format.
constexpr const char* kTarget = "WriterStream";

std::string WriteWriters(const std::vector<QSWriter>& writers) {
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output << writers;
    return QSFuzzBytesOf(memory);
}

} // namespace

int QSFuzzWriterStream(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        return QSFuzzReadEveryWay<QSIStream>(kTarget, input, [](QSIStream& stream) {
            // A new vector for each call, so no writers carry over from an earlier reading.
            std::vector<QSWriter> writers;
            stream >> writers;
            return WriteWriters(writers);
        });
    });
}

std::vector<QSFuzzSeed> QSFuzzWriterStreamSeeds() {
    // An empty list and a list of one default writer are separate cases. The ë takes two bytes in
    // UTF-8, so that name has more bytes than letters.
    return {
        {"none", WriteWriters({})},
        {"two-writers", WriteWriters({QSWriter("Ann", QSColor(65535, 0, 0), "ann-id"),
                                      QSWriter("Zoë Ek", QSWriter::GetDefaultColor(),
                                               "6f1d2c1a-7f0e-4c55-9a53-2d3c1b0e9f11")})},
        {"unnamed", WriteWriters({QSWriter()})},
    };
}
