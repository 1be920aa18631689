/*
 * Checks the notification centre in two ways. The first test applies one random sequence of
 * registrations, removals, observer replacements and posts to both the centre and a plain list
 * model, and compares which handlers ran and in what order. The second has no expected call list:
 * its observers change the centre, each other and the subjects while a dispatch is running, and it
 * checks that the centre has left dispatching after each round. Both draw from generators with
 * fixed seeds.
 */
#include "core/notify/QSNotificationRegistry.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Notify stays empty because this test registers a handler with each observer, and the calls are
// recorded there.
class Silent : public QSObserver {
public:
    void Notify(const QSNotification&) override {}
};

// The registrations as the rules state them, kept in one plain list: what the index must agree
// with after any sequence of additions and removals.
struct Model {
    struct Entry {
        QSObserver* observer;
        std::string name;
        QSSubject* subject;
        // Identifies the registration. The test passes the step number, so a recorded call shows
        // which AddObserver it came from.
        int tag;
    };
    std::vector<Entry> entries;

    // Keeps at most one matching entry per observer for any post. An entry with a null subject
    // hears every subject, so adding one replaces the observer's entries of that name, and a later
    // addition for a single subject is dropped. For example, adding (o, "a", s1, 5), then (o, "a",
    // null, 9), then (o, "a", s1, 12) leaves only tag 9.
    void Add(QSObserver* o, const std::string& n, QSSubject* s, int tag) {
        auto same = [&](const Entry& e) { return e.observer == o && e.name == n; };
        if (s) {
            for (const Entry& e : entries)
                if (same(e) && (!e.subject || e.subject == s))
                    return;
            entries.push_back({o, n, s, tag});
        } else {
            std::erase_if(entries, same);
            entries.push_back({o, n, nullptr, tag});
        }
    }
    // A destroyed observer is never called again, whatever it left registered.
    void Forget(QSObserver* o) {
        std::erase_if(entries, [&](const Entry& e) { return e.observer == o; });
    }
    // An empty name stands for every name and a null subject for every subject. A given subject
    // matches only entries registered for it, so removing (o, "a", s1) leaves an entry registered
    // with a null subject in place.
    void Remove(QSObserver* o, const std::string& n, QSSubject* s) {
        std::erase_if(entries, [&](const Entry& e) {
            return e.observer == o && (n.empty() || e.name == n) && (!s || e.subject == s);
        });
    }
    // A post with a null subject reaches only the entries registered with a null subject. The
    // order expected is that of the observers' addresses, not of registration. The sort need not
    // be stable, because Add leaves no two hits with the same observer.
    std::vector<int> Calls(const std::string& n, QSSubject* s) const {
        std::vector<Entry> hits;
        for (const Entry& e : entries)
            if (e.name == n && (!e.subject || e.subject == s))
                hits.push_back(e);
        // std::less gives a total order even for pointers into unrelated objects, which the
        // built-in < does not promise.
        std::sort(hits.begin(), hits.end(), [](const Entry& a, const Entry& b) {
            return std::less<QSObserver*>()(a.observer, b.observer);
        });
        std::vector<int> tags;
        for (const Entry& e : hits)
            tags.push_back(e.tag);
        return tags;
    }
};

} // namespace

