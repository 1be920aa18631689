/*
 * Hands the whole text to an atomic writer, then commits it as the last step.
 */
#include "core/files/QSWriteTextFile.h"

#include "core/files/QSAtomicFileWriter.h"

namespace QSStringUtils {

void WriteTextFile(const QSFileSpec& file, const std::string& text) {
    QSAtomicFileWriter writer(file);
    writer.Write(text.data(), text.size());
    writer.Commit();
}

} // namespace QSStringUtils
