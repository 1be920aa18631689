/*
 * Collects the filled embedded objects of a text range and writes them as one item on the general
 * clipboard. DataOf turns each object into bytes during the visit, and the item is written only
 * afterwards, because its count comes first and is known only once the visit has ended.
 */
#include "editing/commands/QSCopyPasteUtils.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSClipboard.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/text/QSRozavText.h"

#include <string>
#include <utility>
#include <vector>

const QSFourCharCode
    kQSRozavEmbeddedClipboardType(std::string("com.quillstone.scrap.rozav.embedded"));

namespace {

// The bytes of the object's data: a framed stream object of the program.
std::string DataOf(const QSRozavEmbeddedRef& object) {
    // The record stays locked while its data is locked and copied, so the string is built from
    // bytes that are held in place.
    const PgEngineLocked<pg_embed_rec> record(object.GetEmbedRecord());
    const PgEngineLocked<char> bytes(static_cast<mem_reference>(record->data));
    return std::string(bytes.Get(), bytes.Count());
}

} // namespace

void QSCopyPasteUtils::CopyEmbedded(const QSGenericRange<int>& range, QSRozavText& text) {
    std::vector<std::pair<int, std::string>> objects;
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, range, [&](const QSRozavEmbeddedRef& object, int offset) {
            // Offsets are kept relative to the copy: an object at 15 in a range that starts at 10
            // is stored with 5.
            if (!object.IsEmpty())
                objects.emplace_back(offset - range.start, DataOf(object));
        });
    if (objects.empty())
        return;
    QSMemObject memory(256, 256);
    {
        // The stream lives in its own block, so it is finished with the memory before that is
        // rewound and handed on.
        QSOStream output(&memory);
        output.WriteInt32(static_cast<int32_t>(objects.size()));
        for (const auto& [offset, data] : objects) {
            output.WriteInt32(offset);
            output.WriteInt32(static_cast<int32_t>(data.size()));
            output.WriteBytes(data.data(), static_cast<int>(data.size()));
        }
    }
    memory.SetPosition(0);
    QSClipboard::SetData(kQSRozavEmbeddedClipboardType, memory, kQSGeneralClipboard);
}
