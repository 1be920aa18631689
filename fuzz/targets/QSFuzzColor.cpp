// Colours as the streams store them (three keyed components) and as the preferences and the theme
// settings store them (a name or "#RRRRGGGGBBBB"). The input is read every way; the texts a colour
// gives must name that colour again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/prefs/QSColor.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

namespace {

constexpr const char* kTarget = "Color";

std::string WriteColor(const QSColor& color) {
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    color.WriteToStream(output);
    return QSFuzzBytesOf(memory);
}

void CheckTexts(const std::string& text) {
    const std::string name = QSColor::FromName(text).GetName();
    QSFuzzRequire(QSColor::FromName(name).GetName() == name, kTarget,
                  "the name of a colour names another: " + name);
    const std::string hex = QSColor::FromHexString(text).ToHexString();
    QSFuzzRequire(QSColor::FromHexString(hex).ToHexString() == hex, kTarget,
                  "the hex text of a colour names another: " + hex);
}

} // namespace

int QSFuzzColor(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        CheckTexts(input);
        return QSFuzzReadEveryWay<QSIStream>(kTarget, input, [](QSIStream& stream) {
            QSColor color;
            color.ReadFromStream(stream);
            return WriteColor(color);
        });
    });
}

std::vector<QSFuzzSeed> QSFuzzColorSeeds() {
    return {
        {"stream-blue", WriteColor(QSColor::kBlue)},
        {"stream-none", WriteColor(QSColor::kNone)},
        {"hex-text", QSColor::kOrange.ToHexString()},
        {"name", QSColor::kViolet.GetName()},
    };
}