TEST(QSNotificationRegistry, AgreesWithThePlainRulesOverRandomChanges) {
    // Each observer in a place of its own, so that its successor takes its address.
    std::vector<std::optional<Silent>> observers(12);
    for (auto& o : observers)
        o.emplace();
    QSSubject subjects[4];
    const std::string names[] = {"a", "b", "c"};
    std::mt19937 random(20261226);
    auto pick = [&](int n) { return static_cast<int>(random() % n); };

    QSNotificationCenter center;
    Model model;
    std::vector<int> calls;
    for (int step = 0; step < 4000; ++step) {
        QSObserver* o = &*observers[pick(12)];
        const std::string& name = names[pick(3)];
        QSSubject* subject = pick(3) == 0 ? nullptr : &subjects[pick(4)];
        // Of five equally likely draws, two add, one removes, one replaces an observer, and the
        // remaining one, 3, falls to default and posts.
        switch (pick(5)) {
        case 4: {
            // Destroyed without unregistering: its successor, at its address, meets the
            // registrations it left.
            std::optional<Silent>& slot = observers[pick(12)];
            model.Forget(&*slot);
            // emplace destroys the old observer and builds the new one in the same storage, so the
            // address stays the same while the model has already dropped its entries.
            slot.emplace();
            break;
        }
        case 0:
        case 1:
            center.AddObserver(o, name, subject,
                               [&calls, step](const QSNotification&) { calls.push_back(step); });
            model.Add(o, name, subject, step);
            break;
        case 2: {
            const std::string removed = pick(3) == 0 ? std::string() : name;
            center.RemoveObserver(o, removed, subject);
            model.Remove(o, removed, subject);
            break;
        }
        default: {
            // Earlier posts have left their tags here, and the comparison is for this post alone.
            calls.clear();
            center.PostNotification(name, subject);
            ASSERT_EQ(calls, model.Calls(name, subject)) << "step " << step;
        }
        }
    }
    // Removal with an empty name must clear whatever mix of names and subjects the random steps
    // left behind.
    for (auto& o : observers) {
        center.RemoveObserver(&*o, "");
        EXPECT_FALSE(center.IsRegistered(&*o));
    }
}

// Observers that register, unregister, post and destroy one another from inside their calls.
TEST(QSNotificationRegistry, SurvivesChangesMadeFromInsideDispatches) {
    QSNotificationCenter center;
    std::vector<std::unique_ptr<QSObserver>> observers(10);
    std::vector<std::unique_ptr<QSSubject>> subjects(3);
    for (auto& s : subjects)
        s = std::make_unique<QSSubject>();
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % n); };
    const std::string names[] = {"a", "b"};
    int depth = 0;

    class Busy : public QSObserver {
    public:
        explicit Busy(std::function<void()> act) : mAct(std::move(act)) {}
        void Notify(const QSNotification&) override { mAct(); }
        std::function<void()> mAct;
    };
    // Declared before the observers are made, since their handlers hold a reference to it, and
    // filled in afterwards. No post may happen in between, because calling an empty std::function
    // throws.
    std::function<void()> act;
    auto subjectAt = [&](int i) -> QSSubject* { return pick(2) ? subjects[i].get() : nullptr; };
    auto make = [&](int i) { observers[i] = std::make_unique<Busy>([&] { act(); }); };
    for (int i = 0; i < 10; ++i)
        make(i);
    act = [&] {
        // Limits the nesting: actions run at depths 1 to 3 and a fourth returns at once. Both ways
        // out must lower depth again, or later rounds would do nothing.
        if (++depth > 3) {
            --depth;
            return;
        }
        const int i = pick(10);
        QSSubject* subject = subjectAt(pick(3));
        switch (pick(6)) {
        case 0:
            // An earlier action may have emptied this slot, and it stays empty until a round picks
            // it and refills it.
            if (observers[i])
                center.AddObserver(observers[i].get(), names[pick(2)], subject);
            break;
        case 1:
            if (observers[i])
                center.RemoveObserver(observers[i].get(), pick(2) ? names[pick(2)] : "", subject);
            break;
        case 2:
            // This may destroy the observer whose Notify is running further up the stack. The
            // action itself lives in the test's frame, so nothing after this point may use the
            // calling observer.
            observers[i].reset();
            break;
        case 3:
            // The subject destroyed here may be the one an outer dispatch is posting for.
            subjects[pick(3)] = std::make_unique<QSSubject>();
            break;
        case 4:
            center.PostIdleNotification(names[pick(2)], subject);
            break;
        default:
            center.PostNotification(names[pick(2)], subject);
        }
        --depth;
    };
    for (int round = 0; round < 2000; ++round) {
        const int i = pick(10);
        if (!observers[i])
            make(i);
        center.AddObserver(observers[i].get(), names[pick(2)], subjectAt(pick(3)));
        center.PostNotification(names[pick(2)], subjectAt(pick(3)));
        // Posts queued by case 4 wait for this, so up to fifty rounds of changes can lie between
        // queueing and delivery.
        if (round % 50 == 0)
            center.FlushIdleNotifications();
        ASSERT_FALSE(center.IsDispatching());
    }
}
