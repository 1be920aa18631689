// The steps of tracked changes that a kind of text refines. An engine text's tracking takes its
// own steps until a text that reaches more than the engine does (objects with texts of their
// own) installs hooks, which call the tracking's own steps for the rest.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <string>

class QSRangeSpec;

class QSRozavTrackingHooks {
public:
    virtual ~QSRozavTrackingHooks() = default;

    // Marks the range deleted by the writer; the writer's own additions go at once. Answers
    // the units removed.
    virtual int TrackDeleteText(const QSGenericRange<int>& range, int writerIndex,
                                bool caretAtStart) = 0;
    // Told once a tracked deletion has marked the range, with the caret and the writer's ID.
    virtual void DidTrackDelete(const QSGenericRange<int>& range, int caret,
                                const std::string& writer) = 0;
    // Both answer the range as it is afterwards.
    virtual QSGenericRange<int> AcceptTrackedChangesInRange(const QSRangeSpec& range) = 0;
    virtual QSGenericRange<int> RejectTrackedChangesInRange(const QSRangeSpec& range) = 0;
    // State 0 ends tracking after accepting or rejecting every change, 1 starts it, 2 suspends.
    virtual void SetTrackChanges(uint8_t state, bool accept) = 0;
};
