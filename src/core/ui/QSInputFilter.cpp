#include "core/ui/QSInputFilter.h"

#include <algorithm>

bool Filter::IsValid(const std::string& current, int32_t start, int32_t end,
                     const std::string& replacement, bool final) const {
    if (!final)
        return true;
    // A range outside the text is clamped to it, so a stale range cannot read past the end.
    const size_t size = current.size();
    const size_t from = std::min(static_cast<size_t>(std::max(start, 0)), size);
    const size_t to = std::clamp(static_cast<size_t>(std::max(end, 0)), from, size);
    std::string proposed = current;
    proposed.replace(from, to - from, replacement);
    return AcceptEntry(proposed);
}
