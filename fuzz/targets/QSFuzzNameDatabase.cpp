// The names database read as a file: a table of prefixes is looked up in the bytes, and each
// look-up answers names or raises a QSException, never reading outside the file.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzTemporaryFile.h"

#include "completion/QSCharacterNamesDialog.h"
#include "completion/QSNameDatabase.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"

#include <string>

namespace {

constexpr const char* kPrefixes[] = {"A", "jo", "Z", "MAR", "x", "7", "ALEXANDERS"};

// A database of the names as the builder writes it.
std::string Built(const std::string& list) {
    static const QSFuzzTemporaryFile source("names.txt");
    static const QSFuzzTemporaryFile database("names.qsdat");
    const QSFile built = database.Write("");
    QSNameDatabase::Build(source.Write(list), built);
    QSFileStream stream(built, QSFileStream::kReadMode);
    std::string bytes(static_cast<size_t>(stream.Size()), '\0');
    bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), stream.Size())));
    return bytes;
}

} // namespace

int QSFuzzNameDatabase(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    static const QSFuzzTemporaryFile file("Name Database.qsdat");
    const QSFile database = file.Write(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* prefix : kPrefixes) {
        try {
            QSCharacterNamesDialog::LookUp(prefix, database);
        } catch (const QSException&) {
        }
    }
    return 0;
}

std::vector<QSFuzzSeed> QSFuzzNameDatabaseSeeds() {
    QSFuzzEnvironment::Ensure();
    return {{"names", Built("ANN\nALEXANDER\nJOAN\nJOE\nMARA\nZOE\n")},
            {"one-letter", Built("JO\n")}};
}
