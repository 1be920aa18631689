#include "app/shell/QKQuillstoneDocumentFactory.h"

#include "app/shell/QKDocumentImport.h"
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/datastreams/QSIDataStream.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileKind.h"
#include "core/files/QSFileSpec.h"
#include "core/files/QSFileStamp.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "document/QSRozavDocument.h"
#include "document/QSSPDocument.h"
#include "formats/import/QSImportStrings.h"
#include "formats/legacy/QSFourFileReader.h"
#include "formats/pdf/QSPDFImporterHelper.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/qt/QKAttributedString.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"
#include "xml/documents/QSSPXMLDocument.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
[[noreturn]] void Refuse(const QSFileSpec& file, const std::string& reason) {
    throw QSFileException("cannot open '" + file.GetPath() + "': " + reason);
}

// Asks whether a text or RTF file opens as a script or as text; the dialog factory's answer.
int AskScriptOrText(const QSFileSpec& file) {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return QSDialogFactory::kThirdButton;
    const auto text = [](const QSStringResourceID& id) {
        return QSStringResourceMgr::GetString(id);
    };
    return dialogs->AlertWithButtons(
        "",
        text(QSImportStrings::kScriptOrTextStart) +
            std::filesystem::path(file.GetPath()).filename().string() +
            text(QSImportStrings::kScriptOrTextEnd),
        text(QSImportStrings::kScriptOrTextExplanation), text(QSImportStrings::kScriptButton),
        text(QSImportStrings::kTextButton), text(QSImportStrings::kCancelButton), true, true, true,
        nullptr, nullptr);
}

// A text file opens as the writer chooses: as a script, as text, or not at all.
std::unique_ptr<QKRozavDocument> OpenTextFile(const QSFileSpec& file) {
    TrackAnalyticsEvent(QSUsageEvents::kEventOpenTXT, "", "");
    const std::unique_ptr<QSMemObject> bytes =
        QKDocumentImport::ReadFile(file, QKDocumentImport::kLargestImportedFile);
    switch (AskScriptOrText(file)) {
    case QSDialogFactory::kFirstButton:
        return QKDocumentImport::ImportScript(file, *bytes, false);
    case QSDialogFactory::kSecondButton:
        return QKDocumentImport::ImportText(file, *bytes);
    default:
        return nullptr;
    }
}

// An RTF file opens as a text file does. As a script, its paragraphs stand on lines as far in
// as they stand on paper, so that the text importer tells its elements apart as in a script
// typed with spaces; as text, it keeps its formats.
std::unique_ptr<QKRozavDocument> OpenRtfFile(const QSFileSpec& file) {
    TrackAnalyticsEvent(QSUsageEvents::kEventOpenRTF, "", "");
    const std::unique_ptr<QSMemObject> bytes =
        QKDocumentImport::ReadFile(file, QKDocumentImport::kLargestImportedFile);
    QKAttributedString string;
    try {
        string = QKAttributedString::StringWithRTF(
            std::string(bytes->GetData(), size_t(bytes->GetLength())));
    } catch (const QSException& failure) {
        Refuse(file, "it could not be read as RTF (" + failure.GetMessage() + ")");
    }
    switch (AskScriptOrText(file)) {
    case QSDialogFactory::kFirstButton: {
        // Marked as UTF-8, the lines are decoded once rather than guessed at block by block.
        const std::string lines = "\xEF\xBB\xBF" + string.GetIndentedText();
        if (lines.size() > size_t(INT_MAX))
            Refuse(file, "its text is too long for one script");
        QSMemObject text(0, 256);
        text.Write(lines.data(), int(lines.size()));
        return QKDocumentImport::ImportScript(file, text, false);
    }
    case QSDialogFactory::kSecondButton:
        return QKDocumentImport::ImportRichText(file, string);
    default:
        return nullptr;
    }
}

// A PDF of a script becomes a new script of the text its pages lay out, with the header, footer
// and title page the pages carried.
std::unique_ptr<QKRozavDocument> OpenPdfFile(const QSFileSpec& file) {
    TrackAnalyticsEvent(QSUsageEvents::kEventOpenPDF, "", "");
    const std::unique_ptr<QSMemObject> pdf =
        QKDocumentImport::ReadFile(file, QSPDFImporterHelper::kLargestPdf);
    std::string header;
    std::string footer;
    std::vector<QSTitlePageItem> items;
    std::string text;
    try {
        text = QSPDFImporterHelper::ImportFromMemory(pdf->GetData(), size_t(pdf->GetLength()),
                                                     header, footer, items);
    } catch (const QSException& failure) {
        Refuse(file, failure.GetMessage());
    }
    if (text.size() > size_t(INT_MAX))
        Refuse(file, "its text is too long for one script");
    QSMemObject bytes(0, 256);
    bytes.Write(text.data(), int(text.size()));
    std::unique_ptr<QKRozavDocument> document = QKDocumentImport::ImportScript(file, bytes, true);
    if (document == nullptr)
        return nullptr;
    QSSPDocument& script = static_cast<QKSPDocument&>(*document).GetSPDocument();
    if (!header.empty())
        QSPDFImporterHelper::ApplyHeader(script, header);
    if (!footer.empty())
        QSPDFImporterHelper::ApplyFooter(script, footer);
    if (!items.empty())
        QSPDFImporterHelper::ApplyTitlePage(script, items);
    document->SetModified(false);
    return document;
}

