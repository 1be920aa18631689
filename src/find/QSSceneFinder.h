// Goes to a scene by its number, or to the next or previous scene heading from the selection.
#pragma once

#include "views/find/QSFinder.h"

class QSSceneFinder : public QSFinder {
public:
    // Nothing happens for a number no scene has.
    void Find(const std::string& number, QSTextDisplay& display) override;
    // Beeps when there is no scene heading in that direction.
    void FindNext(bool backward, QSTextDisplay& display) override;
};
