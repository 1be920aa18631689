// Identifiers of list items, boards and other objects that refer to each other by name.
#pragma once

#include <boost/functional/hash.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <string>

// Sixteen bytes; ordered by their bytes compared as unsigned values from the first.
using QSUUID = boost::uuids::uuid;

// Hashes the sixteen bytes in order with Boost's hash_combine, starting from 0.
struct QSUUIDHash {
    std::size_t operator()(const QSUUID& id) const {
        return boost::hash_range(id.begin(), id.end());
    }
};

class QSUUIDTools {
public:
    // A new random identifier (version 4).
    static QSUUID Generate();
    // All sixteen bytes zero.
    static QSUUID Nil();
    // The 36-character text form.
    static std::string ToString(const QSUUID& id);
    // The identifier the 36-character text names; a text that is no identifier yields a
    // fresh one, so that a damaged reference never aliases another object.
    static QSUUID FromString(const std::string& text);
    // As above; answers whether the text named an identifier.
    static bool FromString(const std::string& text, QSUUID& id);
};
