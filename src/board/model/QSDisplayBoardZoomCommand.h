// The zoom steps of a board, each a menu command: its identifier, its label and its level in
// percent. The command sets the board to its step's level and is checked while the board shows
// it; the board takes its limits and its next step up and down from the same table.
#pragma once

#include "core/commands/QSCommand.h"

#include <array>
#include <string>
#include <utility>

class QSDisplayBoard;

class QSDisplayBoardZoomCommand : public QSCommandImp {
public:
    struct Step {
        int command;
        const char* label;
        double zoom;
    };
    static constexpr int kFirstCommand = 13121;
    static constexpr int kLastCommand = 13129;
    static constexpr std::array<Step, 9> kSteps = {{{13121, "5%", 5},
                                                    {13122, "25%", 25},
                                                    {13123, "50%", 50},
                                                    {13124, "75%", 75},
                                                    {13125, "100%", 100},
                                                    {13126, "150%", 150},
                                                    {13127, "200%", 200},
                                                    {13128, "250%", 250},
                                                    {13129, "300%", 300}}};

    // The board is not owned and may be null.
    QSDisplayBoardZoomCommand(QSDisplayBoard* board, int command)
        : mBoard(board), mCommand(command) {}

    bool Execute() override;
    // The step's label as the title, enabled, checked at the board's level.
    bool Update(QSCommandUIObject& element) override;

    // 100 for an identifier that is no step.
    static double GetZoomForCommand(int command);
    // "100%" for an identifier that is no step.
    static std::string GetZoomLabel(int command);
    static bool IsZoomCommand(int command);
    // The first step above the level; the level itself when there is none.
    static double NextZoomStep(double level);
    // The last step below the level; the level itself when there is none.
    static double PreviousZoomStep(double level);
    // The smallest and the largest step.
    static std::pair<double, double> GetZoomLimits();

private:
    QSDisplayBoard* mBoard;
    int mCommand;
};
