/*
 * Delivers notifications synchronously to registered observers on the main thread. A post passes
 * the top name filter, is wrapped in a message and goes through DispatchNotification, which raises
 * the dispatch depth while Notify walks the registrations. Registration changes requested
 * meanwhile are queued, along with deferred posts, and applied in order once EndDispatch brings
 * the depth back to 0. Idle notifications wait in a map of their own until a flush sends them
 * through the ordinary post path.
 */
#include "core/notify/QSNotificationCenter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSMainThread.h"
#include "core/base/QSScopedAction.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSPlatformNotificationCenter.h"
#include "core/notify/QSSubject.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace {

constexpr std::int32_t kFlushIntervalMs = 1000;

// A plain static: the nesting guard of flushes, one for every centre, so that two never overlap.
std::atomic_flag gFlushingIdleNotifications = ATOMIC_FLAG_INIT;

// Gives an empty watch for a null subject, and an empty watch reads as expired. Callers therefore
// test the pointer first, or a null subject would look like a dead one.
std::weak_ptr<const void> WatchSubject(QSSubject* subject) {
    return subject ? subject->WatchLifetime() : std::weak_ptr<const void>();
}

// Clears the flush flag however the flush ends.
struct FlushFlagGuard {
    ~FlushFlagGuard() { gFlushingIdleNotifications.clear(); }
};

} // namespace

// Pairs sort by subject address, then name, so a flush posts them in that order and not as they
// were queued. std::less gives a total order even for pointers to unrelated objects, which plain <
// does not promise.
bool QSIdleNotificationKey::operator<(const QSIdleNotificationKey& other) const {
    if (mSubject != other.mSubject)
        return std::less<QSSubject*>()(mSubject, other.mSubject);
    return mName < other.mName;
}

QSNotificationCenter& QSNotificationCenter::The() {
    return QSAbstractSingleton<QSNotificationCenter>::The();
}

QSNotificationCenter* QSNotificationCenter::Instance() {
    return QSAbstractSingleton<QSNotificationCenter>::Instance();
}

QSNotificationCenter::QSNotificationCenter() {
    // The base filter has mAllowList false and no names, so Blocks computes false != false and
    // lets everything pass. It also keeps mFilters.back() valid.
    mFilters.emplace_back();
    StartFlushTimer();
}

void QSNotificationCenter::StartFlushTimer() {
    if (QSPeriodicActionFactory* timers = QSAbstractSingleton<QSPeriodicActionFactory>::Instance())
        mFlushAction = timers->CreateRepeatingActionMs(*this, kFlushIntervalMs);
}

QSNotificationCenter::~QSNotificationCenter() = default;

void QSNotificationCenter::AddObserver(QSObserver* observer, const std::string& name,
                                       QSSubject* subject) {
    AddObserver(observer, name, subject, nullptr);
}

void QSNotificationCenter::AddObserver(QSObserver* observer, const std::string& name,
                                       QSSubject* subject, QSNotificationCallback callback) {
    QS_ASSERT_MAIN_THREAD();
    if (!observer)
        return;
    if (mDispatchDepth > 0) {
        mPendingOperations.push_back({QSPendingNotificationOperation::kAddObserver, subject, name,
                                      observer, std::move(callback), observer->WatchLifetime(),
                                      WatchSubject(subject)});
        return;
    }
    mRegistrations.Add({subject, name, observer, std::move(callback), observer->WatchLifetime(),
                        WatchSubject(subject)});
}

void QSNotificationCenter::RemoveObserver(QSObserver* observer, const std::string& name) {
    RemoveObserver(observer, name, nullptr);
}

void QSNotificationCenter::RemoveObserver(QSObserver* observer, const std::string& name,
                                          QSSubject* subject) {
    QS_ASSERT_MAIN_THREAD();
    if (mDispatchDepth > 0) {
        // The observer watch stays empty because a removal goes by address and is carried out even
        // for a dead observer.
        mPendingOperations.push_back({QSPendingNotificationOperation::kRemoveObserver,
                                      subject,
                                      name,
                                      observer,
                                      nullptr,
                                      {},
                                      WatchSubject(subject)});
        // Takes effect at once: a walk already under way skips this observer although its
        // registration is still there.
        mRemovedObservers.insert(observer);
        return;
    }
    mRemovedObservers.erase(observer);
    mRegistrations.Remove(observer, name, subject);
}

