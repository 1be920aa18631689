/*
 * Writes typed preferences to a file in a temporary folder and reads them back. Values go in
 * through mPreferences and are checked either by a second reader on the same path or as the raw
 * values in mFile; other tests plant raw values of the wrong shape and call the getters on them. A
 * getter fills the variable it is given and leaves it alone when the value reads as absent, which
 * is why the tests preload those variables with something recognisable.
 */
#include "platform/QSFilePreferenceImp.h"

#include "core/files/QSDirectory.h"
#include "core/prefs/QSColor.h"
#include "core/prefs/QSPreferencesFile.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {
// The order of the members matters: the folder must exist before OpenFile asks it for a path, and
// the file before mPreferences takes it. Destruction runs the other way, so the folder goes last.
class QSFilePreferenceImpTest : public ::testing::Test {
protected:
    // Each call makes a separate object on the same path, which lets a test read the file as a
    // restarted program would.
    std::shared_ptr<QSPreferencesFile> OpenFile() const {
        return std::make_shared<QSPreferencesFile>(mFolder.Spec("preferences"));
    }
    QSTemporaryFolder mFolder;
    std::shared_ptr<QSPreferencesFile> mFile = OpenFile();
    QSFilePreferenceImp mPreferences{mFile};
};
} // namespace

TEST_F(QSFilePreferenceImpTest, TypedValuesSurviveARestart) {
    // The template has to exist on disk, because SetFileSpec stores nothing for a missing file.
    mFolder.WriteFile("Default.qsxt", "");
    mPreferences.SetBool("Workspace", true);
    mPreferences.SetInt("Backup Maximum Files", -12);
    // Eight different bytes, so that a swapped order or a cut to 32 bits would show.
    mPreferences.SetValue64("Eight", 0x0102030405060708ULL);
    mPreferences.SetString("Writer Name", "Margot Fenn");
    mPreferences.SetDirectory("Backup Directory", mFolder.Directory());
    mPreferences.SetFileSpec("Default Template", mFolder.Spec("Default.qsxt"));
    mPreferences.SetColor("Writer Color", QSColor(65535, 1, 30000));
    mPreferences.SetRect("Frame", QSGenericRect<int>(-5, 10, 800, 600));
    mPreferences.SetWindowFrame("Window", QSGenericRect<int>(1, 2, 3, 4));
    mPreferences.SetStringMap("Map", {{"a", "1"}, {"b", "2"}});

    // No save was called and mPreferences is still open, so the setters themselves must have
    // brought the values to the file by now.
    QSFilePreferenceImp reread(OpenFile());
    bool flag = false;
    int32_t number = 0;
    uint64_t eight = 0;
    std::string text;
    QSDirectory folder;
    QSFileSpec spec;
    QSColor color;
    QSGenericRect<int> frame, window;
    QSStringMap map;
    reread.GetBool("Workspace", flag);
    reread.GetInt("Backup Maximum Files", number);
    reread.GetValue64("Eight", eight);
    reread.GetString("Writer Name", text);
    reread.GetDirectory("Backup Directory", folder);
    reread.GetFileSpec("Default Template", spec);
    reread.GetColor("Writer Color", color);
    reread.GetRect("Frame", frame);
    reread.GetWindowFrame("Window", window);
    reread.GetStringMap("Map", map);
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, -12);
    EXPECT_EQ(eight, 0x0102030405060708ULL);
    EXPECT_EQ(text, "Margot Fenn");
    EXPECT_EQ(folder.GetSpec(), mFolder.Directory().GetSpec());
    EXPECT_EQ(spec, mFolder.Spec("Default.qsxt"));
    EXPECT_EQ(color, QSColor(65535, 1, 30000));
    EXPECT_EQ(frame, QSGenericRect<int>(-5, 10, 800, 600));
    EXPECT_EQ(window, QSGenericRect<int>(1, 2, 3, 4));
    EXPECT_EQ(map, (QSStringMap{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(reread.HasKey("Map"));
    reread.Remove("Map");
    // The removal must reach the file as well, so a third reader is opened to look for the key.
    EXPECT_FALSE(QSFilePreferenceImp(OpenFile()).HasKey("Map"));
}

TEST_F(QSFilePreferenceImpTest, StoredFormsAreThoseOtherReadersExpect) {
    mPreferences.SetInt("Int", 0x01020304);
    // An integer is stored as its four raw bytes in host order. On a little-endian machine
    // 0x01020304 is therefore stored as 04 03 02 01.
    int32_t host = 0x01020304;
    EXPECT_EQ(*mFile->Find("Int"),
              QSPreferenceValue(QSPreferenceData{std::string(reinterpret_cast<char*>(&host), 4)}));
    // Colours and rectangles are dictionaries of decimal text. The key names are part of the
    // stored format, so renaming one loses the values already saved under it.
    mPreferences.SetColor("Color", QSColor(1, 2, 3));
    EXPECT_EQ(*mFile->Find("Color"),
              QSPreferenceValue(QSStringMap{{"red", "1"}, {"green", "2"}, {"blue", "3"}}));
    mPreferences.SetRect("Rect", QSGenericRect<int>(1, 2, 3, 4));
    EXPECT_EQ(*mFile->Find("Rect"),
              QSPreferenceValue(QSStringMap{
                  {"X Position", "1"}, {"Y Position", "2"}, {"Width", "3"}, {"Height", "4"}}));
    // An empty folder still leaves a key with an empty string, unlike the missing file below,
    // which leaves no key.
    mPreferences.SetDirectory("Empty Folder", QSDirectory());
    EXPECT_EQ(*mFile->Find("Empty Folder"), QSPreferenceValue(std::string()));
    // A file that does not exist is not written down.
    mPreferences.SetFileSpec("Missing", mFolder.Spec("missing.qsxt"));
    EXPECT_FALSE(mPreferences.HasKey("Missing"));
}

TEST_F(QSFilePreferenceImpTest, OtherKindsAndShortDataReadAsAbsent) {
    // These go straight into the file, past the typed setters, to get kinds and lengths that do
    // not match the getter used later.
    mFile->Set("text", std::string("12"));
    mFile->Set("flag", true);
    mFile->Set("two bytes", QSPreferenceData{"ab"});
    mFile->Set("four bytes", QSPreferenceData{"abcd"});
    mFile->Set("map", QSStringMap{{"red", "1"}});

    int32_t number = 7;
    uint64_t eight = 7;
    bool flag = false;
    std::string text = "kept";
    QSColor color(9, 9, 9);
    QSGenericRect<int> rect(9, 9, 9, 9);
    QSStringMap map{{"x", "y"}};
    QSDirectory folder = mFolder.Directory();
    // GetInt wants at least four bytes of data: the string "12" is not parsed, the flag is not
    // converted, and two bytes are too short.
    for (const char* key : {"text", "flag", "two bytes"})
        mPreferences.GetInt(key, number);
    // The four bytes that are enough for GetInt are too few here, where eight are needed.
    for (const char* key : {"text", "four bytes", "map"})
        mPreferences.GetValue64(key, eight);
    for (const char* key : {"text", "two bytes", "map"})
        mPreferences.GetBool(key, flag);
    for (const char* key : {"flag", "two bytes", "map"}) {
        mPreferences.GetString(key, text);
        mPreferences.GetDirectory(key, folder);
    }
    // A damaged file must not stop the program: a colour or rectangle that is not a
    // dictionary reads as absent.
    for (const char* key : {"text", "flag", "four bytes"}) {
        mPreferences.GetColor(key, color);
        mPreferences.GetRect(key, rect);
        mPreferences.GetStringMap(key, map);
    }
    EXPECT_EQ(number, 7);
    EXPECT_EQ(eight, 7u);
    EXPECT_FALSE(flag);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(color, QSColor(9, 9, 9));
    EXPECT_EQ(rect, QSGenericRect<int>(9, 9, 9, 9));
    EXPECT_EQ(map, (QSStringMap{{"x", "y"}}));
    EXPECT_EQ(folder.GetSpec(), mFolder.Directory().GetSpec());

    // Longer data gives its first bytes.
    mPreferences.GetInt("four bytes", number);
    // Built with memcpy so that the expected number follows the host's byte order, for example
    // 0x64636261 on a little-endian machine.
    int32_t expected;
    std::memcpy(&expected, "abcd", 4);
    EXPECT_EQ(number, expected);
}

TEST_F(QSFilePreferenceImpTest, DictionariesReadLikeTheCLibraryReadsNumbers) {
    // Parsing stops at the first character that is not part of the number, so "12abc" gives 12 and
    // "none" gives 0. The height is too large for an int and is held at INT_MAX instead of
    // wrapping.
    mFile->Set("rect", QSStringMap{{"X Position", "12abc"},
                                   {"Y Position", "-3"},
                                   {"Width", "none"},
                                   {"Height", "99999999999999"}});
    QSGenericRect<int> rect(1, 1, 1, 1);
    mPreferences.GetRect("rect", rect);
    EXPECT_EQ(rect, QSGenericRect<int>(12, -3, 0, INT_MAX));

    mFile->Set("partial rect", QSStringMap{{"X Position", "1"}});
    // The rectangle still holds 12, -3, 0 and INT_MAX from the read above. The zeros that come
    // back show that a missing key sets its member to 0 and does not keep the old number.
    mPreferences.GetRect("partial rect", rect);
    EXPECT_EQ(rect, QSGenericRect<int>(1, 0, 0, 0));

    QSColor color(5, 5, 5);
    // One channel is enough to replace the whole colour: red and blue were 5 and come back as 0.
    mFile->Set("color", QSStringMap{{"green", "200"}});
    mPreferences.GetColor("color", color);
    EXPECT_EQ(color, QSColor(0, 200, 0));
}

TEST_F(QSFilePreferenceImpTest, StringMapsAddOnlyKeysTheMapLacks) {
    mPreferences.SetStringMap("map", {{"a", "stored"}, {"b", "stored"}});
    QSStringMap map{{"a", "mine"}};
    // The caller's own "a" wins over the stored one and only "b" is added. A caller who wants
    // exactly the stored map must pass an empty one.
    mPreferences.GetStringMap("map", map);
    EXPECT_EQ(map, (QSStringMap{{"a", "mine"}, {"b", "stored"}}));
}
