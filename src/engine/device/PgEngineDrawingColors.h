// The colours of the engine's default drawing that the program sets: the highlight's fill and
// stroke (the fill at start-up) and the colour of the invisible marks (for the length of one
// drawing). One record for the process, held by QSAbstractSingleton<PgEngineDrawingColors>.
#pragma once

#include "engine/record/PgEngineStyles.h"

struct PgEngineDrawingColors {
    color_value mHighlightFill{0xB4B4, 0xD5D5, 0xFEFE, 0};
    color_value mHighlightStroke{0xB4B4, 0xD5D5, 0xFEFE, 0};
    double mHighlightStrokeWidth = 0;
    color_value mMarkColor{0x8000, 0x8000, 0x8000, 0};
};
