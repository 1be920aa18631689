#include "app/QSPDFConversion.h"

#include "app/QSConversionChecks.h"
#include "core/app/QSApp.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileSpec.h"
#include "document/QSSPDocument.h"
#include "printing/QSSPToPDFExportObject.h"
#include "printing/StSuspendPrintSettings.h"
#include "xml/documents/QSSPXMLDocument.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {
// The platform side of the script while it converts: no window, its file's name as its title,
// which the PDF and the progress of printing show. It owns a new script document, and marks it
// closing as it goes.
class ConvertedScript : public QSFlagPlatformDocument {
public:
    explicit ConvertedScript(const std::string& source)
        : QSFlagPlatformDocument(new QSSPDocument(this)),
          mTitle(std::filesystem::path(source).filename().string()) {}
    std::string GetTitle() const override { return mTitle; }
    QSSPDocument& GetScript() const { return static_cast<QSSPDocument&>(*GetDocument()); }

private:
    std::string mTitle;
};

// The script parsed once. A file of the program that is not a script, or no file of the program
// at all, is refused before it is read, with the reason.
std::unique_ptr<QSXMLDocument> ParseScript(const QSFile& file, const std::string& source) {
    std::string why;
    std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateFromFile(file, &why);
    if (xml == nullptr)
        throw QSFileException("cannot convert '" + source + "': " + why);
    if (dynamic_cast<QSSPXMLDocument*>(xml.get()) == nullptr)
        throw QSFileException("cannot convert '" + source +
                              "': it is a text document, not a script");
    return xml;
}

// Reading failures name the file already; anything else the reader raised is said of it.
void Read(QSSPDocument& document, QSXMLDocument& xml, const QSFile& file,
          const std::string& source) {
    try {
        QSXMLDocumentFormat::ReadParsed(document, xml, file);
    } catch (const QSException&) {
        throw;
    } catch (const std::exception& failure) {
        throw QSFileException("cannot convert '" + source + "': " + failure.what());
    }
}

[[noreturn]] void EndProcess() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(kQSExitSuccess);
}
} // namespace

void QSConvertScriptToPDF(const QSConversionRequest& request, QSAfterConversion after) {
    const QSScopedAction launchEnds([] {
        if (QSApp* app = QSApp::Instance())
            app->SetLaunching(false);
    });
    const QSFile source{QSFileSpec(request.mSource)};
    std::unique_ptr<QSXMLDocument> xml = ParseScript(source, request.mSource);
    const ConvertedScript platform(request.mSource);
    QSSPDocument& document = platform.GetScript();
    Read(document, *xml, source, request.mSource);
    // The parsed tree goes once read, as when a script opens, rather than while it prints.
    xml.reset();

    // The folder may have gone while the script was read.
    QSCheckConversionDestination(request.mDestination, request.mSource);
    const QSFileSpec destination(request.mDestination);
    const StSuspendPrintSettings suspended(platform.GetPrintSpec());
    QSSPToPDFExportObject(request.mIncludeTitlePage).Save(document, destination, false);
    if (after == QSAfterConversion::kEndProcess)
        EndProcess();
}
