/*
 * Turns a stream of incoming notifications into a paced one without duplicates. Notify sorts by
 * name: some notifications purge mQueue, one removes chosen entries, one arms mIgnoreNextChange,
 * and those in kBufferings go to Enqueue under a second name. Perform, driven by the timer,
 * discards entries whose subject has died and posts the front one back through the same
 * notification centre. The queue is first in, first out; priority affects only duplicates and
 * whether HasWork lets a turn go ahead.
 */
#include "outline/rebuild/QSRebuildNavigator.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSSubject.h"
#include "script/document/QSScript.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "windows/display/QSDisplayMgr.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace {

constexpr double kTurnsPerSecond = 5.0;
constexpr int32_t kSelectionPriority = 1;

namespace names = QSNotificationNames;

constexpr const char* kBufferedPaginated = "Buffered Document was Paginated";

enum class Condition { kNone, kActiveScript, kActiveScriptPane, kScriptChange };

struct Buffering {
    const char* mObserved;
    Condition mCondition;
    const char* mBuffered;
    int32_t mPriority;
};

// Several rows share one buffered name, so different causes merge: a pagination of script S and
// then a panel switch in a pane showing S leave a single entry, since Notify swaps the pane for
// its script.
constexpr Buffering kBufferings[] = {
    {names::kDocumentPaginated, Condition::kActiveScript, kBufferedPaginated, 0},
    {names::kCheckMaxScrollChanged, Condition::kActiveScript, kBufferedPaginated, 0},
    {names::kActiveDocumentMarkedDirty, Condition::kActiveScript, kBufferedPaginated, 0},
    {names::kSwitchPanelType, Condition::kActiveScriptPane, kBufferedPaginated, 0},
    {names::kScriptChanged, Condition::kScriptChange, "Buffered Script Changed Message", 2},
    {names::kTextChanged, Condition::kScriptChange, "Buffered Text Changed Message", 2},
    {names::kSelectionDidChange, Condition::kNone, "Buffered Selection Change Message",
     kSelectionPriority},
    {names::kSelectedSceneChanged, Condition::kNone, "Buffered Selected Scene Changed Message",
     kSelectionPriority},
    {names::kGeneralRefreshNavigator, Condition::kNone, "Buffered Refresh Navigator Message", 0},
    {names::kBoardZoomChanged, Condition::kNone, "Buffered Board Zoom was Changed", 0},
};

constexpr const char* kPurgingNames[] = {
    names::kPaneDeactivated,         names::kPaneActivated,        names::kActiveDocumentChanged,
    names::kDocumentWindowActivated, names::kDocumentIsBeingSaved, names::kUndoOccurred,
    names::kDocumentClosed,          names::kClearAllNotifications};

QSScript* ActiveScript() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveScript() : nullptr;
}

// The subject is the active script or its text; no subject counts only while the active script
// has no text.
bool IsActiveScript(const QSSubject* subject) {
    QSScript* script = ActiveScript();
    if (script == nullptr)
        return false;
    QSSPText* text = script->GetSPText().get();
    if (subject == nullptr)
        return text == nullptr;
    return subject == script || (text != nullptr && subject == text);
}

} // namespace

// Holds the 8 names of kPurgingNames, the 10 observed in kBufferings and the 2 that Notify handles
// by themselves, 20 in all. A name added to one of those tables must be added here too, or no
// registration is made for it.
const char* const QSRebuildNavigator::kNotificationNames[20] = {
    names::kScriptChanged,         names::kSelectionDidChange,
    names::kSelectedSceneChanged,  QSSelectScriptNoteMessage::kName,
    names::kTextChanged,           names::kGeneralRefreshNavigator,
    names::kCheckMaxScrollChanged, names::kActiveDocumentMarkedDirty,
    names::kPaneDeactivated,       names::kPaneActivated,
    names::kActiveDocumentChanged, names::kDocumentWindowActivated,
    names::kDocumentIsBeingSaved,  names::kUndoOccurred,
    names::kDocumentClosed,        names::kDocumentPaginated,
    names::kSwitchPanelType,       names::kBoardZoomChanged,
    names::kClearAllNotifications, QSClearBufferedMessages::kName,
};

QSRebuildNavigator::QSRebuildNavigator() {
    mTimer = QSAbstractSingleton<QSPeriodicActionFactory>::The().CreatePeriodicAction(
        *this, kTurnsPerSecond);
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : kNotificationNames)
        center.AddObserver(this, name, nullptr);
}

QSRebuildNavigator::~QSRebuildNavigator() {
    try {
        if (QSNotificationCenter* center = QSNotificationCenter::Instance())
            center->RemoveObserver(this, "");
    } catch (...) {
        std::terminate(); // a destructor may not throw
    }
    mQueue.clear();
    mTimer.reset();
}

