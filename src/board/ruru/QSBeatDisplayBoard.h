// The Ruru Rired: the board of beats, scenes, structure points and the links between beats. Its
// cards come before the scenes, and both before the links. The commands that only the Ruru
// Rired runs tell it apart by its type.
#pragma once

#include "board/model/QSDisplayBoard.h"

class QSBeatDisplayBoard : public QSDisplayBoard {
public:
    QSBeatDisplayBoard() : QSDisplayBoard({1, 4, 8}) {}
};
