// The parts this area gives the scripts under it: each script's automatic CONT'D processor.
#pragma once

#include "script/continueds/QSContinuedsParts.h"

class QSContinuedsPartsMaker : public QSContinuedsParts {
public:
    std::unique_ptr<QSAutoContinueds> MakeAutoContinueds(QSScript& script) override;
};
