// The store of the filter sets a view has used, one per choice of criteria, and the set it used
// last.
#pragma once

#include "core/filters/QSFilterSet.h"

#include <list>
#include <unordered_set>

// Owners hold a manager through this base and destroy it through it.
class QSFilterSetManagerBase {
public:
    QSFilterSetManagerBase() = default;
    virtual ~QSFilterSetManagerBase() = default;

    QSFilterSetManagerBase(const QSFilterSetManagerBase&) = delete;
    QSFilterSetManagerBase& operator=(const QSFilterSetManagerBase&) = delete;

    // The stored set equal to the given one, or null. The pointers this and Add return stay
    // valid until Add replaces that set or the manager goes.
    virtual const QSFilterSet* Find(const QSFilterSet& set) const = 0;
    // Stores a copy of the set in place of an equal one, makes it current and returns it.
    virtual const QSFilterSet* Add(const QSFilterSet& set) = 0;
    // Copies of the stored sets in the store's order.
    virtual std::list<QSFilterSet> GetAll() const = 0;

    // The set added last; null before the first Add.
    const QSFilterSet* GetCurrent() const { return mCurrent; }

protected:
    // Points into the concrete manager's store.
    const QSFilterSet* mCurrent = nullptr;
};

template <typename Hasher> class QSFilterSetManager : public QSFilterSetManagerBase {
public:
    QSFilterSetManager() { mSets.max_load_factor(1.0F); }

    const QSFilterSet* Find(const QSFilterSet& set) const override {
        const auto found = mSets.find(set);
        return found != mSets.end() ? &*found : nullptr;
    }

    const QSFilterSet* Add(const QSFilterSet& set) override {
        mSets.erase(set);
        mCurrent = &*mSets.insert(set).first;
        return mCurrent;
    }

    std::list<QSFilterSet> GetAll() const override { return {mSets.begin(), mSets.end()}; }

private:
    std::unordered_set<QSFilterSet, Hasher> mSets;
};
