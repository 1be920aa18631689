/*
 * Implements the fixed and position-following kind, the cloning that every kind shares, and the
 * ownership of an inner specification. Clone works through two virtual calls: CreateEmpty picks
 * the type and CopyTo fills its fields, so a kind with fields of its own has to override both.
 */
#include "text/ranges/QSRangeSpec.h"

#include "core/base/QSException.h"
#include "text/ranges/QSRangeSpecAccessor.h"
#include "text/ranges/QSRangeSpecInternals.h"

QSGenericRange<int> QSRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    // A position wins over the stored offsets, which keep their invalid defaults when the position
    // constructor was used.
    if (mPosition != nullptr) {
        const int p = accessor.GetPosition(*mPosition);
        return QSGenericRange<int>(p, p);
    }
    return QSGenericRange<int>(mStart, mEnd, mFlag);
}

std::unique_ptr<QSRangeSpec> QSRangeSpec::CreateEmpty() const {
    return std::make_unique<QSRangeSpec>();
}

void QSRangeSpec::CopyTo(QSRangeSpec& target) const {
    target.mStart = mStart;
    target.mEnd = mEnd;
    target.mFlag = mFlag;
    target.mPosition = mPosition;
}

// A subclass that does not override CreateEmpty is cloned as its nearest base that does.
std::unique_ptr<QSRangeSpec> QSRangeSpec::Clone() const {
    std::unique_ptr<QSRangeSpec> copy = CreateEmpty();
    CopyTo(*copy);
    return copy;
}

QSNestedRangeSpec::QSNestedRangeSpec() = default;

QSNestedRangeSpec::QSNestedRangeSpec(const QSRangeSpec& inner) : mInner(inner.Clone()) {}

QSNestedRangeSpec::QSNestedRangeSpec(std::unique_ptr<QSRangeSpec> inner)
    : mInner(std::move(inner)) {}

QSNestedRangeSpec::QSNestedRangeSpec(const QSNestedRangeSpec& other)
    : QSRangeSpec(other), mInner(other.mInner ? other.mInner->Clone() : nullptr) {}

QSNestedRangeSpec& QSNestedRangeSpec::operator=(const QSNestedRangeSpec& other) {
    if (this != &other) {
        QSRangeSpec::operator=(other);
        // The clone is complete before the old inner specification is released.
        mInner = other.mInner ? other.mInner->Clone() : nullptr;
    }
    return *this;
}

QSNestedRangeSpec::~QSNestedRangeSpec() = default;

// Only the inner specification: the fixed fields of a nested kind mean nothing.
void QSNestedRangeSpec::CopyTo(QSRangeSpec& target) const {
    qs::rangespec::SameKind<QSNestedRangeSpec>(target).mInner = mInner ? mInner->Clone() : nullptr;
}

QSGenericRange<int> QSNestedRangeSpec::ResolveInner(QSRangeSpecAccessor& accessor) const {
    // An object fresh from a default constructor may have no inner specification and must be
    // filled by CopyTo before it is resolved.
    QS_ASSERT(mInner != nullptr);
    return mInner->GetRange(accessor);
}
