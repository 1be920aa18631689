/*
 * Passes changes of a text to its SetUndoValue as a code and a value; an attached object is
 * reported by its address.
 */
#include "enginetext/text/QSRozavTextChanges.h"

#include "enginetext/text/QSRozavText.h"

#include <cstdint>
#include <utility>

namespace {

// The undo manager's code for an object attached to the text.
constexpr int kAssociatedObjectCode = 1104;

} // namespace

void QSRozavTextChanges::NotifyDocModified(int code, int64_t value) {
    mText.SetUndoValue(code, static_cast<std::intptr_t>(value));
}

void QSRozavTextChanges::SetAssociatedObject(std::weak_ptr<void> object) {
    mAssociatedObject = std::move(object);
    // An expired or empty pointer is stored but not reported.
    if (const std::shared_ptr<void> alive = mAssociatedObject.lock())
        NotifyDocModified(kAssociatedObjectCode, reinterpret_cast<intptr_t>(alive.get()));
}
