#include "enginetext/headers/QSHeaderLabelCopy.h"

#include "core/notify/QSNotificationCenter.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"

#include <utility>
#include <vector>

namespace {
// The units an embedded object takes in the text.
constexpr int kLabelUnits = 2;
} // namespace

void QSCopyHeaderLabels(QSRozavText& source, QSRozavText& copy) {
    std::vector<std::pair<int, int32_t>> labels;
    source.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, {0, source.GetTextLength()},
        [&](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() == QSEmbeddedHeaderObject::kHeaderFieldKind)
                labels.emplace_back(at,
                                    QSEmbeddedHeaderObject::ReadFieldType(object.GetEmbedRecord()));
        });
    if (labels.empty())
        return;
    const QSNotificationFilterScope quiet;
    const QSGenericRange<int> selection = copy.GetSelection();
    for (const auto& [at, kind] : labels) {
        if (at < 0 || at + kLabelUnits > copy.GetTextLength())
            continue;
        // The object takes the place of its two units: the length stays, and so do the offsets
        // of the labels after it.
        copy.Selection().SetSelection(QSRangeSpec(at, at + kLabelUnits), false);
        copy.Embedded().InsertEmbeddedRefAt(QSEmbeddedHeaderObject(kind), QSPositionSpec(at),
                                            false);
    }
    copy.Selection().SetSelection(QSRangeSpec(selection), false);
}
