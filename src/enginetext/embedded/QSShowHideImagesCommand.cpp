#include "enginetext/embedded/QSShowHideImagesCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

namespace {

void ApplyTo(QSRozavText* text, bool show) {
    // Laid out again also when the setting stays: a document just read lays its pictures out
    // at the size their data gives.
    if (text == nullptr)
        return;
    text->SetShowImages(show);
    text->RecalcRange(qs::textinterface::range::DOCUMENT);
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
    Apply(!mText.GetShowImages());
    return true;
}

bool QSShowHideImagesCommand::Update(QSCommandUIObject& element) {
    element.SetTitle(mText.GetShowImages() ? "Hide Images" : "Show Images");
    element.SetEnabled(true);
    element.SetChecked(false);
    return true;
}
