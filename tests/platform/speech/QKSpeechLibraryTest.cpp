#include "platform/speech/QKSpeechLibrary.h"
#include "platform/speech/QKTextToSpeechEngineImp.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

namespace {
bool IsLoaded(const char* library) {
    return dlopen(library, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}
} // namespace

// A run that never speaks loads neither library: the check runs in a fresh copy of the test
// program, where no other test has made a back end yet.
TEST(QKSpeechLibraryTest, OpensTheLibrariesWhenTheFirstBackEndIsMade) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool before = IsLoaded("libespeak-ng.so.1") || IsLoaded("libpcaudio.so.0");
            const auto imp = QKTextToSpeechEngineImp::CreateInMemory([](const int16_t*, int) {});
            const bool after = IsLoaded("libespeak-ng.so.1") && IsLoaded("libpcaudio.so.0");
            std::_Exit(!before && after && imp->GetSampleRate() > 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_NE(QKSpeechLibrary::Get(), nullptr);
    EXPECT_EQ(QKSpeechLibrary::Get(), QKSpeechLibrary::Get());
}
