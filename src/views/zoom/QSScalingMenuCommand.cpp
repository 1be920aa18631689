#include "views/zoom/QSScalingMenuCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "text/textinterface/QSTextInterface.h"
#include "views/panes/QSTextDisplay.h"

bool QSScalingMenuCommand::Execute() {
    QSTextInterface* text = mDisplay.GetTextInterface();
    if (text == nullptr)
        return false;
    text->SetScaling(mScaling);
    // The same view holds more or less of the text now, so the visible area and the scroll
    // limits change with the scaling.
    mDisplay.BoundsChanged();
    mDisplay.Redraw();
    return true;
}

bool QSScalingMenuCommand::Update(QSCommandUIObject& element) {
    QSTextInterface* text = mDisplay.GetTextInterface();
    element.SetEnabled(true);
    element.SetChecked(text != nullptr && text->GetScaling() == mScaling);
    return true;
}
