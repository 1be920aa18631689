/*
 * Adds an extension to a proposed name or a chosen file, comparing case-sensitively and leaving a
 * match untouched.
 */
#include "core/ui/QSGenericSaveAsDialog.h"

std::string QSGenericSaveAsDialog::DefaultNameWithExtension(const std::string& name,
                                                            const std::string& extension) {
    const std::string suffix = "." + extension;
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name;
    return name + suffix;
}

QSFileSpec QSGenericSaveAsDialog::WithExtension(const QSFileSpec& file,
                                                const std::string& extension) {
    // Without this an empty file would turn into one named ".csv".
    if (file.IsEmpty())
        return file;
    const std::filesystem::path& path = file.GetFilesystemPath();
    const std::string present = path.extension().string();
    if (present.size() > 1 && present.substr(1) == extension)
        return file;
    // The extension is appended as text because replace_extension would drop the present one,
    // making x.csv of x.txt.
    return QSFileSpec(std::filesystem::path(path.string() + "." + extension));
}