void QSRebuildNavigator::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    QSSubject* subject = notification.GetSubject();
    if (std::find(std::begin(kPurgingNames), std::end(kPurgingNames), std::string_view(name)) !=
        std::end(kPurgingNames)) {
        ClearQueue(subject);
        return;
    }
    if (name == QSClearBufferedMessages::kName) {
        const auto* clear = dynamic_cast<const QSClearBufferedMessages*>(notification.GetMessage());
        // A clear message without a subject removes nothing, whereas ClearQueue without one
        // empties the queue.
        if (clear == nullptr || clear->GetSubject() == nullptr)
            return;
        const std::vector<std::string>& listed = clear->GetNames();
        // An empty list stands for all of the subject's entries. Listed names are matched against
        // the buffered names, not the observed ones.
        mQueue.remove_if([&](const Entry& entry) {
            return entry.mSubject == clear->GetSubject() &&
                   (listed.empty() ||
                    std::find(listed.begin(), listed.end(), entry.mName) != listed.end());
        });
        return;
    }
    if (name == QSSelectScriptNoteMessage::kName) {
        mIgnoreNextChange = true;
        return;
    }
    for (const Buffering& buffering : kBufferings) {
        if (name != buffering.mObserved)
            continue;
        switch (buffering.mCondition) {
        case Condition::kNone:
            break;
        case Condition::kActiveScript:
            // The pending flag suppresses these layout notifications too but stays set; only a
            // script or text change uses it up.
            if (mIgnoreNextChange || !IsActiveScript(subject))
                return;
            break;
        case Condition::kActiveScriptPane: {
            auto* pane = dynamic_cast<QSScriptPaneInterface*>(subject);
            QSScript* script = ActiveScript();
            if (mIgnoreNextChange || pane == nullptr || script == nullptr ||
                pane->GetScript() != script)
                return;
            // Queued for the script, the entry stays valid as long as the script lives, even if
            // the pane goes first.
            subject = script;
            break;
        }
        case Condition::kScriptChange:
            // Tested before the flag, so that a change in some other script does not use it up.
            if (!IsActiveScript(subject))
                return;
            if (mIgnoreNextChange) {
                mIgnoreNextChange = false;
                return;
            }
            break;
        }
        Enqueue(buffering.mBuffered, subject, buffering.mPriority);
        return;
    }
}

// Keeps a queued duplicate in its place unless the new priority is higher, when the entry is
// replaced and goes to the back. Each buffered name has one priority in kBufferings, so ten
// changes of one text leave one entry at its first position.
void QSRebuildNavigator::Enqueue(const std::string& name, QSSubject* subject, int32_t priority) {
    const auto same = std::find_if(mQueue.begin(), mQueue.end(), [&](const Entry& entry) {
        return entry.mName == name && entry.mSubject == subject;
    });
    if (same != mQueue.end()) {
        if (same->mPriority >= priority)
            return;
        mQueue.erase(same);
    }
    mQueue.push_back(Entry{
        name, subject, subject != nullptr ? subject->WatchLifetime() : std::weak_ptr<const void>(),
        priority});
}

void QSRebuildNavigator::ClearQueue(QSSubject* subject) {
    if (subject == nullptr)
        mQueue.clear();
    else
        mQueue.remove_if([subject](const Entry& entry) { return entry.mSubject == subject; });
}

void QSRebuildNavigator::DropGoneSubjects() {
    // An empty weak pointer also counts as expired, so the null test is what keeps entries queued
    // without a subject.
    mQueue.remove_if([](const Entry& entry) {
        return entry.mSubject != nullptr && entry.mSubjectAlive.expired();
    });
}

bool QSRebuildNavigator::HasWork() const {
    if (mQueue.empty())
        return false;
    // A selection entry anywhere in the queue is enough, though the entry Perform then releases is
    // the front one, whatever its priority.
    if (std::any_of(mQueue.begin(), mQueue.end(),
                    [](const Entry& entry) { return entry.mPriority == kSelectionPriority; }))
        return true;
    const QSScript* script = ActiveScript();
    return script == nullptr || !script->DoesSceneListNeedRebuild();
}

void QSRebuildNavigator::Perform() {
    // Comes before anything is posted, because mSubject is a raw pointer that PostNotification is
    // given.
    DropGoneSubjects();
    if (mQueue.empty()) {
        mWaitingTicks = 0;
        return;
    }
    if (!HasWork()) {
        // Ticks 1 to 9 only wait; the tenth, about two seconds in at five turns a second, goes on
        // to update the scene list and release an entry.
        if (++mWaitingTicks < kMaxWaitingTicks)
            return;
        if (QSScript* script = ActiveScript())
            script->UpdateSceneList();
    }
    mWaitingTicks = 0;
    // Copied and taken off the queue before posting: observers may cause calls to Notify or
    // ClearQueue that change the list, and the same name and subject can then be queued afresh.
    const Entry entry = mQueue.front();
    mQueue.pop_front();
    QSNotificationCenter::The().PostNotification(entry.mName, entry.mSubject);
}
