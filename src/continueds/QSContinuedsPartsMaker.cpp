/*
 * Builds a script's automatic CONT'D processor and switches it on before handing it over to the
 * caller.
 */
#include "continueds/QSContinuedsPartsMaker.h"

#include "continueds/QSAutoContinuedsProcessor.h"

std::unique_ptr<QSAutoContinueds> QSContinuedsPartsMaker::MakeAutoContinueds(QSScript& script) {
    auto processor = std::make_unique<QSAutoContinuedsProcessor>(script);
    processor->SetEnabled(true);
    return processor;
}
