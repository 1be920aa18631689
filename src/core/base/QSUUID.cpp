#include "core/base/QSUUID.h"

#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <cctype>

QSUUID QSUUIDTools::Generate() {
    // A plain static: one generator per thread, seeded once from the system's random source: the
    // plain generator asks the system for every identifier (a system call per paragraph-run copy),
    // and a generator is not thread-safe.
    thread_local boost::uuids::random_generator_mt19937 generator;
    return generator();
}

QSUUID QSUUIDTools::Nil() {
    return boost::uuids::nil_uuid();
}

std::string QSUUIDTools::ToString(const QSUUID& id) {
    return boost::uuids::to_string(id);
}

bool QSUUIDTools::FromString(const std::string& text, QSUUID& id) {
    // Only the canonical 8-4-4-4-12 form is accepted; Boost's parser also takes braces and
    // undashed forms, which no stored file of ours holds.
    constexpr std::size_t kLength = 36;
    if (text.size() != kLength) {
        id = Generate();
        return false;
    }
    QSUUID parsed;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < kLength; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (dash) {
            if (c != '-') {
                id = Generate();
                return false;
            }
            continue;
        }
        if (std::isxdigit(c) == 0) {
            id = Generate();
            return false;
        }
        const int value = std::isdigit(c) != 0 ? c - '0' : std::tolower(c) - 'a' + 10;
        if ((byte & 1) == 0)
            parsed.data[byte / 2] = static_cast<std::uint8_t>(value << 4);
        else
            parsed.data[byte / 2] |= static_cast<std::uint8_t>(value);
        ++byte;
    }
    id = parsed;
    return true;
}

QSUUID QSUUIDTools::FromString(const std::string& text) {
    QSUUID id;
    FromString(text, id);
    return id;
}
