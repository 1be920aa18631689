// Making, disposing and framing embedded objects, and calling their callbacks.
#include "engine/embed/PgEngineEmbed.h"

#include "engine/embed/PgEngineEmbedInternals.h"
#include "engine/embed/PgEnginePicture.h"
#include "engine/geometry/PgEngineFixed.h"
#include "engine/memory/PgEngineLocked.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// The frame of a picture stands as a 16-bit rectangle two bytes into its data.
constexpr int64_t kPictureFrameOffset = 2;

// The fields follow the order of the stored bytes, because ReadHeader copies straight into them.
struct short_frame {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};

// The width and height at the start of a polygon or drawing list.
struct short_size {
    // Width comes first here, while a rectangle is filled as top, left, bottom, right; hence the
    // swapped order where the frame is made.
    int16_t width;
    int16_t height;
};

// On a null or too short reference it leaves `out` untouched and answers false. A picture frame
// needs 10 bytes, 2 before it and 8 of its own. Copying bytes also spares the data any alignment
// rule.
template <typename T> bool ReadHeader(mem_reference ref, int64_t offset, T* out) {
    if (!ref || PgEngineGetByteSize(ref) < offset + int64_t(sizeof(T)))
        return false;
    PgEngineLocked<uint8_t> bytes(ref);
    std::memcpy(out, bytes.Get() + offset, sizeof(T));
    return true;
}

// Takes the data the type is created with; answers the frame it gives, empty when none.
rectangle TakeTypeData(mem_globals* globals, pg_embed_rec* object, int64_t type,
                       const void* type_data, int64_t id) {
    // An empty frame tells PgEngineNewEmbedRef to leave size, insets and descent at zero.
    rectangle frame{};
    switch (type) {
    case kPgEmbedRect:
    case kPgEmbedOval:
    case kPgEmbedRoundRect:
    case kPgEmbedFrame:
        if (type_data) {
            // For these shapes `type_data` points to a rectangle, which is kept inside the object,
            // so there is no separate memory to release.
            frame = *static_cast<const rectangle*>(type_data);
            std::memcpy(object->inline_data, &frame, sizeof frame);
        }
        if (type == kPgEmbedRoundRect && object->data_size == 0)
            object->data_size = 16;
        break;
    case kPgEmbedPixelMap: {
        // The object keeps a copy of the pixel map and of its colour table.
        const auto ref = static_cast<mem_reference>(const_cast<void*>(type_data));
        if (!ref)
            break;
        bool whole = false;
        {
            PgEngineLocked<uint8_t> bytes(ref);
            whole = PgEngineIsWholePixelMap(bytes.Get(), bytes.Count());
        }
        // An incomplete pixel map is not copied, and the object is made with neither data nor
        // size.
        if (!whole)
            break;
        // The caller keeps its own reference; only this copy goes when the object is disposed.
        object->data = PgEngineDuplicateAttachedData(ref);
        pg_pixel_map_header header{};
        ReadHeader(ref, 0, &header);
        frame = {0, 0, header.height, header.width};
        break;
    }
    case kPgEmbedPolygon:
    case kPgEmbedDrawingList: {
        const auto ref = static_cast<mem_reference>(const_cast<void*>(type_data));
        // The reference itself is kept, not a copy, and kPgEmbedDispose releases it. The caller
        // hands over ownership and must not dispose it as well.
        object->data = ref;
        short_size size{};
        if (ReadHeader(ref, 0, &size))
            frame = {0, 0, size.height, size.width};
        break;
    }
    case kPgEmbedUserData: {
        // Here `type_data` is a plain pointer to `data_size` bytes. The size was raised to at
        // least 0 beforehand, and a null pointer leaves the new memory cleared.
        const mem_reference copy =
            PgEngineAllocClearMemoryWithId(globals, 1, object->data_size, 0, id);
        if (type_data && object->data_size > 0) {
            PgEngineLocked<uint8_t> bytes(copy);
            std::memcpy(bytes.Get(), type_data, size_t(object->data_size));
        }
        object->data = copy;
        break;
    }
    case kPgEmbedPictureRef: {
        const auto ref = static_cast<mem_reference>(const_cast<void*>(type_data));
        // Ownership passes to the object here too, even when the picture is too short to give a
        // frame.
        object->data = ref;
        short_frame picture{};
        if (ReadHeader(ref, kPictureFrameOffset, &picture))
            frame = {picture.top, picture.left, picture.bottom, picture.right};
        break;
    }
    case kPgEmbedReference: {
        const auto ref = static_cast<mem_reference>(const_cast<void*>(type_data));
        object->data = ref;
        // The size comes from the memory itself and replaces whatever the caller gave.
        object->data_size = ref ? PgEngineGetByteSize(ref) : 0;
        break;
    }
    case kPgEmbedKeptPointer:
        // Only the pointer is kept: disposing the object clears it and releases nothing, so the
        // memory behind it stays the caller's and must outlive the object.
        object->data = const_cast<void*>(type_data);
        break;
    default:
        if (type >= kPgEmbedFirstPointer && type <= kPgEmbedLastPointer) {
            object->data = const_cast<void*>(type_data);
            object->embed_type |= kPgEmbedWholeRun;
        }
        // Types whose data is a platform picture, bitmap or metafile keep none here.
        break;
    }
    return frame;
}

} // namespace

