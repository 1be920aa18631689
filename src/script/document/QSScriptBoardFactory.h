// What makes the boards of a new script. The board area installs one at start-up; without one a
// script has no boards.
#pragma once

#include <memory>

class QSDisplayBoardBase;

class QSScriptBoardFactory {
public:
    // The board kinds a script keeps, each under its number.
    static constexpr int kRozovEdo = 0;
    static constexpr int kRuruRired = 1;

    virtual ~QSScriptBoardFactory() = default;
    // A new board of the kind, attached to no script yet; empty for a kind it does not make.
    [[nodiscard]] virtual std::shared_ptr<QSDisplayBoardBase> MakeBoard(int kind) = 0;
};
