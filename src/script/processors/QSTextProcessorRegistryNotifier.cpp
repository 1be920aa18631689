/*
 * Forwards each notice unchanged to the static QSTextProcessor function of the same name, which
 * calls the processors registered for that text. The object keeps no state, so every notice goes
 * by the registry as it stands at that moment.
 */
#include "script/processors/QSTextProcessorRegistryNotifier.h"

#include "script/processors/QSTextProcessor.h"

void QSTextProcessorRegistryNotifier::NotifyTextChanged(QSTextInterface* text, int position,
                                                        int lengthChange) {
    QSTextProcessor::NotifyTextChanged(text, position, lengthChange);
}

void QSTextProcessorRegistryNotifier::NotifyRangeChanged(QSTextInterface* text,
                                                         const QSGenericRange<int>& range,
                                                         bool priority) {
    QSTextProcessor::NotifyRangeChanged(text, range, priority);
}

void QSTextProcessorRegistryNotifier::NotifyWholeTextChanged(QSTextInterface* text) {
    QSTextProcessor::NotifyWholeTextChanged(text);
}
