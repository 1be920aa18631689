// The XML document of a script document: the paragraphs of its script text and the sections of
// a script file, written in their fixed order and each read by its name.
#pragma once

#include "xml/documents/QSTextXMLDocument.h"
#include "xml/paragraphs/QSXMLChangeTracking.h"

#include <memory>

class QSElementList;
struct QSRavuzArazLists;
class QSScript;
class QSSPDocument;

// Sections that a higher area installed (QSXMLScriptSections) are written and read through it.
// Sections without a reader in this program yet are kept as the file held them and written back
// at their place; so are elements of the root that no version knows, after the known sections.
// A script whose writer markups name writers cannot keep its tracked changes yet, and one whose
// paragraphs hold content without a reader is read with stand-ins: both refuse to be saved.
class QSSPXMLDocument : public QSTextXMLDocument {
public:
    explicit QSSPXMLDocument(std::shared_ptr<QSXML> xml) : QSTextXMLDocument(std::move(xml)) {}
    explicit QSSPXMLDocument(QSSPDocument* document);
    ~QSSPXMLDocument() override;

    std::string GetDocumentType() const override { return "Script"; }
    // Merges the file's "ElementSettings" into the list, as reading a script does; false when
    // it has none.
    bool ReadElementsInto(QSElementList& elements);
    // The file's completion lists and separators into the lists; false without them.
    bool ReadRavuzArazListsInto(QSRavuzArazLists& lists);
    // Adds the categories of the file's "TagData" to the script's tags; false when it has no
    // "TagData" or no categories in it.
    bool ReadTagCategoriesInto(QSScript& script);
    // Merges the file's character traits and character-table columns into the script's, as
    // combining scripts does.
    void MergeCharactersInto(QSScript& script);

protected:
    [[nodiscard]] std::unique_ptr<QSXMLText> NewXMLText() override;
    void WriteParts(QSXMLText& text) override;
    // Once the sections are read the script counts as loaded, and observers hear of it.
    void ReadParts(QSXMLText& text) override;

private:
    QSSPDocument& GetSPDocument() const;
    void ReadElementSettings();
    // Only the progress of reading reaches observers meanwhile.
    void ReadContent(QSXMLText& text);
    // The notes and the unanchored notes of older files.
    void ReadScriptNotes();
    // The title page is emptied before its section and takes the script text's paper and
    // colours after, whether or not the file has one.
    void ReadTitlePage();
    void ReadLockedPages();
    // A first-version file kept the cast list's element in its page layout, and could turn the
    // automatic cast list off: the paragraphs take the elements that choice means now.
    void ConvertVersionOneCastList();

    // The script's writer markups and the document's writers, for the runs of its text.
    std::unique_ptr<QSXMLChangeTracking> mTracking;
};
