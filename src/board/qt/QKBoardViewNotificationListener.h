// Hears six notifications of the program's notification centre for one board view and hands
// those of the view's board and script, and theme changes, to the view. The view owns it.
#pragma once

#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"

class QKBoardView;

class QKBoardViewNotificationListener : public QSObserver, public QSSubject {
public:
    // Registers for every subject.
    explicit QKBoardViewNotificationListener(QKBoardView& view);
    ~QKBoardViewNotificationListener() override;
    QKBoardViewNotificationListener(const QKBoardViewNotificationListener&) = delete;
    QKBoardViewNotificationListener& operator=(const QKBoardViewNotificationListener&) = delete;

    void Notify(const QSNotification& notification) override;

private:
    QKBoardView& mView;
};
