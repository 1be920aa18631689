// The base of the XML documents: it owns the tree of one document file, writes and reads its
// root element ("DocumentType", "Template", "Version"), and saves the finished tree.
#pragma once

#include <memory>
#include <string>

class QSDocument;
class QSFile;
class QSXML;

// Lives for one save or one opening. The subclasses write and read what lies below the root.
class QSXMLDocument {
public:
    // Made from a parsed tree, whose cursor is on its root element; the document comes with
    // Read.
    explicit QSXMLDocument(std::shared_ptr<QSXML> xml);
    // Made to write the document (not owned) into a new tree.
    explicit QSXMLDocument(QSDocument* document);
    QSXMLDocument(const QSXMLDocument&) = delete;
    QSXMLDocument& operator=(const QSXMLDocument&) = delete;
    virtual ~QSXMLDocument() = 0;

    // The tree as indented UTF-8; empty when it cannot be written.
    virtual std::string ToString();
    // "Script" or "Text".
    virtual std::string GetDocumentType() const = 0;
    // Everything below the root, into the tree and out of it.
    virtual void SaveDocument() = 0;
    virtual void ReadDocument() = 0;

    QSDocument* GetDocument() const { return mDocument; }
    // Whether the root read was marked as a template.
    bool IsTemplate() const { return mTemplate; }
    void SetTemplate(bool isTemplate) { mTemplate = isTemplate; }

    static bool IsValidVersion(int version) { return version > 0; }
    // "Version" of the cursor's element; -1 when absent or not a number.
    int GetVersion() const;
    static int GetCurrentVersion();

    // Replaces the tree by the root element alone, which stays current.
    void WriteRoot();
    // Reads the root's template mark into the document's from-template flag, then the rest.
    void Read(QSDocument* document);
    // Read, after the version check: a newer version warns and reads on, and an older one is
    // read with its values converted to their current forms.
    void ReadChecked(QSDocument* document);
    // Writes the whole document to the file, safely: the old file stays as it was unless every
    // byte of the new one reached the disk, and only then is the document marked unmodified.
    // An empty serialisation is refused.
    void SaveToFile(const QSFile& file);
    // The whole document as the text of a file; the document's modified state stays.
    std::string SaveToString();

protected:
    void SetDocument(QSDocument* document) { mDocument = document; }
    QSXML& GetXML() const { return *mXML; }

private:
    // What ToString answers, with the reason when the tree cannot be written.
    std::string Serialise();

    QSDocument* mDocument = nullptr;
    bool mTemplate = false;
    std::shared_ptr<QSXML> mXML;
};