int64_t PgEngineEmbedTextLength(const pg_embed_rec* object) {
    // Separate data wins over the inline units, which are read only when there is none.
    if (object->data)
        return PgEngineGetMemorySize(static_cast<mem_reference>(object->data));
    uint16_t units[kPgEmbedInlineBytes / 2];
    std::memcpy(units, object->inline_data, sizeof units);
    int64_t length = 0;
    // Inline text that fills its whole space needs no closing zero, so the bound must be tested
    // before the unit is read.
    while (length < int64_t(std::size(units)) && units[length] != 0)
        ++length;
    return length;
}

pg_embed_proc PgEngineEmbedCallback(const style_info* style) {
    const auto callback = reinterpret_cast<pg_embed_proc>(style->embed_entry);
    return callback ? callback : PgEngineDrawEmbedPlaceholder;
}

int64_t PgEngineCallEmbed(rozav_rec* rec, style_info* style, int64_t message, int64_t value,
                          void* first, void* second) {
    const mem_reference ref = PgEngineEmbedOf(style);
    if (!ref)
        return 0;
    PgEngineLocked<pg_embed_rec> object(ref);
    // The callback finds the style through the object; the default one reads the object's id from
    // it.
    object->cur_style = style;
    object->style_refcon = style->embed_style_refcon;
    const int64_t answer = PgEngineEmbedCallback(style)(
        rec, object.Get(), PgEngineEmbedType(&*object), message, value, first, second);
    // The style may be a local copy of the caller's, as in PgEngineEmbedAtPoint, so the pointer
    // must not outlast the call.
    object->cur_style = nullptr;
    return answer;
}

