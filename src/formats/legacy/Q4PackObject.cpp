/*
 * Walks the packed items of an engine memory reference and builds record objects from them.
 * UnpackFrom reads one object and Q4PackObjectArray::Unpack a counted list; both open a Q4Walk,
 * and the object's Unpack pulls its fields from it, each read moving the one stream position
 * forward. A nested block gets a walk of its own, so an object that reads too little of its block
 * does not disturb the next one.
 */
#include "formats/legacy/Q4PackObject.h"

#include "core/streams/QSIStream.h"
#include "engine/packed/PgEngineValueReader.h"

#include <algorithm>
#include <memory>

namespace {

// The fewest bytes a block of at least one byte takes: its kind, one digit of length, the
// comma and the byte.
constexpr int64_t kSmallestBlock = 4;

// Disposes a reference however the scope ends.
struct DisposeScope {
    mem_reference ref;
    ~DisposeScope() {
        if (ref)
            PgEngineDisposeMemory(ref);
    }
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

bool Q4IsValidUTF8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // What remains includes the lead byte, so more than extra bytes are needed: E2 82 at the
        // end of the text fails.
        if (bytes.size() - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!IsContinuation(next))
                return false;
            // E2 82 AC builds up 0x2, 0x82, 0x20AC.
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

Q4Walk::Q4Walk(mem_reference bytes) : mLock(bytes) {
    PgEngineInitValueStream(&mStream, bytes, 0);
}

int64_t Q4Walk::Number() {
    return PgEngineNextIsValue(&mStream) ? PgEngineUnpackValue(&mStream) : 0;
}

std::string Q4Walk::PString(size_t capacity) {
    if (!PgEngineNextIsBytes(&mStream))
        return {};
    int64_t length = 0;
    const uint8_t* bytes = PgEngineUnpackByteString(&mStream, &length);
    if (length < 1)
        return {};
    // The length byte is held against the block: a stated 10 in a block of 6 bytes yields 5.
    const size_t stated = bytes[0];
    std::string text(reinterpret_cast<const char*>(bytes + 1),
                     std::min(stated, size_t(length - 1)));
    const size_t room = capacity > 0 ? capacity - 1 : 0;
    const bool utf8 = Q4IsValidUTF8(text);
    if (text.size() > room) {
        // With room for 32 bytes and a two-byte character at offsets 31 and 32, the cut moves back
        // to 31, so no half character stays. Mac Roman text is cut at 32, before its conversion.
        size_t cut = room;
        while (utf8 && cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut])))
            --cut;
        text.resize(cut);
    }
    if (!utf8)
        QSIStream::ConvertLegacyString(text, QSIStream::kMacRoman);
    return text;
}

void Q4Walk::Object(Q4PackObject& object) {
    mem_reference block = Block();
    if (!block)
        return;
    // Declared before the inner walk, so that the walk's lock is gone when the block is disposed.
    const DisposeScope dispose{block};
    Q4Walk inner(block);
    object.Unpack(inner);
}

QSColor Q4Walk::Color() {
    // Read one by one, as the order in which call arguments are evaluated is not fixed.
    const int64_t red = Number();
    const int64_t green = Number();
    const int64_t blue = Number();
    Number();
    return QSColor(int32_t(uint16_t(red)), int32_t(uint16_t(green)), int32_t(uint16_t(blue)));
}

QSGenericRect<int32_t> Q4Walk::Rect() {
    const int32_t top = Long();
    const int32_t left = Long();
    const int32_t bottom = Long();
    const int32_t right = Long();
    // Stored 10, 20, 110, 220 become left 20, top 10, width 200, height 100.
    return {left, top, right - left, bottom - top};
}

mem_reference Q4Walk::Block() {
    if (!PgEngineNextIsBytes(&mStream))
        return nullptr;
    return PgEngineUnpackBytesRef(&mStream, PgEngineGetMemoryId(mStream.bytes));
}

bool Q4Walk::HasItems() const {
    return PgEngineNextIsValue(&mStream) || PgEngineNextIsBytes(&mStream);
}

void Q4Walk::Refuse() const {
    PgEngineRefuseStream(&mStream);
}

void Q4PackObject::UnpackFrom(mem_reference data) {
    Q4Walk walk(data);
    Unpack(walk);
}

void Q4PackObjectArray::Unpack(mem_reference data, const Q4PackObject& prototype) {
    mObjects.clear();
    Q4Walk walk(data);
    const int16_t count = walk.Short();
    if (count <= 0)
        return;
    // By this measure a record of 40 bytes holds at most 10 blocks, so a count of 11 is refused.
    if (count > PgEngineGetMemorySize(data) / kSmallestBlock)
        walk.Refuse();
    mObjects.reserve(size_t(count));
    for (int16_t i = 0; i < count; ++i) {
        std::unique_ptr<Q4PackObject> object = prototype.New();
        walk.Object(*object);
        // An object whose block is absent stays in the list with its defaults, so the list ends up
        // with count objects.
        mObjects.push_back(std::move(object));
    }
}
