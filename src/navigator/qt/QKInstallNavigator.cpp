#include "navigator/qt/QKInstallNavigator.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/qt/QKNavigatorWindow.h"
#include "navigator/window/QSNavigator.h"

namespace {

class QKNavigatorWindowFactory : public QSNavigatorWindowFactory {
public:
    std::unique_ptr<QSNavigatorWindow> CreateNavigatorWindow() override {
        return std::make_unique<QKNavigatorWindow>();
    }
};

} // namespace

void QKInstallNavigator() {
    QSAbstractSingleton<QSNavigatorWindowFactory>::Install(
        std::make_unique<QKNavigatorWindowFactory>());
    QSNavigator::The().ShowAtStartup();
}

void QKRemoveNavigator() {
    // The navigator takes its window with it.
    QSAbstractSingleton<QSNavigator>::Reset();
    QSAbstractSingleton<QSNavigatorWindowFactory>::Reset();
}
