#include "script/mouse/QSExpandDualDialogueAction.h"

#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSUsageEvents.h"
#include "core/collab/QSCollabFactory.h"
#include "core/commands/QSCommandNames.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/ui/QSDialogFactory.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The session keeps each writer's selection in the main script under this document.
constexpr std::uint32_t kMainDocument = 0;

bool LiesInside(const QSUserSelection& selection, const QSGenericRange<int>& range) {
    return selection.set && range.start <= selection.start && selection.end <= range.end;
}

} // namespace

bool QSExpandDualDialogueAction::IsRefusedBySession() const {
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    QSApp* app = QSApp::Instance();
    if (!factory || !app || !mText->DualDialogues().IsDualDialogueOpen())
        return false;
    const std::shared_ptr<QSDocument> document = app->GetCurrentDocument();
    if (!document || !factory->IsSessionDocument(document.get()))
        return false;
    const std::shared_ptr<QSCollabController> controller = factory->GetCollabController();
    if (!controller)
        return false;
    const QSGenericRange<int> open = mText->DualDialogues().GetOpenDualDialogueRange();
    const std::uint64_t own = controller->GetSessionID();
    bool ownInside = false;
    for (const auto& [id, user] : controller->GetUsersBySessionID()) {
        const auto found = user.selections.find(kMainDocument);
        const bool inside = found != user.selections.end() && LiesInside(found->second, open);
        if (id == own)
            ownInside = inside;
        else if (inside)
            return true;
    }
    return !ownInside;
}

void QSExpandDualDialogueAction::Perform() {
    if (IsRefusedBySession()) {
        const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            kOpenElsewhereMessage, std::string(), 0, note, nullptr, std::string(), std::string());
        return;
    }
    TrackAnalyticsEvent(QSUsageEvents::kEventDDOpen, "", "");
    // One dual dialogue is open at a time: the open one closes first, and an object after it
    // moves back by what closing took out.
    int position = mPosition;
    if (mText->DualDialogues().IsDualDialogueOpen()) {
        const QSGenericRange<int> open = mText->DualDialogues().GetOpenDualDialogueRange();
        const int length = mText->GetTextLength();
        mText->DualDialogues().CloseDDsInEdit(false, false);
        if (position >= open.end)
            position -= length - mText->GetTextLength();
    }
    QSGenericRange<int> inner = mSelection;
    // A refused or failed opening leaves the text and its selection as they were.
    if (mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(position), 0, &inner) < 0)
        return;
    const QSGenericRange<int> selected(position + mSelection.start, position + mSelection.end);
    QSObjectDelegateToken<QSSPText, QSGenericRange<int>> token(
        mText, std::string(QSCommandNames::kDirectSelectionChanged), true, selected);
    // The delegate hears of the selection; its answer does not hold it back.
    token.TryAcquire();
    mText->SetSelectionRange(QSRangeSpec(selected.start, selected.end), false);
}
