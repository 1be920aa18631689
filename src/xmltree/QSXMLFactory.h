// Makes the XML trees of the program. Held in QSAbstractSingleton<QSXMLFactory>; the default is
// the factory over Xerces-C.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>
#include <string>

class QSXML;

class QSXMLFactory : public QSAbstractSingleton<QSXMLFactory> {
public:
    virtual ~QSXMLFactory() = default;

    // A new tree with no document.
    [[nodiscard]] virtual std::unique_ptr<QSXML> Create() = 0;
    // A new tree with no document, for a document that is parsed to be read: it answers reads
    // faster and becomes a tree like Create's when it is changed or written.
    [[nodiscard]] virtual std::unique_ptr<QSXML> CreateForReading() = 0;
    // The text without the characters XML 1.0 forbids, as the trees store it.
    virtual std::string Sanitize(const std::string& text) = 0;
};

template <> struct QSSingletonCreator<QSXMLFactory> {
    static std::unique_ptr<QSXMLFactory> Create();
};
