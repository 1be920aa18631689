// Turns the navigation messages the navigator's tables post into caret movement in the active
// script pane, and a double click on a scene of a scene pane into that scene in the other half
// of a split window.
#pragma once

#include "core/notify/QSObserver.h"

class QSNotification;

class QSNavBottomPaneObserver : public QSObserver {
public:
    ~QSNavBottomPaneObserver() override = default;

    // "navigate scene", "navigate paragraph" and "scene double click"; every other name is the
    // concrete pane's.
    void Notify(const QSNotification& notification) override;
    virtual void NavigateScene(const QSNotification& notification);
    virtual void NavigateParagraph(const QSNotification& notification);
    virtual void SceneDoubleClick();
    // Registers for the four navigation names, for every subject.
    virtual void StartNavigationObserving();
};
