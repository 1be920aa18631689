// The steps of the board zoom, in percent. The zoom menus' command over them comes with the
// board views; the board takes its limits and its next step up and down from here.
#pragma once

#include <array>

class QSDisplayBoardZoomCommand {
public:
    static constexpr std::array<double, 9> kSteps = {5, 25, 50, 75, 100, 150, 200, 250, 300};

    static constexpr double GetSmallestStep() { return kSteps.front(); }
    static constexpr double GetLargestStep() { return kSteps.back(); }
    // The first step above the level; the level itself when there is none.
    static double GetNextStepUp(double level);
    // The last step below the level; the level itself when there is none.
    static double GetNextStepDown(double level);
};