// A script from a template that holds no text starts on a scene heading, as an imported empty
// text does, so that what the writer types first is set as a script's first line.
void StartOnSceneHeading(QKRozavDocument& document) {
    auto* script = dynamic_cast<QKSPDocument*>(&document);
    if (script == nullptr)
        return;
    QSSPDocument& spDocument = script->GetSPDocument();
    QSSPText& text = *spDocument.GetSPText();
    const QSRangeSpec start(0, 0);
    if (text.GetTextLength() == 0 &&
        text.Elements().GetElementTypeInRange(start) == QSElement::kInvalid)
        spDocument.GetScript().ApplyElementOfType(QSElement::kSceneHeading, start);
}

std::unique_ptr<QKRozavDocument> ReadXMLDocument(const QSFileSpec& spec, bool fromTemplate) {
    const QSFile file(spec);
    // Parsed once: the root says which document reads the tree.
    std::string why;
    const std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateFromFile(file, &why);
    if (xml == nullptr)
        Refuse(spec, why);
    std::unique_ptr<QKRozavDocument> document;
    if (dynamic_cast<QSSPXMLDocument*>(xml.get()) != nullptr)
        document = std::make_unique<QKSPDocument>();
    else
        document = std::make_unique<QKRTDocument>();
    QSRozavDocument& rozav = *document->GetRozavDocument();
    QSXMLDocumentFormat::ReadParsed(rozav, *xml, file);
    rozav.SetFromTemplate(fromTemplate);
    // A template starts a new untitled document: saving asks where and never writes over the
    // template.
    if (fromTemplate) {
        StartOnSceneHeading(*document);
    } else {
        QSFileSpec opened = spec;
        document->SetFileSpec(opened);
    }
    document->SetModified(false);
    return document;
}
// An older binary script or template becomes a new script without a file, titled with the
// source's name, so that saving asks where and never writes over the older file.
std::unique_ptr<QKRozavDocument> ReadOlderScript(const QSFileSpec& spec) {
    std::error_code error;
    const auto size = std::filesystem::file_size(spec.GetPath(), error);
    if (error)
        Refuse(spec, error.message());
    if (size > uint64_t(QSFourFileReader::kMaxFileBytes))
        Refuse(spec, "it is larger than 64 MiB, more than any older script file holds");
    std::ifstream in(spec.GetPath(), std::ios::binary);
    QSMemObject memory(int(size), 16);
    std::string bytes(size_t(size), '\0');
    if (!in.read(bytes.data(), std::streamsize(size)))
        Refuse(spec, "the file could not be read to its end");
    memory.Write(bytes.data(), int(bytes.size()));
    QSIDataStream stream(&memory);
    stream.SetVersion(9);
    auto document = std::make_unique<QKSPDocument>();
    auto& script = static_cast<QSSPDocument&>(*document->GetRozavDocument());
    try {
        script.Read(stream);
    } catch (const QSException& failure) {
        Refuse(spec, failure.GetMessage());
    }
    const std::string name = spec.GetName();
    document->SetUntitledName(name.substr(0, name.rfind('.')));
    document->SetModified(false);
    return document;
}
} // namespace

std::unique_ptr<QKRozavDocument> QKQuillstoneDocumentFactory::OpenDocument(const QSFileSpec& file) {
    switch (QSFileKind::FromFileName(file.GetPath())) {
    case QSFileKind::kXMLScript:
        return ReadXMLDocument(file, false);
    case QSFileKind::kXMLTemplate:
        return ReadXMLDocument(file, true);
    case QSFileKind::kText:
        return OpenTextFile(file);
    case QSFileKind::kFileConverter:
        return QKDocumentImport::ImportFileConverter(
            file, *QKDocumentImport::ReadFile(file, QKDocumentImport::kLargestImportedFile));
    case QSFileKind::kLegacyScript:
    case QSFileKind::kLegacyTemplate:
        return ReadOlderScript(file);
    case QSFileKind::kPDF:
        return OpenPdfFile(file);
    case QSFileKind::kRTF:
        return OpenRtfFile(file);
    case QSFileKind::kThesaurusIndex:
    case QSFileKind::kThesaurusData:
        Refuse(file, "it is a thesaurus file, not a document");
    default:
        Refuse(file, "this program opens .qsx scripts and .qsxt templates");
    }
}

namespace {
bool IsTemplateFile(const QSFileSpec& file) {
    return QSFileKind::FromFileName(file.GetPath()) == QSFileKind::kXMLTemplate;
}
} // namespace

QSFileSpec QKQuillstoneDocumentFactory::FindNewerWholeCopy(const std::vector<QSFileSpec>& copies,
                                                           const QSFileSpec& file) {
    const int kind = QSFileKind::FromFileName(file.GetPath());
    if (kind != QSFileKind::kXMLScript && kind != QSFileKind::kXMLTemplate)
        return QSFileSpec();
    QSFileSpec newest;
    int64_t newestTime = QSFileStamp::Of(file).GetModificationNanoseconds();
    for (const QSFileSpec& copy : copies) {
        const int64_t time = QSFileStamp::Of(copy).GetModificationNanoseconds();
        if (time <= newestTime)
            continue;
        // A copy cut short is no XML document: of no use to anyone.
        std::string why;
        if (QSXMLDocumentFactory::The().CreateFromFile(QSFile(copy), &why) == nullptr)
            continue;
        newest = copy;
        newestTime = time;
    }
    return newest;
}

std::unique_ptr<QKRozavDocument> QKQuillstoneDocumentFactory::OpenCopy(const QSFileSpec& copy,
                                                                     const QSFileSpec& file) {
    const bool fromTemplate = IsTemplateFile(file);
    std::unique_ptr<QKRozavDocument> document = ReadXMLDocument(copy, fromTemplate);
    // A template's work starts a new untitled document, as the template itself does.
    QSFileSpec belongsTo = fromTemplate ? QSFileSpec() : file;
    document->SetFileSpec(belongsTo);
    document->SetModified(true);
    return document;
}
