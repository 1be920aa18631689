/*
 * Copies the embedded objects of a range on construction and inserts those copies later, leaving
 * out an object for which Make gives null.
 */
#include "script/scenes/QSEmbeddedRefHolder.h"

#include "enginetext/text/QSRozavText.h"
#include "script/embedded/QSEmbeddedRefCopy.h"
#include "text/ranges/QSPositionSpec.h"

namespace {

// An object takes two units of the text.
constexpr int kObjectUnits = 2;

} // namespace

QSEmbeddedRefHolder::QSEmbeddedRefHolder(QSRozavText& text, const QSGenericRange<int>& range) {
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, range, [this](const QSRozavEmbeddedRef& object, int) {
            if (std::shared_ptr<QSEmbeddedRefCopy> copy = QSEmbeddedRefCopy::Make(object))
                mObjects.push_back(std::move(copy));
        });
}

QSEmbeddedRefHolder::~QSEmbeddedRefHolder() = default;

void QSEmbeddedRefHolder::InsertAt(QSRozavText& text, int offset) const {
    int at = offset;
    for (const std::shared_ptr<QSEmbeddedRefCopy>& object : mObjects) {
        text.Embedded().InsertEmbeddedRef(*object, QSPositionSpec(at));
        // Steps past the object just inserted, so the next lands behind it and the order holds:
        // from offset 10, three objects go in at 10, 12 and 14.
        at += kObjectUnits;
    }
}
