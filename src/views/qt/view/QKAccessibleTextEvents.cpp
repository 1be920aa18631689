#include "views/qt/view/QKAccessibleTextEvents.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/text/QSRozavText.h"
#include "views/qt/view/QKRozavTextAccessible.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QAccessible>

#include <algorithm>
#include <utility>

namespace {

QKAccessibleTextEvents::Clients gClients{&QAccessible::isActive,
                                         &QAccessible::updateAccessibility};
// The most of the text kept near the caret: a paragraph or a selection longer than that is
// not kept, so that a post costs little however long the script.
constexpr int kMostNear = 4096;

} // namespace

QKAccessibleTextEvents::Clients QKAccessibleTextEvents::SetClients(Clients clients) {
    return std::exchange(gClients, clients);
}

QKAccessibleTextEvents::QKAccessibleTextEvents(QKRozavTextView* view,
                                               std::weak_ptr<QSRozavText> text)
    : mView(view), mCenter(&QSNotificationCenter::The()), mText(std::move(text)) {
    if (const std::shared_ptr<QSRozavText> watched = mText.lock()) {
        watched->Observers().AddEditWatcher(this);
        if (gClients.listening())
            Learn(*watched);
    }
    if (QSDisplayPane* pane = mView->displayPane())
        mCenter->AddObserver(this, QSNotificationNames::kSelectionChanged, pane);
}

QKAccessibleTextEvents::~QKAccessibleTextEvents() {
    if (const std::shared_ptr<QSRozavText> watched = mText.lock())
        watched->Observers().RemoveEditWatcher(this);
    QSNotificationCenter* center = QSNotificationCenter::Instance();
    if (center != nullptr && center == mCenter)
        center->RemoveObserver(this, "");
}

void QKAccessibleTextEvents::Notify(const QSNotification&) {
    if (gClients.listening())
        mView->noteTextChanged();
}

void QKAccessibleTextEvents::Forget() {
    mKnown = false;
    mEdited = false;
}

void QKAccessibleTextEvents::TextEdited(QSRozavText& text, int position, int lengthChange) {
    if (!gClients.listening()) {
        Forget();
        return;
    }
    if (!mKnown) {
        // A client that has just started listening: the text it knows is the one before this
        // edit, whose characters near the caret are not known.
        mKnown = true;
        mLength = text.GetTextLength() - lengthChange;
        mCaret = -1;
        mSelectionStart = mSelectionEnd = -1;
        mNear.clear();
    }
    if (!mEdited) {
        mEdited = true;
        mEditStart = position;
        mRemoved = lengthChange < 0 ? -lengthChange : 0;
        mInserted = lengthChange > 0 ? lengthChange : 0;
        return;
    }
    // The span grows over the edit, and over the unchanged units between the two.
    const int end = mEditStart + mInserted;
    if (lengthChange > 0) {
        if (position < mEditStart) {
            mRemoved += mEditStart - position;
            mInserted += mEditStart - position;
            mEditStart = position;
        } else if (position > end) {
            mRemoved += position - end;
            mInserted += position - end;
        }
        mInserted += lengthChange;
        return;
    }
    const int deleted = -lengthChange;
    const int start = std::min(mEditStart, position);
    const int reach = std::max(end, position + deleted);
    mRemoved += (mEditStart - start) + (reach - end);
    mInserted = reach - start - deleted;
    mEditStart = start;
}

void QKAccessibleTextEvents::Post() {
    if (!gClients.listening()) {
        Forget();
        return;
    }
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text)
        return;
    if (!mKnown) {
        // A client that came meanwhile reads the text itself; where the caret is, it hears.
        Learn(*text);
        QAccessibleTextCursorEvent moved(mView, mCaret);
        gClients.hear(&moved);
        return;
    }
    const int length = text->GetTextLength();
    if (mEdited && mLength - mRemoved + mInserted == length && mEditStart >= 0 &&
        mEditStart + mInserted <= length)
        PostEdit(*text, mEditStart, mRemoved, mInserted);
    else if (mEdited || length != mLength)
        // A change the engine did not tell of: the clients read the whole text again.
        PostEdit(*text, 0, mLength, length);

    const int caret = QKAccessibleCaret(*text);
    if (caret != mCaret) {
        QAccessibleTextCursorEvent moved(mView, caret);
        gClients.hear(&moved);
    }
    const QSGenericRange<int> selection = text->GetSelection();
    const bool wasRange = mSelectionStart != mSelectionEnd;
    const bool isRange = selection.start != selection.end;
    if ((wasRange || isRange) &&
        (selection.start != mSelectionStart || selection.end != mSelectionEnd)) {
        QAccessibleTextSelectionEvent selected(mView, selection.start, selection.end);
        gClients.hear(&selected);
    }
    Learn(*text);
}

void QKAccessibleTextEvents::PostEdit(QSRozavText& text, int start, int removed, int inserted) {
    if (removed == 0 && inserted == 0)
        return;
    const QString added = QKAccessibleText(text, start, start + inserted);
    const QString gone = Removed(start, removed);
    const int caret = QKAccessibleCaret(text);
    if (removed == 0) {
        QAccessibleTextInsertEvent event(mView, start, added);
        event.setCursorPosition(caret);
        gClients.hear(&event);
    } else if (inserted == 0) {
        QAccessibleTextRemoveEvent event(mView, start, gone);
        event.setCursorPosition(caret);
        gClients.hear(&event);
    } else {
        QAccessibleTextUpdateEvent event(mView, start, gone, added);
        event.setCursorPosition(caret);
        gClients.hear(&event);
    }
}

QString QKAccessibleTextEvents::Removed(int start, int count) const {
    const int from = start - mNearStart;
    if (from >= 0 && from + count <= mNear.size())
        return mNear.mid(from, count);
    // Characters that were never near the caret are gone from the text: their count is what
    // the clients need, as Qt's own text widgets tell it.
    return QString(count, QLatin1Char(' '));
}

void QKAccessibleTextEvents::Learn(QSRozavText& text) {
    mKnown = true;
    mEdited = false;
    mLength = text.GetTextLength();
    mCaret = QKAccessibleCaret(text);
    const QSGenericRange<int> selection = text.GetSelection();
    mSelectionStart = selection.start;
    mSelectionEnd = selection.end;
    // The caret's paragraph and the selection, with the unit on either side, which Backspace
    // and Delete take at the paragraph's ends.
    const QSGenericRange<int> paragraph = text.GetParagraphRange(mCaret);
    const int start = std::max(std::min(paragraph.start, selection.start) - 1, 0);
    const int end = std::min(std::max(paragraph.end, selection.end) + 1, mLength);
    mNearStart = start;
    mNear = end - start <= kMostNear ? QKAccessibleText(text, start, end) : QString();
}
