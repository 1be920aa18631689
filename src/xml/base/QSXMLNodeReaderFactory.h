// What a node reader asks of the object that reads a whole text: the reader that belongs to
// the node under the cursor. Readers never list their children; the factory decides.
#pragma once

#include <memory>

class QSXMLNodeReader;

class QSXMLNodeReaderFactory {
public:
    QSXMLNodeReaderFactory() = default;
    QSXMLNodeReaderFactory(const QSXMLNodeReaderFactory&) = delete;
    QSXMLNodeReaderFactory& operator=(const QSXMLNodeReaderFactory&) = delete;
    virtual ~QSXMLNodeReaderFactory() = default;

    // A new reader for the node the cursor is on, chosen by the node's name; never null. For
    // a name the factory does not list (other elements, white space, comments) it is a
    // QSNullXMLNodeReader made with this factory and the same tree.
    [[nodiscard]] virtual std::unique_ptr<QSXMLNodeReader> CreateReader() = 0;
};
