// A picture with its image data as one stream object: the identifier, the size, the path and the
// bytes. What it reads writes the same bytes, and asking for its picture registers the data in
// a store of the run's own.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/core/ScopedFake.h"

#include "core/streams/QSIStream.h"
#include "enginetext/embedded/QSEmbeddedImageToText.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "EmbeddedImageToText";

std::string Framed(const QSUUID& id, const QSGenericDimension<int>& size, const std::string& path,
                   const std::string& bytes) {
    const ScopedFake<QSLinkedDataStore, QSLinkedDataStore> store;
    const QSEmbeddedImage picture(id, size);
    if (const std::shared_ptr<QSImage> record = picture.GetImage()) {
        record->SetPath(path);
        record->SetBytes(bytes);
    }
    return QSFuzzWriteFramed(QSEmbeddedImageToText(picture));
}

} // namespace

int QSFuzzEmbeddedImageToText(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        return QSFuzzReadEveryWay<QSIStream>(kTarget, input, [&input](QSIStream& stream) {
            QSEmbeddedImageToText read;
            stream.ReadObject(read);
            std::string written = QSFuzzWriteFramed(read);
            const ScopedFake<QSLinkedDataStore, QSLinkedDataStore> store;
            const QSUUID& id = read.GetImage().GetId();
            const std::string text = QSUUIDTools::ToString(id);
            // A stored identifier that is not one reads as a fresh identifier, another on each
            // reading: the readings are compared with the nil identifier in its place.
            if (id != QSUUIDTools::Nil() && input.find(text) == std::string::npos) {
                const std::string nil = QSUUIDTools::ToString(QSUUIDTools::Nil());
                for (size_t at = written.find(text); at != std::string::npos;
                     at = written.find(text, at + nil.size()))
                    written.replace(at, text.size(), nil);
            }
            return written;
        });
    });
}

std::vector<QSFuzzSeed> QSFuzzEmbeddedImageToTextSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    const QSUUID id = QSUUIDTools::FromString("5c2e8a17-93d4-4b6f-a0e1-7f3b9d2c6e48");
    return {
        {"picture-with-data", Framed(id, {40, 30}, "/maps/harbour.png", "\x89PNG\r\n\x1a\n....")},
        {"picture-without-data", Framed(id, {-1, -1}, "", "")},
        {"nil-picture", Framed(QSUUIDTools::Nil(), {0, 0}, "", "")},
    };
}
