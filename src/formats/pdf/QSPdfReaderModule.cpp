/*
 * Finds, opens and checks the module that holds the PDF library, and keeps the outcome in one
 * process-wide loader. Get does the work once and then repeats the same answer, whether a table or
 * null, until SetPath clears it.
 */
#include "formats/pdf/QSPdfReaderModule.h"

#include "core/files/QSModulePath.h"
#include "formats/pdf/QSPdfReaderFunctions.h"

#include <dlfcn.h>

namespace {

struct Loader {
    std::string mPath = QSModulePath(kQSPdfReaderFile);
    bool mTried = false;
    const QSPdfReaderFunctions* mFunctions = nullptr;
    std::string mError;
};

Loader& TheLoader() {
    static Loader loader;
    return loader;
}

// The table of the module at the path, or null with the reason.
const QSPdfReaderFunctions* Open(const std::string& path, std::string& error) {
    if (path.empty() || path.front() != '/') {
        error = "the program's own folder, where it lies, is unknown";
        return nullptr;
    }
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : path + " cannot be opened";
        return nullptr;
    }
    // RTLD_NOW above makes unresolved symbols fail in dlopen, with a reason, rather than at a
    // later call.
    const auto entry = reinterpret_cast<QSPdfReaderEntry>(dlsym(module, kQSPdfReaderEntry));
    const QSPdfReaderFunctions* functions = entry != nullptr ? entry() : nullptr;
    if (functions == nullptr) {
        error = path + " is not a PDF reader";
    } else if (functions->mVersion != kQSPdfReaderVersion ||
               functions->mSize != int(sizeof(QSPdfReaderFunctions))) {
        error = path + " belongs to another version of the program";
    } else {
        return functions;
    }
    // Only a refused module is closed; an accepted one stays mapped, since the table points into
    // it.
    dlclose(module);
    return nullptr;
}

} // namespace

const QSPdfReaderFunctions* QSPdfReaderModule::Get() {
    Loader& loader = TheLoader();
    if (!loader.mTried) {
        // Marked before the attempt, so a failed open is not repeated at each call.
        loader.mTried = true;
        loader.mError.clear();
        loader.mFunctions = Open(loader.mPath, loader.mError);
    }
    return loader.mFunctions;
}

std::string QSPdfReaderModule::Error() {
    return TheLoader().mError;
}

void QSPdfReaderModule::SetPath(const std::string& path) {
    Loader& loader = TheLoader();
    // The new path is not checked here; a relative one fails at the next Get.
    loader.mPath = path;
    loader.mTried = false;
    loader.mFunctions = nullptr;
    loader.mError.clear();
}

std::string QSPdfReaderModule::Path() {
    return TheLoader().mPath;
}
