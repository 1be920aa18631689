// The status bar's controls as the pane controllers share them: each control answers the one
// controller that took it last.
#pragma once

class QObject;
class QWidget;

// Makes the controller the control's target, forgetting the connections of the one before, and
// shows and enables the control; false, and nothing changed, when the controller is its target
// already, whose connections then stand.
bool QKTakeStatusBarControl(QWidget& control, QObject& controller);
// Hides the control and forgets its target's connections.
void QKReleaseStatusBarControl(QWidget& control);
