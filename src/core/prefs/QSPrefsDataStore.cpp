/*
 * Turns settings objects into bytes and back through a stream over a memory buffer, leaving the
 * derived store to load and keep those bytes.
 */
#include "core/prefs/QSPrefsDataStore.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

namespace {

constexpr int kGrowBy = 256;

} // namespace

bool QSPrefsDataStore::ReadObject(QSStreamObject& object, const std::string& key) {
    const std::string bytes = LoadBytes(key);
    if (bytes.empty())
        return false;
    QSMemObject memory(0, kGrowBy);
    memory.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Only a QSException counts as a damaged record; an exception not derived from it reaches the
    // caller.
    try {
        QSIStream(&memory).ReadObject(object);
    } catch (const QSException&) {
        return false;
    }
    return true;
}

void QSPrefsDataStore::WriteObject(const QSStreamObject& object, const std::string& key) {
    QSMemObject memory(0, kGrowBy);
    QSOStream(&memory).WriteObject(object);
    StoreBytes(key, std::string(memory.GetData(), static_cast<size_t>(memory.GetLength())));
}
