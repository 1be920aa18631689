// The platform's printing session, kept open while a print command runs.
#pragma once

#include <memory>

class QSPrintSpec;

class QSPrintSessionImp {
public:
    virtual ~QSPrintSessionImp() = 0;

    // Fills the owner with a new session for the print settings from the installed print
    // factory: none for empty settings or settings that are not the platform's. Raises when no
    // print factory is installed. Answers the owner.
    static std::unique_ptr<QSPrintSessionImp>& Create(std::unique_ptr<QSPrintSessionImp>& owner,
                                                      const QSPrintSpec& spec);
};

inline QSPrintSessionImp::~QSPrintSessionImp() = default;
