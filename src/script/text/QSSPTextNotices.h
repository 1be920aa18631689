// What a script text hears from the notification centre: its own selection and script changes,
// which it answers through its command delegate and its pane, and the theme, whose colours it
// takes. The text holds one and starts and stops it.
#pragma once

#include "core/notify/QSObserver.h"

class QSNotification;
class QSSPText;

class QSSPTextNotices : public QSObserver {
public:
    explicit QSSPTextNotices(QSSPText& text) : mText(text) {}
    QSSPTextNotices(const QSSPTextNotices&) = delete;
    QSSPTextNotices& operator=(const QSSPTextNotices&) = delete;

    // The script is no subject of its own, so its changes are heard as the text's; a text
    // without a script hears every subject's.
    void Observe();
    // Nothing more is heard, also when the centre has already gone.
    void StopObserving();
    void Notify(const QSNotification& notification) override;

private:
    QSSPText& mText; // owns this
};