mem_reference PgEngineNewEmbedRef(mem_globals* globals, int64_t type, const void* type_data,
                                  int64_t data_size, int64_t flags, int64_t baseline,
                                  int64_t refcon, bool shared) {
    // One id serves both the object and the user data memory made for it.
    const int64_t id = ++globals->last_mem_id;
    // Declared outside the guarded steps so that the failure handler can dispose of a half-made
    // object. The object's memory starts cleared, so fields not yet set are null by then.
    mem_reference ref = nullptr;
    return PgEngineGuardRaise(
        globals,
        [&] {
            ref = PgEngineAllocClearMemoryWithId(globals, sizeof(pg_embed_rec), 1, 0, id);
            PgEngineLocked<pg_embed_rec> object(ref);
            type &= kPgEmbedTypeMask;
            object->version = kPgEmbedVersion;
            // The type bits come from `type` alone; those in `flags` are dropped, so flags cannot
            // change the type.
            object->embed_type = type | (flags & ~kPgEmbedTypeMask);
            if (shared) {
                object->embed_type |= kPgEmbedShared;
                object->share_count = 1;
            }
            object->refcon = refcon;
            object->data_size = data_size < 0 ? 0 : data_size;
            if (PgEngineIsTextEmbed(type))
                object->embed_type |= kPgEmbedWholeRun;
            const rectangle frame = TakeTypeData(globals, object.Get(), type, type_data, id);
            const int64_t width = frame.right - frame.left;
            const int64_t height = frame.bottom - frame.top;
            // Both sides must be positive: an empty or reversed frame leaves the object without
            // metrics.
            if (width > 0 && height > 0) {
                object->width = width;
                object->height = height;
                for (int16_t& inset : object->insets)
                    inset = 1;
                // A baseline of 0 or more is a fixed-point percentage of the height, and a
                // negative one a fixed-point distance. At a height of 40, 25 times kPgFixedOne
                // gives a descent of 10, and -3 times kPgFixedOne gives 3.
                object->descent =
                    baseline >= 0
                        ? std::llround(double(height) * (double(baseline) / kPgFixedOne) / 100.0)
                        : std::llround(double(-baseline) / kPgFixedOne);
            }
            return ref;
        },
        [&](int64_t) {
            if (ref)
                PgEngineDisposeEmbedRef(ref);
        });
}

// Goes straight to the default callback, with no record, so a style's own callback is not told.
// That call also disposes the linked objects, one after another.
void PgEngineDisposeEmbedRef(mem_reference ref) {
    if (!ref)
        return;
    {
        PgEngineLocked<pg_embed_rec> object(ref);
        PgEngineDrawEmbedPlaceholder(nullptr, object.Get(), PgEngineEmbedType(&*object),
                                     kPgEmbedDispose, 0, nullptr, nullptr);
    }
    // Comes last, after the lock has ended, because the data references are read from this memory.
    PgEngineDisposeMemory(ref);
}

void PgEngineSetEmbedBorder(mem_reference ref, int16_t kind, int16_t pen_kind,
                            const int64_t* pen_value, int16_t width) {
    PgEngineLocked<pg_embed_rec> object(ref);
    pg_embed_border& border = object->border;
    border.kind = kind;
    border.pen_kind = pen_kind;
    // A pen kind of 1 counts its width fourfold: a width of 2 is stored as 8, and the insets below
    // grow by 8.
    border.width = pen_kind == 1 ? int16_t(width * 4) : width;
    if (pen_value)
        border.value = *pen_value;
    int16_t* insets = object->insets;
    switch (kind) {
    case 1:
        // Insets grow from what they already hold: a new framed object starts at 1, so a border of
        // 3 makes each side 4. Calling again adds the width again.
        for (int i = 0; i < 4; ++i)
            insets[i] = int16_t(insets[i] + border.width);
        // This pen kind takes 2 more units at the bottom and right: with insets of 1 and a width
        // of 3, those sides become 6 and the others 4.
        if (pen_kind == 4) {
            insets[kPgInsetBottom] = int16_t(insets[kPgInsetBottom] + 2);
            insets[kPgInsetRight] = int16_t(insets[kPgInsetRight] + 2);
        }
        break;
    case 2:
        // Kinds 2 to 5 widen a single side, and any other kind records the border without touching
        // the insets.
        insets[kPgInsetTop] = int16_t(insets[kPgInsetTop] + border.width);
        break;
    case 3:
        insets[kPgInsetBottom] = int16_t(insets[kPgInsetBottom] + border.width);
        break;
    case 4:
        insets[kPgInsetLeft] = int16_t(insets[kPgInsetLeft] + border.width);
        break;
    case 5:
        insets[kPgInsetRight] = int16_t(insets[kPgInsetRight] + border.width);
        break;
    default:
        break;
    }
}
