// The paragraph controls as the views see them, over the controls each script paragraph run
// draws: their rectangles, their tips, and the pressed look while the pointer is over one.
#pragma once

#include "script/runs/QSParagraphControls.h"

class QSSPParagraphControls : public QSParagraphControls {
public:
    // The controls the run drew the last time, scaled and scrolled as the view shows them.
    std::vector<QSParagraphControl> GetControls(QSSPParagraphRun& run, QSSPText& text) override;
    std::string GetToolTip(QSSPParagraphRun& run, signed char type) override;
    // The control is pressed while the pointer is over it; it is drawn again with the text.
    void DrawControl(QSSPParagraphRun& run, QSGraphics& graphics, QSSPText& text,
                     signed char type, void* context, bool hover) override;
};
