/*
 * Opens documents under a chosen window title and checks what their two paged texts, the script's
 * and the title page's, make of it. The title is set on the platform side and read back both as
 * the document's display name and through a header label that is given a text, not a document. The
 * last test compares how the two texts number their pages.
 */
#include "document/QSSPDocument.h"

#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/text/QSSPText.h"
#include "support/xml/documents/XMLDocumentFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;

namespace {

// The platform side of a document whose window shows the title.
class TitledPlatformDocument : public QSFlagPlatformDocument {
public:
    // The document is made before mTitle is set, so the title may be asked for only once this
    // constructor is done.
    explicit TitledPlatformDocument(std::string title)
        : QSFlagPlatformDocument(new QSSPDocument(this)), mTitle(std::move(title)) {}
    std::string GetTitle() const override { return mTitle; }
    QSSPDocument& Get() { return static_cast<QSSPDocument&>(*GetDocument()); }

private:
    std::string mTitle;
};

std::string FileNameLabel(QSMultiPageText& text) {
    return QSHeaderDisplayObject(QSHeaderDisplayObject::kFileNameLabel, text).GetLabelText(0);
}

using QSSPDocumentTest = XMLDocumentTest;

TEST_F(QSSPDocumentTest, TheFileNameLabelNamesTheDocumentOfTheScriptAndOfItsTitlePage) {
    struct Case {
        const char* title;
        const char* shown;
    };
    // A script's extension is dropped in capitals too, but "Draft 2.1" keeps its ".1", which is no
    // such extension.
    for (const Case& c : {Case{"Lighthouse.qsx", "Lighthouse"}, Case{"Notes.QSXT", "Notes"},
                          Case{"Draft 2.1", "Draft 2.1"}, Case{"Untitled", "Untitled"}}) {
        SCOPED_TRACE(c.title);
        TitledPlatformDocument document(c.title);
        EXPECT_EQ(document.Get().GetDisplayName(), c.shown);
        EXPECT_EQ(FileNameLabel(*document.Get().GetSPText()), c.shown);
        EXPECT_EQ(FileNameLabel(document.Get().GetTitlePageText()), c.shown);
    }
}

TEST_F(QSSPDocumentTest, ATextOfNoOpenDocumentHasNoFileName) {
    // This document is open while the label is asked, so a label falling back on an open document
    // would show "Lighthouse".
    TitledPlatformDocument other("Lighthouse.qsx");
    QSMultiPageText loose(nullptr, nullptr);
    EXPECT_EQ(FileNameLabel(loose), "");
}

// A script shows two paged texts, its own and its title page's; another script shows neither.
TEST_F(QSSPDocumentTest, AHeaderLabelKnowsTheDocumentWhoseTextItIs) {
    TitledPlatformDocument first("Lighthouse.qsx");
    TitledPlatformDocument second("Harbour.qsx");
    // The cast gives both pointers one type, which the braced list needs.
    for (QSMultiPageText* text : {static_cast<QSMultiPageText*>(first.Get().GetSPText()),
                                  &first.Get().GetTitlePageText()}) {
        QSHeaderDisplayObject label(QSHeaderDisplayObject::kFileNameLabel, *text);
        EXPECT_TRUE(label.IsTextOfDocument(&first.Get()));
        EXPECT_FALSE(label.IsTextOfDocument(&second.Get()));
        EXPECT_EQ(FileNameLabel(*text), "Lighthouse");
    }
}

TEST_F(QSSPDocumentTest, TheTitlePageNumbersItsPagesInRomanNumeralsAndTheScriptInDigits) {
    TitledPlatformDocument document("Lighthouse.qsx");
    QSMultiPageText& titlePage = document.Get().GetTitlePageText();
    // Pages count from 0 inside, so index 3 shows as "iv"; parsing is the inverse and takes
    // capitals or small letters.
    EXPECT_EQ(titlePage.FormatPageNumber(0), "i");
    EXPECT_EQ(titlePage.FormatPageNumber(3), "iv");
    EXPECT_EQ(titlePage.ParsePageNumber("IV"), 3);
    EXPECT_EQ(titlePage.ParsePageNumber("xii"), 11);
    EXPECT_EQ(document.Get().GetSPText()->FormatPageNumber(3), "4");
}

} // namespace