void QSNotificationCenter::PostNotification(const std::string& name, QSSubject* subject) {
    PostNotification(name, std::string(), subject);
}

void QSNotificationCenter::PostNotification(const char* name, QSSubject* subject) {
    QS_ASSERT_MAIN_THREAD();
    if (mFilters.back().Blocks(name))
        return;
    PostNotification(std::string(name), subject);
}

void QSNotificationCenter::PostNotification(const std::string& name, const std::string& param,
                                            QSSubject* subject) {
    QS_ASSERT_MAIN_THREAD();
    if (mFilters.back().Blocks(name))
        return;
    // The message lives in this stack frame, so observers must not keep a pointer to it after they
    // return.
    QSGenericMessage message(name, param);
    DispatchNotification(QSNotification(&message, subject));
}

void QSNotificationCenter::DispatchNotification(const QSNotification& notification) {
    QS_ASSERT_MAIN_THREAD();
    // The platform sees every dispatch, whatever the filters say.
    QSPostPlatformNotification(notification);
    const std::string name = notification.GetName();
    // PostNotification turns blocked names away before the platform call. Direct dispatches and
    // queued posts arrive unchecked, so a blocked one reaches the platform but no observer.
    if (mFilters.back().Blocks(name))
        return;
    BeginDispatch();
    try {
        Notify(name, notification);
    } catch (...) {
        // Without this an exception would leave the depth above 0, and later registration changes
        // would be queued without being applied.
        EndDispatch();
        throw;
    }
    EndDispatch();
}

void QSNotificationCenter::Notify(const std::string& name, const QSNotification& notification) {
    // Changes requested while this runs are queued, so the registrations stay as they are.
    const bool sawStale = mRegistrations.Walk(
        name, notification.GetSubject(), [&](const QSNotificationRegistration& registration) {
            if (!mRemovedObservers.empty() && mRemovedObservers.count(registration.mObserver))
                return;
            if (registration.mCallback)
                registration.mCallback(notification);
            else
                registration.mObserver->Notify(notification);
        });
    mSawStaleRegistration = mSawStaleRegistration || sawStale;
}

// An observer that posts takes the depth from 1 to 2 and back to 1, which applies nothing; only
// the outermost end, from 1 to 0, does.
void QSNotificationCenter::EndDispatch() {
    QS_ASSERT_MAIN_THREAD();
    if (mDispatchDepth > 0)
        --mDispatchDepth;
    if (mDispatchDepth == 0)
        ApplyPendingOperations();
}

void QSNotificationCenter::ApplyPendingOperations() {
    // A post carried out below ends its own dispatch here again: the loop that is already
    // running takes the next operation, so that a long queue does not nest one post per entry.
    if (mApplyingPendingOperations)
        return;
    mApplyingPendingOperations = true;
    const QSScopedAction done([this] { mApplyingPendingOperations = false; });
    if (mSawStaleRegistration) {
        mSawStaleRegistration = false;
        mRegistrations.DropStale();
    }
    while (!mPendingOperations.empty() && mDispatchDepth == 0) {
        // Taken off the queue before it runs, because a post may append further operations and one
        // that throws must not be repeated. The entries behind it then wait for a later dispatch
        // to end.
        QSPendingNotificationOperation operation = std::move(mPendingOperations.front());
        mPendingOperations.pop_front();
        // Whatever was destroyed while the operation waited is not registered or posted about;
        // a removal still ends the observer's suspension.
        const bool subjectGone = operation.mSubject && operation.mSubjectAlive.expired();
        switch (operation.mOperation) {
        case QSPendingNotificationOperation::kAddObserver:
            if (!subjectGone && !operation.mObserverAlive.expired())
                mRegistrations.Add({operation.mSubject, std::move(operation.mName),
                                    operation.mObserver, std::move(operation.mCallback),
                                    std::move(operation.mObserverAlive),
                                    std::move(operation.mSubjectAlive)});
            break;
        case QSPendingNotificationOperation::kRemoveObserver:
            mRemovedObservers.erase(operation.mObserver);
            mRegistrations.Remove(operation.mObserver, operation.mName, operation.mSubject);
            break;
        default: {
            if (subjectGone)
                break;
            QSGenericMessage message(operation.mName);
            DispatchNotification(QSNotification(&message, operation.mSubject));
            break;
        }
        }
    }
}

