// What a click on an object of the script text does, made when the click lands on the object
// and performed once; an action keeps no state beyond its own run.
#pragma once

class QSMouseAction {
public:
    virtual ~QSMouseAction() = default;
    virtual void Perform() = 0;
};
