// The platform's printing session, kept open while a print command runs.
#pragma once

class QSPrintSessionImp {
public:
    virtual ~QSPrintSessionImp() = 0;
};

inline QSPrintSessionImp::~QSPrintSessionImp() = default;
