// Tells screen readers what changed in a text view as the writer works: the characters inserted
// and removed, the caret's moves and the selection's changes, once for each batch of changes that
// the view shows. While no accessibility client listens nothing is gathered or posted.
#pragma once

#include "core/notify/QSObserver.h"
#include "enginetext/text/QSTextEditWatcher.h"

#include <QString>

#include <memory>

class QAccessibleEvent;
class QKRozavTextView;
class QSNotificationCenter;
class QSRozavText;

class QKAccessibleTextEvents : public QSTextEditWatcher, public QSObserver {
public:
    // The events are the view's; the text is watched while both live, and the selection of the
    // view's pane while this lives.
    QKAccessibleTextEvents(QKRozavTextView* view, std::weak_ptr<QSRozavText> text);
    ~QKAccessibleTextEvents() override;
    QKAccessibleTextEvents(const QKAccessibleTextEvents&) = delete;
    QKAccessibleTextEvents& operator=(const QKAccessibleTextEvents&) = delete;

    // Joins the edit to the span that the edits since the last post changed.
    void TextEdited(QSRozavText& text, int position, int lengthChange) override;
    // A selection the pane records, by a key, a click or a command, is posted with the view's
    // next batch of changes: a caret moved by an arrow key changes nothing else the view tells.
    void Notify(const QSNotification& notification) override;
    // Posts the span's change, then the caret's move and the selection's change, each when there
    // was one since the last post.
    void Post();

    // Whether a client listens, and how it hears an event: QAccessible::isActive and
    // QAccessible::updateAccessibility, unless replaced. Tests, whose platform has no clients,
    // listen in their place; the clients before are answered.
    struct Clients {
        bool (*listening)();
        void (*hear)(QAccessibleEvent* event);
    };
    static Clients SetClients(Clients clients);

private:
    // What the clients know of the text from now on.
    void Learn(QSRozavText& text);
    void PostEdit(QSRozavText& text, int start, int removed, int inserted);
    // The units that the text held from the start, as far as they are known; spaces for those
    // that are not.
    QString Removed(int start, int count) const;
    void Forget();

    QKRozavTextView* mView;
    // Compared, never followed, at destruction: a centre replaced meanwhile holds nothing of us.
    QSNotificationCenter* mCenter;
    std::weak_ptr<QSRozavText> mText;
    // What was last posted, while it is known. A client that starts listening reads the text
    // itself; the posts start from the text as it was before the first edit it has not read, or
    // from the first batch of changes, whose caret it hears.
    bool mKnown = false;
    int mLength = 0;
    int mCaret = 0;
    int mSelectionStart = 0;
    int mSelectionEnd = 0;
    // The text around the caret and the selection as last posted, from mNearStart: removing
    // characters there, as typing does, tells which were removed.
    int mNearStart = 0;
    QString mNear;
    // The span the edits changed since the last post: the text now holds mInserted units from
    // mEditStart where it held mRemoved units then.
    bool mEdited = false;
    int mEditStart = 0;
    int mRemoved = 0;
    int mInserted = 0;
};
