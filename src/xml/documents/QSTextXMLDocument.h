// The XML document of a document that holds an engine text: the "Content" element with the
// paragraphs of its text, and the sections of a rich-text document in their fixed order.
#pragma once

#include "xml/documents/QSXMLDocument.h"

#include <functional>
#include <memory>
#include <string>

class QSRozavDocument;
struct QSSpellCheckDocData;
class QSXMLText;

// Sections whose reader this program does not have yet are kept as the file held them and
// written back at their place, and so are elements of the root that no version knows, after
// the known sections: reading and saving a file loses nothing of it.
class QSTextXMLDocument : public QSXMLDocument {
public:
    explicit QSTextXMLDocument(std::shared_ptr<QSXML> xml) : QSXMLDocument(std::move(xml)) {}
    explicit QSTextXMLDocument(QSRozavDocument* document);

    std::string GetDocumentType() const override { return "Text"; }
    // Tells observers that the document is about to be saved, then writes its sections.
    void SaveDocument() override;
    void ReadDocument() override;
    // The document that ReadContent reads into, for a file added to an open document.
    using QSXMLDocument::SetDocument;
    // Only the paragraphs, appended to the document's text.
    virtual void ReadContent();

protected:
    [[nodiscard]] virtual std::unique_ptr<QSXMLText> NewXMLText();
    virtual void WriteParts(QSXMLText& text);
    virtual void ReadParts(QSXMLText& text);
    // The document being read or written; a QSRozavDocument.
    QSRozavDocument& GetRozavDocument() const;

    // Whether a section of that name is the document's own.
    using SectionTest = std::function<bool(const std::string&)>;
    // The kept copies of the sections of the name, into the root, in the order they were read.
    void WriteKeptSection(const std::string& name);
    bool HasKeptSection(const std::string& name) const;
    // The watermark of a paged text: the file's element of another form as it was kept, else
    // the text's own once it has settings.
    void WriteWatermark();
    // Reads the watermark of this form into a paged text; answers whether it did, so that an
    // element of another form is kept instead.
    bool ReadWatermark();
    // The kept copies of every element of the root that no version writes.
    void WriteUnknownSections(const SectionTest& isKnown);
    // Every element of the root that the document does not read is kept as the file held it,
    // "UserDocumentData" in the document's user data; the cursor stays on the root.
    void KeepSections(QSXMLText& text, const SectionTest& isRead);
    // One line on standard error per kind of content that the text met and cannot keep; the
    // document notes each, so that it refuses to be saved without them.
    void ReportUnreadContent(const QSXMLText& text);

private:
    void WriteImages();
    // The main text's ignored ranges and words.
    QSSpellCheckDocData& SpellData();
};
