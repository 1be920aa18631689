#include "app/shell/QSQuillstoneApp.h"

#include "collab/controller/QSCollabControllerWAMP.h"
#include "collabedit/QSQuillstoneCollabDelegate.h"
#include "core/collab/QSCollabFactory.h"
#include "core/commands/QSCommandNumbers.h"
#include "windows/display/QSSharedDocument.h"

#include <algorithm>
#include <array>

namespace {

// What the split view's command factory also disables for the shared script.
constexpr std::array<int32_t, 9> kBarredDuringSession = {
    kQSSpeedViewCommand,       kQSNormalViewCommand,   kQSIndexCardsViewCommand,
    kQSIndexCardsScriptViewCommand, kQSOutlineViewCommand, kQSSplitSideBySideCommand,
    kQSSplitStackedCommand,    kQSUnsplitCommand,      kQSSwapPanelsCommand};

} // namespace

std::shared_ptr<QSCollabControllerWAMP> QSQuillstoneApp::GetCollabController() {
    const auto controller = std::dynamic_pointer_cast<QSCollabControllerWAMP>(
        QSCollabFactory::GetInstalledController());
    if (controller && controller->GetDelegate() == nullptr)
        controller->SetDelegate(std::make_unique<QSQuillstoneCollabDelegate>(controller));
    return controller;
}

void QSQuillstoneApp::EndCollaborationSession() {
    const auto controller = std::dynamic_pointer_cast<QSCollabControllerWAMP>(
        QSCollabFactory::GetInstalledController());
    if (controller && controller->IsInSession())
        controller->EndSession(false, false);
}

bool QSQuillstoneApp::IsCommandDisabled(int32_t command) {
    return std::find(kBarredDuringSession.begin(), kBarredDuringSession.end(), command) !=
               kBarredDuringSession.end() &&
           QSIsActiveDocumentShared();
}
