/*
 * Searches the ascending steps for a level's neighbours: 60 gives 75 upwards and 50 downwards,
 * while 300 has nothing above it.
 */
#include "board/commands/QSDisplayBoardZoomCommand.h"

double QSDisplayBoardZoomCommand::GetNextStepUp(double level) {
    for (const double step : kSteps)
        if (step > level)
            return step;
    return level;
}

double QSDisplayBoardZoomCommand::GetNextStepDown(double level) {
    double below = level;
    for (const double step : kSteps) {
        if (step >= level)
            break;
        below = step;
    }
    return below;
}
