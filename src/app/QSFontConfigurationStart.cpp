#include "app/QSFontConfigurationStart.h"

#include <dlfcn.h>

namespace {
// The library Qt's font database is linked with, by its Debian name.
constexpr const char* kFontconfigLibrary = "libfontconfig.so.1";
} // namespace

QSFontConfigurationStart::QSFontConfigurationStart() {
    // The library stays open: the program module links it, and finds it loaded.
    void* library = dlopen(kFontconfigLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr)
        return;
    const auto initialize = reinterpret_cast<int (*)()>(dlsym(library, "FcInit"));
    const auto finish = reinterpret_cast<void (*)()>(dlsym(library, "FcFini"));
    if (initialize == nullptr || finish == nullptr)
        return;
    mFinish = finish;
    // A failed reading is Qt's to meet again, and report, when it asks for the fonts.
    mReading = std::thread([initialize] { initialize(); });
}

QSFontConfigurationStart::~QSFontConfigurationStart() {
    WaitUntilRead();
    if (mFinish != nullptr)
        mFinish();
}

void QSFontConfigurationStart::WaitUntilRead() {
    if (mReading.joinable())
        mReading.join();
}
