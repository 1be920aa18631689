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

QSStringResourceMgr& QSStringResourceMgr::The() {
    return QSAbstractSingleton<QSStringResourceMgr>::The();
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

std::string QSStringResourceMgr::GetString(const QSStringResourceID& id) {
    return The().FindString(id);
}

std::string QSStringResourceMgr::FindString(const QSStringResourceID& id) const {
    const int index = id.GetIndex();
    if (index < 0)
        return {};
    for (const auto& list : mLists) {
        if (list->mName == id.GetTable() && static_cast<size_t>(index) < list->mEntries.size())
            return DecodeEscapes(list->mEntries[static_cast<size_t>(index)]);
    }
    return {};
}

std::string QSStringResourceMgr::DecodeEscapes(const std::string& entry) {
    std::string decoded;
    decoded.reserve(entry.size());
    for (size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] != '\\') {
            decoded += entry[i];
            continue;
        }
        if (++i == entry.size())
            break;
        switch (entry[i]) {
        case '\\':
            decoded += '\\';
            break;
        case 'n':
            decoded += '\n';
            break;
        case 'r':
            decoded += '\r';
            break;
        case 't':
            decoded += '\t';
            break;
        default:
            break;
        }
    }
    return decoded;
}

void QSStringResourceMgr::AppendTable(std::unique_ptr<QSStringResList> table) {
    mLists.push_back(std::move(table));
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
