// The registrations of one notification centre, indexed so that a dispatch visits only the
// registrations it may call and an observer's removal touches only its own. Private to the centre.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QSNotification;
class QSObserver;
class QSSubject;

using QSNotificationCallback = std::function<void(const QSNotification&)>;

struct QSNotificationRegistration {
    QSSubject* mSubject = nullptr; // null: any subject
    std::string mName;
    QSObserver* mObserver = nullptr;
    QSNotificationCallback mCallback; // empty: call the observer's Notify
    std::weak_ptr<const void> mObserverAlive;
    std::weak_ptr<const void> mSubjectAlive;

    // The observer, or the one subject it was made for, has been destroyed.
    bool IsStale() const {
        return mObserverAlive.expired() || (mSubject && mSubjectAlive.expired());
    }
};

class QSNotificationRegistry {
public:
    // For one observer and name there is either one any-subject registration or any number for
    // distinct subjects: an any-subject registration replaces the observer's others for the
    // name; a subject-specific one already covered (by the same subject or by any subject) keeps
    // what is there. Stale registrations in the way are replaced.
    void Add(QSNotificationRegistration registration);
    // An empty name means every name; a null subject every subject.
    void Remove(QSObserver* observer, const std::string& name, QSSubject* subject);
    bool IsRegistered(QSObserver* observer) const;
    void DropStale();

    // Visits the live registrations of the name that apply to the subject, in observer-address
    // order (an observer's own registrations in subject-address order). Answers whether stale
    // registrations were passed over.
    template <typename Visit>
    bool Walk(const std::string& name, QSSubject* subject, Visit&& visit) const;

private:
    // Sorted by observer address.
    using List = std::vector<QSNotificationRegistration>;
    struct NameEntry {
        List mAnySubject;
        std::unordered_map<QSSubject*, List> mBySubject;
    };

    // Exactly the registration of the observer for the name and subject (null: any subject).
    void EraseOne(QSObserver* observer, const std::string& name, QSSubject* subject);
    // Only its place in the observer index; answers whether it was there.
    bool UnindexOne(QSObserver* observer, const std::string& name, QSSubject* subject);
    void Index(QSObserver* observer, const std::string& name, QSSubject* subject);

    std::unordered_map<std::string, NameEntry> mByName;
    // Where each observer's registrations are: (name, subject) pairs.
    std::unordered_map<QSObserver*, std::vector<std::pair<std::string, QSSubject*>>> mByObserver;
};

template <typename Visit>
bool QSNotificationRegistry::Walk(const std::string& name, QSSubject* subject,
                                  Visit&& visit) const {
    auto found = mByName.find(name);
    if (found == mByName.end())
        return false;
    const List& any = found->second.mAnySubject;
    static const List kNone;
    const List* specific = &kNone;
    if (subject) {
        auto bySubject = found->second.mBySubject.find(subject);
        if (bySubject != found->second.mBySubject.end())
            specific = &bySubject->second;
    }
    // Two lists sorted by observer, merged: the order of one list of all of them.
    bool sawStale = false;
    auto a = any.begin();
    auto s = specific->begin();
    std::less<const QSObserver*> before;
    while (a != any.end() || s != specific->end()) {
        const bool takeAny =
            s == specific->end() || (a != any.end() && !before(s->mObserver, a->mObserver));
        const QSNotificationRegistration& registration = takeAny ? *a++ : *s++;
        if (registration.IsStale())
            sawStale = true;
        else
            visit(registration);
    }
    return sawStale;
}
