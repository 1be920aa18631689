// Where the string resource manager finds its tables and how it reads them: the text files of
// the bundle's resources folder, read line by line through a text stream.
#include "core/strings/QSStringResourceMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSDirectoryIterator.h"
#include "core/files/QSFileKind.h"
#include "core/textstreams/QSITextStream.h"

#include <utility>

namespace {

void StripByteOrderMark(std::string& line) {
    if (line.starts_with("\xEF\xBB\xBF"))
        line.erase(0, 3);
}

} // namespace

std::unique_ptr<QSStringResourceMgr> QSSingletonCreator<QSStringResourceMgr>::Create() {
    return std::make_unique<QSStringResourceMgr>(QSStringResourceMgr::GetBundleResources());
}

QSDirectory QSStringResourceMgr::GetBundleResources() {
    QSDirectoryFactory* factory = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (factory == nullptr)
        return {};
    try {
        return factory->GetBundleDataDirectory().GetSubdirectory("Resources");
    } catch (const QSException&) {
        return {};
    }
}

void QSStringResourceMgr::LoadTables(const QSDirectory& resources) {
    try {
        for (QSDirectoryIterator entry(resources, 0); entry != QSDirectoryIterator::EndIterator();
             ++entry) {
            if (entry->GetKind() == QSFileKind::kText)
                LoadTable(QSFile(entry->GetSpec()));
        }
    } catch (const QSException&) {
        // The folder is missing or went away while it was read.
    }
}

void QSStringResourceMgr::LoadTable(const QSFile& file) {
    auto table = std::make_unique<QSStringResList>();
    try {
        QSFileStream stream(file, 0);
        if (stream.GetOpenError() == 0) {
            QSITextStream text(&stream);
            bool first = true;
            while (text.Tell() < text.Size()) {
                const int start = text.Tell();
                std::string line = text.ReadLine();
                // A file cut short after it was opened still claims its old size.
                if (text.Tell() == start)
                    break;
                // A table saved by an editor that marks UTF-8 keeps its name line.
                if (std::exchange(first, false))
                    StripByteOrderMark(line);
                table->ReadLine(line);
            }
        }
    } catch (const QSException&) {
        // A read failure ends the table where it stands.
    }
    AppendTable(std::move(table));
}
