/*
 * Keeps two structures in step: the registrations by name, split into an any-subject list and one
 * list per subject, and an index from each observer to its (name, subject) pairs. Whatever adds or
 * erases a registration must do the same in the index, since Remove and IsRegistered start from
 * the index while Walk and DropStale start from the names. Addresses can be reused after
 * destruction, so a match by address is trusted only while its lifetime watches have not expired.
 */
#include "core/notify/QSNotificationRegistry.h"

#include <algorithm>

namespace {

using List = std::vector<QSNotificationRegistration>;

// Binary search, which needs the list sorted by observer. With observers at 0x10 and 0x30, a
// search for 0x20 lands on 0x30, which is not equal, so the answer is end().
List::iterator Find(List& list, QSObserver* observer) {
    auto it = std::lower_bound(list.begin(), list.end(), observer,
                               [](const QSNotificationRegistration& r, QSObserver* o) {
                                   // std::less gives a total order even for pointers to unrelated
                                   // objects, which the built-in < does not promise.
                                   return std::less<QSObserver*>()(r.mObserver, o);
                               });
    return it != list.end() && it->mObserver == observer ? it : list.end();
}

void InsertSorted(List& list, QSNotificationRegistration registration) {
    auto it = std::upper_bound(list.begin(), list.end(), registration.mObserver,
                               [](QSObserver* o, const QSNotificationRegistration& r) {
                                   return std::less<QSObserver*>()(o, r.mObserver);
                               });
    list.insert(it, std::move(registration));
}

} // namespace

void QSNotificationRegistry::Add(QSNotificationRegistration registration) {
    QSObserver* observer = registration.mObserver;
    QSSubject* subject = registration.mSubject;
    if (!subject) {
        // Clears the observer's any-subject and subject-specific registrations for the name, live
        // or stale, so the new one cannot be called alongside them.
        Remove(observer, registration.mName, nullptr);
        // The entry's key outlives the registration moved into it.
        auto entry = mByName.try_emplace(registration.mName).first;
        InsertSorted(entry->second.mAnySubject, std::move(registration));
        Index(observer, entry->first, nullptr);
        return;
    }
    auto entry = mByName.try_emplace(registration.mName).first;
    List& anyList = entry->second.mAnySubject;
    if (auto any = Find(anyList, observer); any != anyList.end()) {
        if (!any->IsStale())
            return; // already covered for every subject
        // The observer's stale registration is not the name's last: this one follows it.
        anyList.erase(any);
        // Only the index place is removed. EraseOne could also erase the whole name entry once its
        // lists were empty, leaving entry and anyList dangling for the lines below.
        UnindexOne(observer, entry->first, nullptr);
    }
    // May create an empty list, but then nothing is found in it and the registration is inserted
    // at once, so no empty list stays behind. A stale match is overwritten in place and needs no
    // new index pair, as its pair is already there.
    List& list = entry->second.mBySubject[subject];
    auto existing = Find(list, observer);
    if (existing == list.end()) {
        InsertSorted(list, std::move(registration));
        Index(observer, entry->first, subject);
    } else if (existing->IsStale()) {
        *existing = std::move(registration);
    }
}

void QSNotificationRegistry::Remove(QSObserver* observer, const std::string& name,
                                    QSSubject* subject) {
    auto found = mByObserver.find(observer);
    if (found == mByObserver.end())
        return;
    // The matches are copied first because EraseOne removes pairs from the vector being read, and
    // the observer's whole index entry with the last one. Given ("A", s), ("A", null) and ("B",
    // s), name "A" with a null subject takes the first two; an empty name with subject s takes the
    // first and third and leaves the any-subject one.
    std::vector<std::pair<std::string, QSSubject*>> matches;
    for (const auto& [n, s] : found->second)
        if ((name.empty() || n == name) && (!subject || s == subject))
            matches.emplace_back(n, s);
    for (const auto& [n, s] : matches)
        EraseOne(observer, n, s);
}

bool QSNotificationRegistry::UnindexOne(QSObserver* observer, const std::string& name,
                                        QSSubject* subject) {
    auto indexed = mByObserver.find(observer);
    if (indexed == mByObserver.end())
        return false;
    auto& places = indexed->second;
    auto place = std::find_if(places.begin(), places.end(), [&](const auto& p) {
        return p.second == subject && p.first == name;
    });
    if (place == places.end())
        return false;
    places.erase(place);
    if (places.empty())
        mByObserver.erase(indexed);
    return true;
}

void QSNotificationRegistry::EraseOne(QSObserver* observer, const std::string& name,
                                      QSSubject* subject) {
    // The index decides: without a pair there, the lists are left alone. Here a null subject means
    // the any-subject registration itself, not every subject as in Remove.
    if (!UnindexOne(observer, name, subject))
        return;

    auto entry = mByName.find(name);
    if (entry == mByName.end())
        return;
    if (!subject) {
        List& any = entry->second.mAnySubject;
        if (auto it = Find(any, observer); it != any.end())
            any.erase(it);
    } else if (auto list = entry->second.mBySubject.find(subject);
               list != entry->second.mBySubject.end()) {
        if (auto it = Find(list->second, observer); it != list->second.end())
            list->second.erase(it);
        if (list->second.empty())
            entry->second.mBySubject.erase(list);
    }
    // Emptied subject lists and names are dropped, so the maps do not keep growing with subjects
    // that came and went.
    if (entry->second.mAnySubject.empty() && entry->second.mBySubject.empty())
        mByName.erase(entry);
}

void QSNotificationRegistry::Index(QSObserver* observer, const std::string& name,
                                   QSSubject* subject) {
    mByObserver[observer].emplace_back(name, subject);
}

bool QSNotificationRegistry::IsRegistered(QSObserver* observer) const {
    auto found = mByObserver.find(observer);
    if (found == mByObserver.end())
        return false;
    for (const auto& [name, subject] : found->second) {
        auto entry = mByName.find(name);
        if (entry == mByName.end())
            continue;
        const List* list = &entry->second.mAnySubject;
        if (subject) {
            auto bySubject = entry->second.mBySubject.find(subject);
            if (bySubject == entry->second.mBySubject.end())
                continue;
            list = &bySubject->second;
        }
        // Only the observer's lifetime is checked, so a registration whose subject has gone still
        // counts. An expired match belonged to an earlier object at the same address.
        for (const QSNotificationRegistration& r : *list)
            if (r.mObserver == observer && !r.mObserverAlive.expired())
                return true;
    }
    return false;
}

void QSNotificationRegistry::DropStale() {
    // Copies, because EraseOne changes the maps that the loops iterate and would destroy the very
    // name string passed to it.
    std::vector<QSNotificationRegistration> stale;
    auto collect = [&](const List& list) {
        for (const QSNotificationRegistration& r : list)
            if (r.IsStale())
                stale.push_back(r);
    };
    for (const auto& [name, entry] : mByName) {
        collect(entry.mAnySubject);
        for (const auto& [subject, list] : entry.mBySubject)
            collect(list);
    }
    for (const QSNotificationRegistration& r : stale)
        EraseOne(r.mObserver, r.mName, r.mSubject);
}
