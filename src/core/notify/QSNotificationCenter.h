// The program-wide broadcast channel: observers register for a name (and optionally one subject)
// and are called synchronously while a notification of that name is dispatched.
#pragma once

#include "core/base/QSLifetimeToken.h"
#include "core/base/QSScopedAction.h"
#include "core/events/QSPeriodicAction.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/notify/QSNotificationRegistry.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

class QSNotification;
class QSObserver;
class QSSubject;

// With mAllowList false the listed names are blocked; with it true only the listed names pass.
struct QSNotificationFilter {
    bool mAllowList = false;
    // Looked up by a name of any form, so that a name known at compile time needs no string.
    std::set<std::string, std::less<>> mNames;

    bool Blocks(std::string_view name) const { return mAllowList != mNames.contains(name); }
};

struct QSIdleNotificationKey {
    std::string mName;
    QSSubject* mSubject = nullptr;

    bool operator<(const QSIdleNotificationKey& other) const;
};

struct QSPendingNotificationOperation {
    enum : int { kAddObserver = 0, kRemoveObserver = 1, kPost = 2 };

    int mOperation = kPost;
    QSSubject* mSubject = nullptr;
    std::string mName;
    QSObserver* mObserver = nullptr;
    QSNotificationCallback mCallback;
    std::weak_ptr<const void> mObserverAlive;
    std::weak_ptr<const void> mSubjectAlive;
};

// Idle notifications are flushed every second by the centre's own platform timer (when a
// periodic-action factory is installed). Every centre belongs to the main thread and takes no
// lock; observers run on it. Other threads post through QSRunOnMainThreadAsync.
class QSNotificationCenter : public QSPeriodicAction {
public:
    // The process-wide centre, held by QSAbstractSingleton<QSNotificationCenter>: made on first
    // use and destroyed at exit.
    static QSNotificationCenter& The();
    // The process-wide centre, or null once exit or Remove has taken it down (for destructors
    // that run late).
    static QSNotificationCenter* Instance();

    QSNotificationCenter();
    QSNotificationCenter(const QSNotificationCenter&) = delete;
    QSNotificationCenter& operator=(const QSNotificationCenter&) = delete;
    ~QSNotificationCenter() override;

    // During a dispatch these only queue the change; it takes effect when the outermost dispatch
    // ends. A null subject registers for every subject.
    void AddObserver(QSObserver* observer, const std::string& name, QSSubject* subject);
    void AddObserver(QSObserver* observer, const std::string& name, QSSubject* subject,
                     QSNotificationCallback callback);
    // An empty name means every name; a null subject every subject. While a dispatch runs the
    // observer is skipped for every name until the removal takes effect.
    void RemoveObserver(QSObserver* observer, const std::string& name);
    void RemoveObserver(QSObserver* observer, const std::string& name, QSSubject* subject);

    // Wraps the name (and parameter) in a message and dispatches it, unless the filter blocks it.
    void PostNotification(const std::string& name, QSSubject* subject);
    // The same; no string is made of a name that the filter blocks.
    void PostNotification(const char* name, QSSubject* subject);
    void PostNotification(const std::string& name, const std::string& param, QSSubject* subject);
    // For posters that send a message kind of their own.
    void DispatchNotification(const QSNotification& notification);
    // Posted when the pending operations are next applied.
    void QueueNotification(const std::string& name, QSSubject* subject);

    // Collected and posted once per (name, subject) by the next flush.
    void PostIdleNotification(const std::string& name, QSSubject* subject);
    bool RemoveIdleNotification(const std::string& name, QSSubject* subject);
    // Posts the idle notification now; the end of the returned scope withdraws it when no flush
    // has posted it yet.
    [[nodiscard]] QSScopedAction PostScopedIdleNotification(const std::string& name,
                                                            QSSubject* subject);
    void FlushIdleNotifications();

    void Perform() override { FlushIdleNotifications(); }
    bool HasWork() const override { return HasIdleNotifications(); }

    void PushNameFilter(bool allowList, std::set<std::string> names);
    // Never pops the base filter.
    void PopNameFilter();

    bool TopFilterAllowsOnlyListed() const { return mFilters.back().mAllowList; }
    bool IsDispatching() const { return mDispatchDepth > 0; }
    bool IsRegistered(QSObserver* observer) const;
    bool IsObserverRemoved(QSObserver* observer) const;
    bool HasIdleNotifications() const { return !mIdleNotifications.empty(); }

    void BeginDispatch() { ++mDispatchDepth; }
    // Applies the pending operations once the depth is back to 0.
    void EndDispatch();

private:
    void StartFlushTimer();
    void Notify(const std::string& name, const QSNotification& notification);
    void ApplyPendingOperations();

    std::deque<QSNotificationFilter> mFilters;
    QSNotificationRegistry mRegistrations;
    std::map<QSIdleNotificationKey, std::weak_ptr<const void>> mIdleNotifications;
    std::deque<QSPendingNotificationOperation> mPendingOperations;
    std::unordered_set<QSObserver*> mRemovedObservers;
    int mDispatchDepth = 0;
    bool mSawStaleRegistration = false;
    bool mApplyingPendingOperations = false;
    QSLifetimeToken mLifetime;
    // Last, so that the timer stops before anything it calls is destroyed.
    std::unique_ptr<QSPeriodicActionInvoker> mFlushAction;
};

// Pushes a filter with no names for its lifetime: with allowList true (the default) it
// suppresses every notification; with it false it lets all pass inside a suppressing scope.
class QSNotificationFilterScope {
public:
    explicit QSNotificationFilterScope(bool allowList = true);
    QSNotificationFilterScope(QSNotificationCenter& center, bool allowList);
    QSNotificationFilterScope(const QSNotificationFilterScope&) = delete;
    QSNotificationFilterScope& operator=(const QSNotificationFilterScope&) = delete;
    ~QSNotificationFilterScope();

private:
    QSNotificationCenter& mCenter;
};
