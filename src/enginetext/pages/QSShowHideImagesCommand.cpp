#include "enginetext/pages/QSShowHideImagesCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

namespace {

void ApplyTo(QSRozavText* text, bool show) {
    if (text == nullptr)
        return;
    if (text->Embedded().GetShowImages() != show) {
        text->Embedded().SetShowImages(show);
        text->RecalcRange(qs::textinterface::range::DOCUMENT);
        return;
    }
    // When the setting stays, only the pictures that take their size from their data can
    // change: a document just read lays them out at the size their data gives. The others
    // keep the room they were laid out in.
    if (!show)
        return;
    const int length = text->GetTextLength();
    text->Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, {0, length}, [&](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() != QSEmbeddedRef::kEmbeddedData)
                return;
            const QSGenericDimension<int> given =
                QSEmbeddedImage(object.GetEmbedRecord()).QSEmbeddedData::GetSize();
            if (given.width < 0 || given.height < 0)
                text->RecalcRange(QSRangeSpec(at, at + 2));
        });
}

} // namespace

void QSShowHideImagesCommand::Apply(bool show) {
    if (auto* paged = dynamic_cast<QSMultiPageText*>(&mText)) {
        QSHeaderMgr& headers = paged->GetHeaderMgr();
        ApplyTo(headers.GetHeaderText(), show);
        ApplyTo(headers.GetFooterText(), show);
    }
    ApplyTo(&mText, show);
}

bool QSShowHideImagesCommand::Execute() {
    Apply(!mText.Embedded().GetShowImages());
    return true;
}

bool QSShowHideImagesCommand::Update(QSCommandUIObject& element) {
    element.SetTitle(mText.Embedded().GetShowImages() ? "Hide Images" : "Show Images");
    element.SetEnabled(true);
    element.SetChecked(false);
    return true;
}
