/*
 * Adapts a paragraph run's controls to the interface the views use: it copies out their rectangles
 * and kinds, and passes hovering on as the pressed state.
 */
#include "script/runs/QSSPParagraphControls.h"

#include "script/runs/QSSPParagraphRun.h"

std::vector<QSParagraphControl> QSSPParagraphControls::GetControls(QSSPParagraphRun& run,
                                                                   QSSPText& text) {
    std::vector<QSParagraphControl> controls;
    // Without a line given, the run uses the line at its start.
    for (const auto& [rect, kind] : run.GetControlRects(text, std::nullopt, true))
        controls.push_back({rect, kind, nullptr});
    return controls;
}

std::string QSSPParagraphControls::GetToolTip(QSSPParagraphRun&, signed char type) {
    return QSSPParagraphRun::GetControlHelpText(type);
}

void QSSPParagraphControls::DrawControl(QSSPParagraphRun& run, QSGraphics&, QSSPText& text,
                                        signed char type, void*, bool hover) {
    run.SetPressedControl(text, type, std::nullopt, hover);
}
