// Where the rozov edo command finds the board of a script's rozov edo. The boards install the
// finder; while none is installed a script has no rozov edo, so the command is disabled.
#pragma once

class QSDisplayBoardBase;
class QSScript;

// Held by QSAbstractSingleton<QSRozovEdoBoardFinder>, which makes none by itself.
class QSRozovEdoBoardFinder {
public:
    virtual ~QSRozovEdoBoardFinder() = default;

    // The board of the script's rozov edo, or null.
    virtual QSDisplayBoardBase* FindRozovEdo(QSScript& script) = 0;
};
