// The command delegate of a display board: the local delegate decides whether a board command
// may run now; the collaboration delegate overrides that (and may attach a completion handler).
#pragma once

#include "core/commands/QSCommandDelegate.h"

class QSDisplayBoardBase;

class QSDisplayBoardCmdDelegate : public QSCommandDelegate<QSDisplayBoardBase> {};
