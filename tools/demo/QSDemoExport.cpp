// The demo's exports: a script saved as text with its page layout and as a file-converter file,
// without a window, as the command-line conversion runs.
//     qs_demo_export SCRIPT.qsx LAYOUT.txt CONVERTED.fcf
#include "app/QKHeadlessStart.h"
#include "app/QSMessageLine.h"
#include "core/base/QSException.h"
#include "core/base/QSMainThread.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileSpec.h"
#include "document/QSSPDocument.h"
#include "formats/saveas/QSExportSaveAsFormat.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// The script's platform side: no window, its file's name as its title.
class DemoScript : public QSFlagPlatformDocument {
public:
    explicit DemoScript(const std::string& source)
        : QSFlagPlatformDocument(new QSSPDocument(this)),
          mTitle(std::filesystem::path(source).filename().string()) {}
    std::string GetTitle() const override { return mTitle; }
    QSSPDocument& GetScript() const { return static_cast<QSSPDocument&>(*GetDocument()); }

private:
    std::string mTitle;
};

} // namespace

int main(int argc, char** argv) {
    QSRecordMainThread();
    if (argc != 4) {
        std::cerr << "usage: qs_demo_export SCRIPT.qsx LAYOUT.txt CONVERTED.fcf\n";
        return 2;
    }
    try {
        QKPrepareHeadlessPlatform();
        int qtArgc = 1;
        QGuiApplication application(qtArgc, argv);
        QKStartHeadless();
        const DemoScript platform(argv[1]);
        QSXMLDocumentFormat().Read(platform.GetScript(), QSFile(QSFileSpec(argv[1])));
        QSTextOnlyWithLayoutFormat().Save(platform.GetScript(), QSFileSpec(argv[2]), false);
        QSFileConverterFormat().Save(platform.GetScript(), QSFileSpec(argv[3]), false);
        return 0;
    } catch (const QSException& failure) {
        QSWriteMessageLine(std::cerr, failure.GetMessage());
    } catch (const std::exception& failure) {
        QSWriteMessageLine(std::cerr, failure.what());
    }
    return 1;
}
