// Opens the revisions window of a script over its document window, modal to that window only,
// and owns itself: it goes, with the window, once the window closes or its parent goes.
#pragma once

#include <QMetaObject>
#include <QPointer>

class QWidget;
class QKRevisionsWindowController;
class QSSPText;

class QKRevisionsSheet {
public:
    // Shown over the window when it is visible, else on its own.
    QKRevisionsSheet(QSSPText& text, QWidget* window);
    QKRevisionsSheet(const QKRevisionsSheet&) = delete;
    QKRevisionsSheet& operator=(const QKRevisionsSheet&) = delete;
    // Ends the window if it is still open.
    virtual ~QKRevisionsSheet();

    // Null once the window is gone.
    QKRevisionsWindowController* GetController() const;

private:
    QPointer<QKRevisionsWindowController> mController;
    QMetaObject::Connection mFinished;
    QMetaObject::Connection mDestroyed;
};
