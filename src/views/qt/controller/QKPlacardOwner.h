// Adopted by the controller of a window with a status bar: a pane controller whose placards
// changed asks it to show them again.
#pragma once

class QObject;

class QKPlacardOwner {
public:
    virtual ~QKPlacardOwner() = default;

    // The pane controller fills the placards when it adopts QKStatusBarDelegate; with any other
    // (or none) they are hidden.
    virtual void updatePlacards(QObject* paneController) = 0;
};