// Nothing here starts the processing. Queued during a dispatch, the post runs after the outermost
// one ends; queued outside, it waits until some later dispatch ends.
void QSNotificationCenter::QueueNotification(const std::string& name, QSSubject* subject) {
    QS_ASSERT_MAIN_THREAD();
    mPendingOperations.push_back({QSPendingNotificationOperation::kPost,
                                  subject,
                                  name,
                                  nullptr,
                                  nullptr,
                                  {},
                                  WatchSubject(subject)});
}

void QSNotificationCenter::PostIdleNotification(const std::string& name, QSSubject* subject) {
    QS_ASSERT_MAIN_THREAD();
    // A centre made before the platform installed its timers gets one as soon as it needs it.
    if (!mFlushAction)
        StartFlushTimer();
    // A stale pair (its subject died and another took the address) is renewed for the new one.
    mIdleNotifications.insert_or_assign({name, subject}, WatchSubject(subject));
}

bool QSNotificationCenter::RemoveIdleNotification(const std::string& name, QSSubject* subject) {
    QS_ASSERT_MAIN_THREAD();
    return mIdleNotifications.erase({name, subject}) != 0;
}

QSScopedAction QSNotificationCenter::PostScopedIdleNotification(const std::string& name,
                                                                QSSubject* subject) {
    PostIdleNotification(name, subject);
    // The centre may be a private one that dies before the scope ends.
    return QSScopedAction([this, alive = mLifetime.Watch(), name, subject] {
        // The subject pointer serves only as a key here, so it may already be dead. An equal pair
        // posted again since is withdrawn too.
        if (!alive.expired())
            RemoveIdleNotification(name, subject);
    });
}

void QSNotificationCenter::FlushIdleNotifications() {
    QS_ASSERT_MAIN_THREAD();
    if (gFlushingIdleNotifications.test_and_set())
        return;
    // Created only after the flag was won; any earlier, a nested flush returning above would clear
    // the flag of the one still running.
    FlushFlagGuard clearFlag;
    // Pairs posted while this flush runs wait for the next one.
    auto pending = std::exchange(mIdleNotifications, {});
    auto it = pending.begin();
    // An observer's failure reaches the poster; the pairs not yet posted stay pending.
    QSScopedAction keepUnposted([&] {
        // With A, B and C pending and B's post throwing, A is already erased, B is dropped here
        // and C is merged back. merge keeps the existing entry on an equal key, so a pair posted
        // during the flush retains its newer watch.
        pending.erase(it);
        mIdleNotifications.merge(pending);
    });
    for (; it != pending.end(); it = pending.erase(it)) {
        const auto& [key, subjectAlive] = *it;
        if (!key.mSubject || !subjectAlive.expired())
            PostNotification(key.mName, key.mSubject);
    }
    // After a full run the iterator equals end(), and erasing that is undefined behaviour, so the
    // action must not run.
    keepUnposted.Cancel();
}

void QSNotificationCenter::PushNameFilter(bool allowList, std::set<std::string> names) {
    QS_ASSERT_MAIN_THREAD();
    // Only the top filter is consulted, so this one replaces those below it instead of combining
    // with them.
    mFilters.push_back({allowList, {names.begin(), names.end()}});
}

void QSNotificationCenter::PopNameFilter() {
    QS_ASSERT_MAIN_THREAD();
    if (mFilters.size() > 1)
        mFilters.pop_back();
}

bool QSNotificationCenter::IsRegistered(QSObserver* observer) const {
    return mRegistrations.IsRegistered(observer);
}

bool QSNotificationCenter::IsObserverRemoved(QSObserver* observer) const {
    return mRemovedObservers.count(observer) != 0;
}

QSNotificationFilterScope::QSNotificationFilterScope(bool allowList)
    : QSNotificationFilterScope(QSNotificationCenter::The(), allowList) {}

QSNotificationFilterScope::QSNotificationFilterScope(QSNotificationCenter& center, bool allowList)
    : mCenter(center) {
    // With no names listed, Blocks gives true != false for an allow list, which stops everything,
    // and false != false otherwise, which stops nothing.
    mCenter.PushNameFilter(allowList, {});
}

QSNotificationFilterScope::~QSNotificationFilterScope() {
    // Pops whichever filter is on top, so scopes on one centre must end in the reverse order of
    // their creation.
    mCenter.PopNameFilter();
}
