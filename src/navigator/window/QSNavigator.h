// The one navigator of the program: it holds the navigator window that the platform's factory
// makes, shows it at start-up when it was open, and destroys it at shut-down.
#pragma once

#include "core/notify/QSObserver.h"

#include <memory>

class QSNavScenePropertiesController;
class QSNavigatorWindow;

// Installed by the platform layer before the navigator is first used.
class QSNavigatorWindowFactory {
public:
    virtual ~QSNavigatorWindowFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<QSNavigatorWindow> CreateNavigatorWindow() = 0;
    // The pane of the scenes tab, with the platform's controls.
    [[nodiscard]] virtual std::unique_ptr<QSNavScenePropertiesController>
    CreateScenePropertiesController() = 0;
};

class QSNavigator : public QSObserver {
public:
    // Made on first use, with the window of the installed factory (none without one).
    static QSNavigator& The();

    QSNavigator();
    ~QSNavigator() override;
    QSNavigator(const QSNavigator&) = delete;
    QSNavigator& operator=(const QSNavigator&) = delete;

    void Notify(const QSNotification& notification) override;
    // False without a window.
    virtual bool IsEditSaveEnabled() const;

    QSNavigatorWindow* GetNavigatorWindow() const { return mWindow.get(); }
    // Shows the window when "Navigator Visible" says it was open.
    void ShowAtStartup();
    void DestroyNavigatorWindow();

private:
    std::unique_ptr<QSNavigatorWindow> mWindow;
};
