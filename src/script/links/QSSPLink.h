// The link of a script paragraph to a card of the script's boards, and the map a paragraph run
// keeps its links in.
#pragma once

#include "core/base/QSUUID.h"
#include "script/links/QSLinkBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

class QSListItem;
class QSSPText;

namespace qs::link {

template <typename Target> class SPLink;

// Names its card by identifier and finds it again through the script of the text the link was
// made in, so a card that was deleted, or a text that was closed, yields none.
template <> class SPLink<QSListItem> final : public LinkBase {
public:
    SPLink(const QSUUID& target, std::weak_ptr<QSSPText> text)
        : LinkBase(target), mText(std::move(text)) {}

    // The card, or empty when the text is gone, has no script or the script lacks the card.
    std::shared_ptr<QSListItem> Resolve() override;

private:
    std::weak_ptr<QSSPText> mText;
};

// Hashes the sixteen bytes in order, each step h ^= byte + 0x9e3779b9 + (h << 6) + (h >> 2)
// from 0, in 64 bits whatever the width of size_t.
struct SPLinkHash {
    std::size_t operator()(const QSUUID& id) const {
        uint64_t h = 0;
        for (const uint8_t byte : id)
            h ^= byte + 0x9e3779b9ULL + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

// A run's links by their cards' identifiers; the map's standard maximum load factor is 1.0.
using SPLinkMap = std::unordered_map<QSUUID, SPLink<QSListItem>, SPLinkHash>;

} // namespace qs::link
