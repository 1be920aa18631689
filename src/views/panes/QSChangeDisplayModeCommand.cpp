/*
 * Switches a pane's display mode while holding the caret at its height on screen: the caret's
 * offset is measured, the mode set and announced, the selection scrolled to, and the difference
 * that remains made up by a second scroll. Both command classes check their menu item by comparing
 * their own mode with the pane's; the disabled one never reaches the switch.
 */
#include "views/panes/QSChangeDisplayModeCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/display/QSCursorHider.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/panes/QSTextDisplay.h"

#include <cmath>

namespace range = qs::textinterface::range;

namespace {

// The usage event of choosing the mode; none for other modes.
const std::string* EventOfMode(int32_t mode) {
    switch (mode) {
    case 0:
        return &QSUsageEvents::kEventScriptPageView;
    case 1:
        return &QSUsageEvents::kEventScriptSpeedView;
    case 2:
        return &QSUsageEvents::kEventScriptNormalView;
    default:
        return nullptr;
    }
}

} // namespace

bool QSChangeDisplayModeCommand::Execute() {
    // Counted even when the pane is already in the mode or the switch below returns false.
    if (const std::string* event = EventOfMode(mMode))
        TrackAnalyticsEvent(*event, "", "");
    // Tested before the casts, so a pane without engine text that already has the mode still gives
    // true.
    if (mPane.GetDisplayMode() == mMode)
        return true;
    auto* display = dynamic_cast<QSTextDisplay*>(&mPane);
    auto* text = display != nullptr ? dynamic_cast<QSRozavText*>(display->GetTextInterface())
                                    : nullptr;
    if (text == nullptr)
        return false;
    const QSCursorHider hidden(*text);
    const StSuspendTextDrawing suspended(*text, true);
    // Measured before the mode changes, as the new layout may move the caret.
    const int before = display->GetCaretOffsetFromTop();
    mPane.SetDisplayMode(mMode);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kChangeDisplayMode,
                                                      &mPane);
    text->GetScroller().ScrollToRange(0, range::SELECTION);
    const int after = display->GetCaretOffsetFromTop();
    const int scaling = text->GetEffectiveScaling();
    // The caret keeps its distance from the top of the visible area across the switch; the
    // text scrolls in unscaled units. std::lround rounds halves away from zero.
    if (scaling > 0) {
        // With the caret at 300 before, 60 after and a scaling of 1500, 240 / 1.5 scrolls by 160.
        // The 1000.0 keeps the division from truncating: 1500 / 1000 in integers would be 1.
        const long delta = std::lround((before - after) / (scaling / 1000.0));
        text->GetScroller().ScrollBy(0, static_cast<int>(delta));
    }
    display->SyncScrollPosition();
    display->Redraw();
    return true;
}

bool QSChangeDisplayModeCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(true);
    element.SetChecked(mMode == mPane.GetDisplayMode());
    return true;
}

bool QSDisabledChangeDisplayModeCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(false);
    element.SetChecked(mMode == mPane.GetDisplayMode());
    return true;
}
