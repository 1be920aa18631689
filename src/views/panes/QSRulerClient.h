// What a ruler reads and writes through the pane it belongs to: the scaling, the paragraph
// format and tab stops of the selection, the page's place in the view, and the guide line a
// dragged marker shows.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSTabstop.h"

#include <vector>

class QSRangeSpec;

class QSRulerClient {
public:
    virtual ~QSRulerClient() = default;

    // The text's display scaling in per mille, and the scaling it is built on.
    virtual int GetScaling() = 0;
    virtual int GetBaseScaling() = 0;
    virtual QSParagraphDesc GetParagraphDesc(const QSRangeSpec& range) = 0;
    virtual void SetParagraphDesc(const QSParagraphDesc& desc, const QSRangeSpec& range) = 0;
    // The page area, scaled, centred in a view wider than it.
    virtual QSGenericRect<int> GetPageRect() = 0;
    virtual std::vector<QSTabstop> GetTabStops(const QSRangeSpec& range) = 0;
    virtual void SetTabStop(const QSTabstop& tab, const QSRangeSpec& range) = 0;
    virtual double GetDefaultTabSpacing(const QSRangeSpec& range) = 0;
    // The scroll position, by which the ruler's marks follow the text.
    virtual QSGenericPoint<int> GetLeftOffset() = 0;
    virtual void ShowGuide(int x) = 0;
    virtual void HideGuide() = 0;
    virtual void RulerDoubleClicked(int kind) = 0;
    virtual bool IsSelectionShown() = 0;
    virtual bool IsReadOnly() = 0;
};
