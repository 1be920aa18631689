// A click on an omitted scene's marker asks the writer whether to restore the scene or view
// its text.
#pragma once

#include "script/mouse/QSMouseAction.h"

class QSSPText;

class QSEditOmittedSceneAction : public QSMouseAction {
public:
    QSEditOmittedSceneAction(QSSPText* text, int position) : mText(text), mPosition(position) {}

    // Nothing unless an omitted scene stands at the position.
    void Perform() override;

private:
    QSSPText* mText; // not owned
    int mPosition;
};
