// The command that sets the display scaling of a pane's text: the zoom menu's steps, the
// zoom slider and the zoom keys all end here.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSTextDisplay;

class QSScalingMenuCommand : public QSCommandImp {
public:
    // The display outlives the command. The scaling is in per mille.
    QSScalingMenuCommand(QSTextDisplay& display, int32_t scaling)
        : mDisplay(display), mScaling(scaling) {}

    // Scales the text and lays the display's visible area out again; false without a text.
    bool Execute() override;
    // Enabled; checked when the text shows this scaling.
    bool Update(QSCommandUIObject& element) override;

private:
    QSTextDisplay& mDisplay;
    int32_t mScaling;
};
