// The zoom presets of text views: display scales in thousandths (1000 is 100 %) and the
// percentages the zoom menu offers, each mapped to the other by bands around the presets.
#pragma once

namespace QSZoomUtils {

// 75, 90, 100, 125, 150, 175, 200, 250 or 300.
int ScaleToPercent(int scale);
// The preset scale of the percentage's band: 714, 857, 1000, 1285, 1571, 1857, 2000, 2429 or
// 2857.
int PercentToScale(int percent);

} // namespace QSZoomUtils
