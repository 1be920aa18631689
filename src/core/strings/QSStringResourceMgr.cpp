/*
 * Answers a string-table identifier with its decoded text by searching the loaded tables in order.
 * The tables keep their entries as written, so the escapes are decoded at each look-up and the
 * caller gets a string of its own.
 */
#include "core/strings/QSStringResourceMgr.h"

#include "core/base/QSAbstractSingleton.h"

#include <utility>

QSStringResourceMgr& QSStringResourceMgr::The() {
    return QSAbstractSingleton<QSStringResourceMgr>::The();
}

std::string QSStringResourceMgr::GetString(const QSStringResourceID& id) {
    return The().FindString(id);
}

std::string QSStringResourceMgr::FindString(const QSStringResourceID& id) const {
    const int index = id.GetIndex();
    if (index < 0)
        return {};
    for (const auto& list : mLists) {
        if (list->mName == id.GetTable() && static_cast<size_t>(index) < list->mEntries.size())
            return DecodeEscapes(list->mEntries[static_cast<size_t>(index)]);
    }
    return {};
}

std::string QSStringResourceMgr::DecodeEscapes(const std::string& entry) {
    std::string decoded;
    decoded.reserve(entry.size());
    for (size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] != '\\') {
            decoded += entry[i];
            continue;
        }
        // Moves on to the escaped character, so "a\qb" gives "ab"; a backslash at the end has none
        // and stops the loop.
        if (++i == entry.size())
            break;
        switch (entry[i]) {
        case '\\':
            decoded += '\\';
            break;
        case 'n':
            decoded += '\n';
            break;
        case 'r':
            decoded += '\r';
            break;
        case 't':
            decoded += '\t';
            break;
        default:
            break;
        }
    }
    return decoded;
}

void QSStringResourceMgr::AppendTable(std::unique_ptr<QSStringResList> table) {
    // Takes ownership of the table, which must not be null: FindString reads through each pointer.
    mLists.push_back(std::move(table));
}
