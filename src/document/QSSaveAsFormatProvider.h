// Finds the save-as format of a name for a document. The formats live above the documents, so
// the application installs the provider in its QSAbstractSingleton holder at start-up.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QSDocument;
class QSSaveAsFormatImp;

class QSSaveAsFormatProvider {
public:
    virtual ~QSSaveAsFormatProvider() = default;

    // A new format for this one save; null when the document has no format of that name.
    [[nodiscard]] virtual std::shared_ptr<QSSaveAsFormatImp>
    GetSaveAsFormat(QSDocument& document, const std::string& formatName) = 0;
    // The names and extensions of the formats the document can be exported in, in the order a
    // save panel lists them.
    virtual std::vector<std::string> GetFormatNames(QSDocument& document) = 0;
    virtual std::vector<std::string> GetFormatExtensions(QSDocument& document) = 0;
};
