// The clickable adornments that script paragraphs draw beside themselves, as the views see them:
// where each lies, the tip it shows and how it looks while the pointer is over it. The script
// view asks the paragraph runs' own controls (QSSPParagraphControls) unless it is handed others.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <string>
#include <vector>

class QSGraphics;
class QSSPParagraphRun;
class QSSPText;

struct QSParagraphControl {
    // In the coordinates of the view that shows the text (scrolled and scaled).
    QSGenericRect<int> mRect;
    // The kind of adornment; 1 is a script note's flag.
    signed char mType = 0;
    // The adornment's own data, opaque to the views; null for note flags.
    void* mContext = nullptr;
};

class QSParagraphControls {
public:
    virtual ~QSParagraphControls() = default;

    // The adornments the run draws in the text, in drawing order.
    virtual std::vector<QSParagraphControl> GetControls(QSSPParagraphRun& run, QSSPText& text) = 0;
    // The tip shown over an adornment of the kind.
    virtual std::string GetToolTip(QSSPParagraphRun& run, signed char type) = 0;
    // Draws the adornment plain or, while the pointer is over it, in its hover state.
    virtual void DrawControl(QSSPParagraphRun& run, QSGraphics& graphics, QSSPText& text,
                             signed char type, void* context, bool hover) = 0;
};
