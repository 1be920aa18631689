#include "board/QSInstallBoardServices.h"

#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/base/QSAbstractSingleton.h"
#include "script/document/QSScriptBoardFactory.h"

#include <memory>

namespace {

// A script's Ruru Rired; the Rozov Edo is not made yet.
class QSBoardFactory : public QSScriptBoardFactory {
public:
    std::shared_ptr<QSDisplayBoardBase> MakeBoard(int kind) override {
        if (kind == kRuruRired)
            return std::make_shared<QSBeatDisplayBoard>();
        return nullptr;
    }
};

} // namespace

void QSInstallBoardServices() {
    QSAbstractSingleton<QSScriptBoardFactory>::Install(std::make_unique<QSBoardFactory>());
}
