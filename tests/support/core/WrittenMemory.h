// Memory objects holding what a writer leaves in them, as the clipboard and drags carry data:
// an object framed by its length, or length-prefixed strings one after another.
#pragma once

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

inline std::unique_ptr<QSMemObject> WrittenMemory(const std::function<void(QSOStream&)>& write) {
    auto memory = std::make_unique<QSMemObject>(0, 256);
    {
        QSOStream stream(memory.get());
        write(stream);
    }
    memory->SetPosition(0);
    return memory;
}

inline std::unique_ptr<QSMemObject> ObjectMemory(const QSStreamObject& object) {
    return WrittenMemory([&](QSOStream& stream) { stream.WriteObject(object); });
}

inline std::unique_ptr<QSMemObject> StringsMemory(const std::vector<std::string>& texts) {
    return WrittenMemory([&](QSOStream& stream) {
        for (const std::string& text : texts)
            stream.WriteString(text);
    });
}

} // namespace qs::test
