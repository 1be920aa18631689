// Hands the engine texts' edit notices to the registry of text processors, which lives above
// the engine texts.
#pragma once

#include "enginetext/procs/QSTextProcessorNotifier.h"

class QSTextProcessorRegistryNotifier : public QSTextProcessorNotifier {
public:
    void NotifyTextChanged(QSTextInterface* text, int position, int lengthChange) override;
    void NotifyRangeChanged(QSTextInterface* text, const QSGenericRange<int>& range,
                            bool priority) override;
    void NotifyWholeTextChanged(QSTextInterface* text) override;
};
