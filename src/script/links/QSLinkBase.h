// The base of links that name their target (a list item) by identifier.
#pragma once

#include "core/base/QSUUID.h"

#include <cstdint>
#include <memory>

class QSListItem;

namespace qs::link {

// Script paragraph runs link to list items through its subclasses, which find the target
// again on every Resolve.
class LinkBase {
public:
    explicit LinkBase(const QSUUID& target) : mTargetUUID(target) {}
    virtual ~LinkBase() = default;

    // The target, or empty when it is gone.
    virtual std::shared_ptr<QSListItem> Resolve() = 0;

    uint8_t GetState() const { return mState; }
    const QSUUID& GetTargetUUID() const { return mTargetUUID; }

    bool operator==(const LinkBase& other) const { return mTargetUUID == other.mTargetUUID; }

private:
    uint8_t mState = 0;
    QSUUID mTargetUUID;
};

} // namespace qs::link
