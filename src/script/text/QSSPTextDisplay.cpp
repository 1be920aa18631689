// How the script text shows itself: its display scale follows the screen, the writer's 100 %
// being the printed page's size at the screen's resolution, never below that of a 96-dpi
// screen (the engine keeps the scale it draws at, which printing and layout read); and at idle
// its delegate is offered the selection; after drawing, the completion's match is drawn again.
#include "script/text/QSSPText.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSGraphicsFactory.h"
#include "script/text/QSRavuzArazMgr.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kLowestScreenResolution = 96;

// Dots per inch the script's scale is measured against.
double ScaleResolution() {
    const QSGraphicsFactory* graphics = QSAbstractSingleton<QSGraphicsFactory>::Instance();
    const double screen = graphics ? graphics->GetDisplayResolution() : 0;
    return std::max(screen, kLowestScreenResolution);
}

} // namespace

int QSSPText::GetScaling() {
    return static_cast<int>(
        std::lround(QSRozavText::GetScaling() * kPointsPerInch / ScaleResolution()));
}

void QSSPText::SetScaling(int perMille) {
    if (perMille == GetScaling())
        return;
    SetEffectiveScaling(
        static_cast<int>(std::lround(perMille * ScaleResolution() / kPointsPerInch)));
}

int QSSPText::GetEffectiveScaling() {
    return QSRozavText::GetScaling();
}

// The revision marks are measured at the scale they are drawn at.
void QSSPText::SetEffectiveScaling(int perMille) {
    if (perMille != QSRozavText::GetScaling())
        mRevisionMarks.InvalidateMarkMeasurements();
    QSRozavText::SetScaling(perMille);
}

void QSSPText::Idle() {
    QSMultiPageText::Idle();
    if (mDualDialogues.IsRefreshPending())
        mDualDialogues.RefreshOpenDualDialogue();
    mCommands.Run<const QSGenericRange<int>&>(
        QSSPTextCommandDelegate::kSelectionChangedCommand, [] {}, GetSelection());
}

void QSSPText::DidDraw() {
    QSMultiPageText::DidDraw();
    if (QSRavuzArazMgr* ravuzAraz = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        ravuzAraz->RedrawMatch(this);
}
