// The objects of older binary script files: each reads its fields from a walk over the
// packed items of one engine record (or of a block nested in one) and lives only until the
// reader has turned it into the current document objects.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "core/prefs/QSColor.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineHandlers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Q4PackObject;

// A walk over packed items. An item is read only when one of the kind asked for comes next,
// so a record that ends early leaves its remaining fields 0 or empty. What the items claim is
// checked by the engine's value reader, which refuses the record when a length or a number
// does not fit the bytes that remain.
class Q4Walk {
public:
    // Over the bytes of a reference, locked while the walk lives.
    explicit Q4Walk(mem_reference bytes);
    Q4Walk(const Q4Walk&) = delete;
    Q4Walk& operator=(const Q4Walk&) = delete;

    // The next number, whatever its width in the record; 0 when none comes next.
    int64_t Number();
    int16_t Short() { return int16_t(uint16_t(Number())); }
    int32_t Long() { return int32_t(uint32_t(Number())); }
    // A length byte and that many bytes, in a field of capacity bytes (the length byte
    // included): valid UTF-8 is kept, anything else is read as Mac Roman; a longer string is
    // cut to the field at a character boundary.
    std::string PString(size_t capacity = 256);
    // A block whose items are the object's, read by a walk of its own.
    void Object(Q4PackObject& object);
    // Red, green and blue; the fourth value is read and dropped.
    QSColor Color();
    // Top, left, bottom, right.
    QSGenericRect<int32_t> Rect();
    // The next block's bytes, or null when no block comes next; the caller disposes them.
    [[nodiscard]] mem_reference Block();
    // Whether any item other than the end remains.
    bool HasItems() const;
    // Refuses the record being read.
    [[noreturn]] void Refuse() const;

private:
    PgEngineLocked<uint8_t> mLock;
    pg_value_stream mStream{};
};

class Q4PackObject {
public:
    virtual ~Q4PackObject() = default;
    virtual void SetName(const std::string& name) { mName = name; }
    virtual std::string GetName() const { return mName; }
    virtual void Unpack(Q4Walk& walk) = 0;
    // A new, empty object of the same class.
    [[nodiscard]] virtual std::unique_ptr<Q4PackObject> New() const = 0;

    // The record's data are this one object's items.
    void UnpackFrom(mem_reference data);

private:
    std::string mName;
};

// The base of a concrete member of the family: New makes one of the same class.
template <typename T> class Q4PackObjectOf : public Q4PackObject {
public:
    [[nodiscard]] std::unique_ptr<Q4PackObject> New() const override {
        return std::make_unique<T>();
    }
};

// The objects of a counted list: a 16-bit count, then one block per object.
class Q4PackObjectArray {
public:
    // Reads the list of the record with a prototype of the list's objects. A count that the
    // remaining bytes cannot hold refuses the record before anything is made.
    void Unpack(mem_reference data, const Q4PackObject& prototype);
    const std::vector<std::unique_ptr<Q4PackObject>>& GetObjects() const { return mObjects; }
    // The objects as their own class, which the prototype gave them.
    template <typename T> std::vector<const T*> As() const {
        std::vector<const T*> objects;
        for (const auto& object : mObjects)
            objects.push_back(static_cast<const T*>(object.get()));
        return objects;
    }

private:
    std::vector<std::unique_ptr<Q4PackObject>> mObjects;
};

// Whether the bytes are well-formed UTF-8.
bool Q4IsValidUTF8(const std::string& bytes);
