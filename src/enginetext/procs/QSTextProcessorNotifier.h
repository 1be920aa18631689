// How the engine procedures tell the text processors of a text about its edits. The processors
// live above the engine texts; their side installs the notifier in its holder
// (QSAbstractSingleton<QSTextProcessorNotifier>) at start-up, and until then the notices go
// nowhere.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/geometry/QSGenericRange.h"

class QSTextInterface;

class QSTextProcessorNotifier {
public:
    virtual ~QSTextProcessorNotifier() = default;

    // The text changed at the position by the length (negative for a deletion).
    virtual void NotifyTextChanged(QSTextInterface* text, int position, int lengthChange) = 0;
    // The range of the text needs work, before other work when priority is set.
    virtual void NotifyRangeChanged(QSTextInterface* text, const QSGenericRange<int>& range,
                                    bool priority) = 0;
    // The whole text needs work, in the background.
    virtual void NotifyWholeTextChanged(QSTextInterface* text) = 0;
};
