#include "formats/combine/QSFileCombiner.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/files/QSFile.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSMeasurement.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "script/characters/QSTraitManager.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "xml/documents/QSSPXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <string>

namespace {

[[noreturn]] void Refuse(const QSFileSpec& file, const std::string& reason) {
    throw QSFileException("“" + file.GetName() + "” could not be combined: " + reason);
}

// The file parsed as a script; refused, naming the file, when it is none.
std::unique_ptr<QSXMLDocument> ParseScript(const QSFileSpec& file) {
    std::string why;
    std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateFromFile(QSFile(file), &why);
    if (xml == nullptr)
        Refuse(file, why);
    if (dynamic_cast<QSSPXMLDocument*>(xml.get()) == nullptr)
        Refuse(file, "it is not a script");
    return xml;
}

void MarkNewPage(QSRozavText& text, int offset) {
    text.SetParagraphSpec(QSParagraphDesc::MakeNewPage(true), QSRangeSpec(offset, offset));
}

// Appends the script file at the end of the text, from a paragraph of its own: the file is read
// into a document of its own and its whole text pasted as a script scrap, which brings its
// elements by name and its pictures along.
void AppendScript(QSSPDocument& document, const QSFileSpec& file) {
    const std::unique_ptr<QSXMLDocument> xml = ParseScript(file);
    QSSPText& text = *document.GetSPText();
    QSSPDocument source(nullptr);
    try {
        QSXMLDocumentFormat::ReadParsed(source, *xml, QSFile(file));
    } catch (const QSAssert&) {
        throw;
    } catch (const QSException& failure) {
        Refuse(file, failure.GetMessage());
    }
    // The file's characters bring their traits and navigator columns along, merged into those
    // of the combined script: traits match by name and clashing identifiers get new ones.
    static_cast<QSSPXMLDocument&>(*xml).MergeCharactersInto(document.GetScript());
    // The file's speech voices take the place of those before; a file without any keeps them.
    if (!source.GetSPText()->GetTextData().GetActors().empty())
        text.GetTextData().GetActors() = source.GetSPText()->GetTextData().GetActors();
    const std::unique_ptr<QSRozavScrapText> scrap =
        source.GetSPText()->GetScrapper().MakeScrap(QSDocumentRangeSpec(), true);
    const int end = text.GetTextLength();
    text.InsertText("\r", QSRangeSpec(end, end), true, false);
    text.ScrapPaste(*scrap, QSRangeSpec(end + 1, end + 1), false, true);
}

} // namespace

void QSFileCombiner::CombineInto(QSSPDocument* document) {
    if (document == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventCombine, QSUsageEvents::kCategoryCombine, "");
    QSSPText& script = *document->GetSPText();
    QSMultiPageText& titlePage = document->GetTitlePageText();
    document->GetScript().SetUsesDocumentBoardIDs(false);
    document->GetScript().GetCharacterTraits().Clear();

    ParseScript(mBaseFile);
    try {
        document->ReadXMLFile(QSFile(mBaseFile));
    } catch (const QSAssert&) {
        throw;
    } catch (const QSException& failure) {
        Refuse(mBaseFile, failure.GetMessage());
    }
    const int titleEnd = titlePage.GetTextLength();
    titlePage.InsertText("\r", QSRangeSpec(titleEnd, titleEnd), true, false);
    MarkNewPage(titlePage, 0);
    AddContentsLine(titlePage, script, mBaseFile, 0);

    for (const QSFileSpec& file : mFiles) {
        const int oldEnd = script.GetTextLength();
        AppendScript(*document, file);
        MarkNewPage(script, oldEnd + 1);
        AddContentsLine(titlePage, script, file, oldEnd + 1);
    }

    document->GetScript().RebuildSceneList();
    script.Selection().SetSelection(QSRangeSpec(0, 0), false);
    // The appends scrolled the text along with the caret: the copy opens at its start.
    script.GetScroller().ScrollTo({0, 0});
    document->SetModified(true);
    document->UpdateAfterPrint();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kActiveDocumentChanged,
                                                 nullptr);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged, &script);
}

void QSFileCombiner::AddContentsLine(QSMultiPageText& titlePage, QSSPText& script,
                                     const QSFileSpec& file, int position) {
    const int page = script.Pages().GetPageAt(QSPositionSpec(position), true) + 1;
    const int lineStart = titlePage.GetTextLength();
    const std::string name = file.GetName();
    const size_t dot = name.rfind('.');
    titlePage.InsertText(dot == std::string::npos ? name : name.substr(0, dot),
                         QSRangeSpec(lineStart, lineStart), true, false);
    const int tab = titlePage.GetTextLength();
    const QSFontDesc plain = titlePage.GetFontSpec(QSRangeSpec(tab, tab));
    titlePage.InsertText("\t", QSRangeSpec(tab, tab), true, false);
    titlePage.SetFontSpec(
        QSFontDesc::MakeAddStyle(static_cast<int32_t>(QSFontSpec::kDottedUnderline)),
        QSRangeSpec(tab, tab + 1), false);
    const int number = titlePage.GetTextLength();
    titlePage.InsertText(std::to_string(page) + "\r", QSRangeSpec(number, number), true, false);
    titlePage.SetFontSpec(plain, QSRangeSpec(number, titlePage.GetTextLength()), false);
    // The format goes on once the line holds its text: an empty last paragraph would not keep it.
    const QSRangeSpec line(lineStart, lineStart);
    titlePage.Formats().SetTabStop(
        QSTabstop(QSInchesToPoints(kContentsTabInches), QSTabstop::kRight, false), line);
    titlePage.SetParagraphSpec(
        QSParagraphDesc::MakeRightIndent(QSInchesToPoints(kContentsIndentInches)), line);
}
