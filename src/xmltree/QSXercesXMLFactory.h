// The XML factory over Xerces-C.
#pragma once

#include "xmltree/QSXMLFactory.h"

class QSXercesXMLFactory : public QSXMLFactory {
public:
    [[nodiscard]] std::unique_ptr<QSXML> Create() override;
    [[nodiscard]] std::unique_ptr<QSXML> CreateForReading() override;
    std::string Sanitize(const std::string& text) override;

    // Initialises the library on the first call of the process. It is never terminated: trees
    // may outlive any factory, and the process's end releases what the library holds.
    static void InitializeLibrary();
};
