/*
 * Finds one type's data in a drop and decodes it through a stream over that memory; a refused drop
 * is answered with an empty range.
 */
#include "enginetext/scrap/QSDropItems.h"

#include "core/base/QSFourCharCode.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSUserLiason.h"

namespace QSDropItems {

QSMemObject* Find(const QSDragDataMap& data, const QSFourCharCode& type) {
    // The map is keyed by the type's string form, and the pointer answered still belongs to its
    // entry.
    const auto found = data.find(type.ToString());
    return found == data.end() ? nullptr : found->second.get();
}

std::vector<std::string> ReadFilePaths(QSMemObject& item) {
    std::vector<std::string> paths;
    QSIStream stream(&item);
    while (stream.CanRead()) {
        std::string path;
        stream.ReadString(path);
        if (!path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

std::string ReadString(QSMemObject& item) {
    std::string text;
    QSIStream stream(&item);
    stream.ReadString(text);
    return text;
}

QSGenericRange<int> Refuse(int offset) {
    QSBeep();
    // Offset 7 gives 7 to 7.
    return {offset, offset};
}

} // namespace QSDropItems
