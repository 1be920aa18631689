#include "board/model/QSDisplayBoardZoomCommand.h"

#include "board/model/QSDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"

#include <algorithm>

namespace {

const QSDisplayBoardZoomCommand::Step* FindStep(int command) {
    const auto& steps = QSDisplayBoardZoomCommand::kSteps;
    const auto found = std::find_if(steps.begin(), steps.end(), [command](const auto& step) {
        return step.command == command;
    });
    return found != steps.end() ? &*found : nullptr;
}

} // namespace

bool QSDisplayBoardZoomCommand::Execute() {
    if (mBoard != nullptr)
        mBoard->SetZoomLevel(GetZoomForCommand(mCommand));
    return true;
}

bool QSDisplayBoardZoomCommand::Update(QSCommandUIObject& element) {
    element.SetTitle(GetZoomLabel(mCommand));
    element.SetEnabled(true);
    element.SetChecked(mBoard != nullptr && mBoard->GetZoomLevel() == GetZoomForCommand(mCommand));
    return true;
}

double QSDisplayBoardZoomCommand::GetZoomForCommand(int command) {
    const Step* step = FindStep(command);
    return step != nullptr ? step->zoom : 100;
}

std::string QSDisplayBoardZoomCommand::GetZoomLabel(int command) {
    const Step* step = FindStep(command);
    return step != nullptr ? step->label : "100%";
}

bool QSDisplayBoardZoomCommand::IsZoomCommand(int command) {
    return FindStep(command) != nullptr;
}

double QSDisplayBoardZoomCommand::NextZoomStep(double level) {
    for (const Step& step : kSteps)
        if (step.zoom > level)
            return step.zoom;
    return level;
}

double QSDisplayBoardZoomCommand::PreviousZoomStep(double level) {
    double below = level;
    for (const Step& step : kSteps) {
        if (step.zoom >= level)
            break;
        below = step.zoom;
    }
    return below;
}

std::pair<double, double> QSDisplayBoardZoomCommand::GetZoomLimits() {
    return {kSteps.front().zoom, kSteps.back().zoom};
}
