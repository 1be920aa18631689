// Turns a file or its bytes into the XML document that reads it, and a document into the XML
// document that writes it. Held in QSAbstractSingleton<QSXMLDocumentFactory>; the default is
// this class itself.
#pragma once

#include <memory>
#include <string>

class QSDocument;
class QSFile;
class QSXML;
class QSXMLDocument;

// A file is accepted when it parses, its root is "Quillstone", its "DocumentType" is exactly
// "Script" or "Text" and its "Version" is 1 or more. Each Create answers none for anything
// else, never throws, and puts the reason a person can act on into why when it is given.
class QSXMLDocumentFactory {
public:
    virtual ~QSXMLDocumentFactory() = default;

    static QSXMLDocumentFactory& The();

    // By the document's run-time type; none for a document that holds no engine text.
    [[nodiscard]] virtual std::unique_ptr<QSXMLDocument> CreateForDocument(QSDocument* document);
    // Only a regular file is read: a folder, a pipe or a device is refused before reading.
    [[nodiscard]] virtual std::unique_ptr<QSXMLDocument> CreateFromFile(const QSFile& file,
                                                                        std::string* why = nullptr);
    // The tree's cursor must be on its root element.
    [[nodiscard]] virtual std::unique_ptr<QSXMLDocument> CreateFromXML(std::shared_ptr<QSXML> xml,
                                                                       std::string* why = nullptr);
    [[nodiscard]] virtual std::unique_ptr<QSXMLDocument> CreateFromText(const std::string& bytes,
                                                                        std::string* why = nullptr);

    // These look at the root alone.
    bool IsDocumentFile(const QSFile& file);
    bool IsTemplateFile(const QSFile& file);
    bool IsScriptFile(const QSFile& file);
    bool IsScriptText(const std::string& bytes);
    bool IsTextFile(const QSFile& file);
    bool IsTextText(const std::string& bytes);

private:
    // The parsed tree when its root passes the checks; none, with the reason, otherwise. They
    // never throw.
    std::shared_ptr<QSXML> ReadChecked(const QSFile& file, std::string* why);
    std::shared_ptr<QSXML> ParseChecked(const std::string& bytes, std::string* why);
};
