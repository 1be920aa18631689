// A document whose content is one engine text: the rich-text document, and the base of the
// script document. It keeps the user data and the sections of its file that nothing reads yet.
#pragma once

#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSDocument.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QSFile;
class QSMultiPageText;
class QSPrintContext;
class QSRozavText;
class QSSaveAsFormatImp;
class QSSpellCheck;

class QSRozavDocument : public QSDocument, public QSChangeTracker {
public:
    ~QSRozavDocument() override;

    const std::shared_ptr<QSRozavText>& GetRozavText() const { return mText; }
    // The name without the extension of the program's files ("Lighthouse" for
    // "Lighthouse.qsx"), as headers show it; a name without such an extension as it is.
    std::string GetDisplayName() const override;
    bool ShowsPagedText(const QSMultiPageText& text) const override;
    QSXMLUserDataCollection& GetUserData() { return mUserData; }
    // The sections of the file this program does not read yet, each as the file held it, so
    // that saving writes them back unchanged.
    QSXMLUserDataCollection& GetKeptSections() { return mKeptSections; }

    // Content met while reading that could not be kept, by the name of its element. Saving
    // such a document would lose it, so saving is refused.
    void AddUnreadContent(const std::string& elementName) { mUnreadContent.insert(elementName); }
    const std::set<std::string>& GetUnreadContent() const { return mUnreadContent; }

    // Through the installed document format. Reading is meant for a new document; a failure
    // leaves it empty.
    void SaveToFile(const QSFile& file);
    void ReadXMLFile(const QSFile& file);

    // The format the installed provider has under the name for this document; null without a
    // provider or such a format.
    [[nodiscard]] std::shared_ptr<QSSaveAsFormatImp> GetSaveAsFormat(const std::string& name);
    // The names and extensions of the formats the installed provider lists for this document,
    // in its order; empty without a provider.
    std::vector<std::string> GetExportFormatNames();
    std::vector<std::string> GetExportFormatExtensions();

    // The spelling manager of the document's text, which the views that check it share; a new
    // one releases the one before.
    void SetSpellChecker(std::shared_ptr<QSSpellCheck> checker) {
        mSpellChecker = std::move(checker);
    }
    const std::shared_ptr<QSSpellCheck>& GetSpellChecker() const { return mSpellChecker; }

    // --- Pages, as the print preview shows them, counted from 0.
    // The document's text as a paged text; null when it is not one.
    QSMultiPageText* GetText() const;
    // Between the two the document shows its pages as they print: nothing changes for a plain
    // document. A second begin before the end changes nothing more.
    virtual void BeginPrintPreview() {}
    virtual void EndPrintPreview() {}
    // As the text prints, in pages also while it is shown in speed view, laid out to the end
    // first; 0 without a paged text.
    int GetPageCount();
    // Within the document's pages: 0 for a document without pages.
    int ClampPageIndex(int index);
    // The page a page-number text names, as the pages show their numbers; -1 when it names
    // none of the document's pages.
    int ParsePageNumber(const std::string& text);
    // The page of the start of the selection, counted as GetPageCount counts.
    int GetSelectionPage();
    // Through the installed page drawer, with a text in speed view shown in pages meanwhile. A
    // page outside the document's draws nothing.
    void DrawPage(QSPrintContext& context, int page);

protected:
    void RepaintText() override;

    // The platform document is not owned; it owns this document.
    // A document over a text of a kind of its own, such as a script text.
    QSRozavDocument(QSPlatformDocument* platformDocument, std::shared_ptr<QSRozavText> text);
    // A document over a text that needs the document, made once the document's base is: the
    // text's undo manager is the document.
    using TextMaker = std::function<std::shared_ptr<QSRozavText>(QSRozavDocument&)>;
    QSRozavDocument(QSPlatformDocument* platformDocument, const TextMaker& makeText);

private:
    void Clear();

    std::shared_ptr<QSRozavText> mText;
    QSXMLUserDataCollection mUserData;
    QSXMLUserDataCollection mKeptSections;
    std::set<std::string> mUnreadContent;
    std::shared_ptr<QSSpellCheck> mSpellChecker;
};
