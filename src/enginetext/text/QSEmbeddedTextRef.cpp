#include "enginetext/text/QSEmbeddedTextRef.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSGraphicsFactory.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QSRozavEmbedData.h"
#include "enginetext/embedded/QSEmbedDataCache.h"
#include "enginetext/embedded/QSEmbeddedNestingScope.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

#include <string>

namespace range = qs::textinterface::range;

namespace {

// Screens above this many dots per inch show the text scaled.
constexpr double kHighResolution = 125.0;
constexpr int kHighResolutionScaling = 180;
// The texts of the objects saved, laid out or shown lately.
constexpr size_t kCachedTexts = 16;

QSEmbedDataCache<QSRozavText>& TextCache() {
    // A plain static: a cache of the texts of embedded objects, found again by their bytes.
    static QSEmbedDataCache<QSRozavText> cache(kCachedTexts);
    return cache;
}

std::shared_ptr<QSRozavText> NewText() {
    return std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
}

// The bytes of the record's data; empty when it has none.
std::string DataBytes(mem_reference embed, mem_reference& data) {
    {
        PgEngineLocked<pg_embed_rec> record(embed);
        data = record->data_size > 0 ? static_cast<mem_reference>(record->data) : nullptr;
    }
    if (!data)
        return {};
    PgEngineLocked<char> bytes(data);
    return std::string(bytes.Get(), static_cast<size_t>(bytes.Count()));
}

} // namespace

QSEmbeddedTextRef::QSEmbeddedTextRef(int kind) : mText(NewText()) {
    SetKind(kind);
}

QSEmbeddedTextRef::QSEmbeddedTextRef(mem_reference embed) : QSRozavEmbeddedRef(embed) {
    if (IsEmpty()) {
        mText = NewText();
        return;
    }
    mem_reference data = nullptr;
    std::string bytes = DataBytes(embed, data);
    mText = TextCache().Find(embed, bytes);
    if (mText)
        return;
    ReadEmbedData(*this, data);
    TextCache().Keep(embed, std::move(bytes), mText);
}

void QSEmbeddedTextRef::SetText(QSRozavText& text) {
    std::shared_ptr<QSRozavText> copy =
        text.GetScrapper().CopyRangeToNewText(range::DOCUMENT, false);
    const QSGraphicsFactory* graphics = QSAbstractSingleton<QSGraphicsFactory>::Instance();
    if (graphics != nullptr && graphics->GetDisplayResolution() > kHighResolution)
        copy->SetScaling(kHighResolutionScaling);
    mText = std::move(copy);
}

void QSEmbeddedTextRef::Read(QSIStream& stream) {
    QSEmbeddedRef::Read(stream);
    const QSEmbeddedNestingScope level;
    // A text read in part is never kept: the object keeps the text it had.
    std::shared_ptr<QSRozavText> text = NewText();
    stream.ReadObject(*text);
    mText = std::move(text);
}

void QSEmbeddedTextRef::Write(QSOStream& stream) const {
    QSEmbeddedRef::Write(stream);
    stream.WriteObject(*mText);
}
