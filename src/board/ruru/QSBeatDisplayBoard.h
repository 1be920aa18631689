// The board of beats, scenes and structure points; the board subsystem implements it.
#pragma once

#include "core/lists/QSDisplayBoardBase.h"

// Only this board aligns its selected items to a grid.
class QSBeatDisplayBoard : public QSDisplayBoardBase {};
