/*
 * Answers toolbar items' questions about window visibility and barred commands.
 */
#include "windows/qt/toolbar/QKToolbarContext.h"

#include "core/app/QSApp.h"

#include <QWidget>

namespace QKToolbarContext {

bool IsInVisibleWindow(const QWidget& widget) {
    const QWidget* window = widget.window();
    // A parentless widget is its own window(), so it does not count as sitting in one.
    return window != nullptr && window != &widget && window->isVisible();
}

bool IsCommandDisabled(int32_t command) {
    QSApp* application = QSApp::Instance();
    return application != nullptr && application->IsCommandDisabled(command);
}

} // namespace QKToolbarContext
