/*
 * Builds throwaway template folders on disk and checks how they become the chooser's categories,
 * template rows, delete question and previews. The fixture lays out paths for a program folder and
 * a writer's folder under one root, and a fake string factory supplies the name of the writer's
 * category. Tests create folders and files first, then call the static functions of
 * QSTemplateChooser on them. The preview tests go through QSTemplatePreviewMgr instead, by path or
 * with raw bytes.
 */
#include "dialogs/templates/QSTemplateChooser.h"
#include "dialogs/templates/QSTemplatePreviewMgr.h"

#include "core/strings/QSStringResource.h"
#include "support/core/ScopedFake.h"
#include "xml/base/QSXMLBase85.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// While the fixture lives, id 61603 gives the writer's category its name, and other ids give an
// empty text.
class UserFolderName : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<Text>(id);
    }

private:
    class Text : public QSStringResourceImp {
    public:
        explicit Text(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
        std::string GetString() override { return mID == 61603 ? "My Templates" : ""; }
    };
};

class TemplateChooserTest : public ::testing::Test {
protected:
    TemplateChooserTest() {
        // Leftovers of an earlier run go first, as the tests compare whole category lists. Neither
        // mBuiltIn nor mUser is made here, which lets a test start without them.
        fs::remove_all(mRoot);
        fs::create_directories(mRoot);
    }
    void MakeFolders(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            fs::create_directories(mBuiltIn / name);
    }
    static void Touch(const fs::path& file, const std::string& bytes = "<x/>") {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Builds the categories afresh, so it also has BuildCategories' effect on the disk: the
    // writer's folder is made when it is absent.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const QSTemplateCategory& category :
             QSTemplateChooser::BuildCategories(mBuiltIn, mUser))
            names.push_back(category.name);
        return names;
    }

    ScopedFake<QSStringResourceFactory, UserFolderName> mTexts;
    // One folder per test, since the tests may run side by side.
    const fs::path mRoot = fs::path(QS_TEST_OUT_DIR) /
                           (std::string("template-chooser-") +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path mBuiltIn = mRoot / "Templates";
    const fs::path mUser = mRoot / "user" / "My Templates";
};

TEST_F(TemplateChooserTest, TheStandardFoldersFollowTheWritersOwnTemplates) {
    MakeFolders({"Text", "TV", "Script", "Graphic Novel", "Educational"});
    // The folders are made out of order to show that the result follows a fixed order. The folder
    // Educational is listed as Structure.
    EXPECT_EQ(Names(), (std::vector<std::string>{"My Templates", "Structure", "Script", "TV",
                                                 "Graphic Novel", "Text"}));
    EXPECT_TRUE(fs::is_directory(mUser));
    const std::vector<QSTemplateCategory> categories =
        QSTemplateChooser::BuildCategories(mBuiltIn, mUser);
    EXPECT_EQ(categories[0].iconName, "MyTemplate");
    EXPECT_EQ(categories[1].iconName, "Educational_Template");
    // A file in none of the folders falls back to row 2, Script here, while a template inside
    // Educational selects that folder's row, 1.
    EXPECT_EQ(QSTemplateChooser::DefaultCategory(categories, QSFileSpec(mRoot / "gone.qsxt")), 2);
    Touch(mBuiltIn / "Educational" / "Outline.qsxt");
    EXPECT_EQ(QSTemplateChooser::DefaultCategory(
                  categories, QSFileSpec(mBuiltIn / "Educational" / "Outline.qsxt")),
              1);
}

TEST_F(TemplateChooserTest, AnUnknownFolderKeepsItsNameAndComesFirst) {
    // Matching of the standard names minds the case: lower-case educational counts as unknown, so
    // it gets the icon appicon and sorts at -1, ahead of the rest.
    MakeFolders({"Script", "educational"});
    const std::vector<QSTemplateCategory> categories =
        QSTemplateChooser::BuildCategories(mBuiltIn, mUser);
    EXPECT_EQ(Names(), (std::vector<std::string>{"educational", "My Templates", "Script"}));
    EXPECT_EQ(categories[0].iconName, "appicon");
    EXPECT_EQ(categories[0].sortOrder, -1);
}

TEST_F(TemplateChooserTest, WithoutTheProgramsFolderThereAreNoCategories) {
    EXPECT_TRUE(QSTemplateChooser::BuildCategories(mRoot / "missing", mUser).empty());
    EXPECT_FALSE(fs::exists(mUser));
}

TEST_F(TemplateChooserTest, TemplatesListInCaseInsensitiveOrderAndOtherFilesNot) {
    MakeFolders({"Script"});
    for (const char* name : {"b.qsxt", "A.qsxt", "c.qsxt", "notes.txt", "d.qsx"})
        Touch(mBuiltIn / "Script" / name);
    // A folder whose name ends like a template must not be listed as one.
    fs::create_directories(mBuiltIn / "Script" / "sub.qsxt");
    const std::vector<std::string> names = QSTemplateChooser::ListTemplates(mBuiltIn / "Script");
    EXPECT_EQ(names, (std::vector<std::string>{"A.qsxt", "b.qsxt", "c.qsxt"}));
    EXPECT_EQ(QSTemplateChooser::DefaultTemplateRow(mBuiltIn / "Script", names,
                                                    QSFileSpec(mBuiltIn / "Script" / "b.qsxt")),
              1);
    EXPECT_EQ(QSTemplateChooser::DefaultTemplateRow(mBuiltIn / "Script", names, QSFileSpec()), -1);
}

TEST_F(TemplateChooserTest, TheDeleteQuestionShortensLongNames) {
    // The 40 characters come down to 30: the first 13, three dots and the last 14, which keeps the
    // extension readable.
    const std::string name = "abcdefghijklmnopqrstuvwxyz0123456789.qsx";
    ASSERT_EQ(name.size(), 40u);
    EXPECT_EQ(QSTemplateChooser::DeleteQuestion(name),
              "Are you sure you want to delete\n\"abcdefghijklm...0123456789.qsx\"?");
    EXPECT_EQ(QSTemplateChooser::DeleteQuestion("Pilot.qsxt"),
              "Are you sure you want to delete\n\"Pilot.qsxt\"?");
}

TEST_F(TemplateChooserTest, TheSelectionFollowsItsTemplateAfterADeletion) {
    struct Case {
        int selected, deleted, count, expected;
    };
    // The count is what remains after the deletion. With 5 selected and 2 deleted the selection
    // moves up to 4; with row 6 deleted and 6 left, the last row is 5; with none left the answer
    // is -1.
    for (const Case c : {Case{5, 2, 6, 4}, Case{6, 6, 6, 5}, Case{1, 3, 6, 1}, Case{0, 0, 0, -1},
                         Case{0, 0, 3, 0}})
        EXPECT_EQ(QSTemplateChooser::RowAfterDeletion(c.selected, c.deleted, c.count), c.expected)
            << c.selected << " " << c.deleted;
}

TEST_F(TemplateChooserTest, APreviewIsReadOncePerPath) {
    const std::string image = "\x89PNG....";
    const fs::path file = mRoot / "with-preview.qsxt";
    Touch(file, "<?xml version=\"1.0\"?><QuillstoneTemplate><Preview><Description>A pilot"
                "</Description><Image>" +
                    QSXMLBase85::Encode(image) + "</Image></Preview></QuillstoneTemplate>");
    QSTemplatePreviewMgr previews;
    EXPECT_EQ(previews.GetDescription(file.string()), "A pilot");
    ASSERT_NE(previews.GetPreviewImage(file.string()), nullptr);
    EXPECT_EQ(previews.GetPreviewImage(file.string())->substr(0, image.size()), image);
    // With the file gone, the description can only come from what the manager kept.
    fs::remove(file);
    EXPECT_EQ(previews.GetDescription(file.string()), "A pilot");
    EXPECT_EQ(previews.GetDescription((mRoot / "none.qsxt").string()), "");
}

TEST_F(TemplateChooserTest, BrokenOrPreviewlessTemplatesGiveNoPreview) {
    // In turn: no bytes, a cut-off tag, an empty preview, an image of control characters, and a
    // document without a preview.
    for (const std::string& bytes :
         {std::string(), std::string("<Quill"), std::string("<a><Preview/></a>"),
          std::string("<a><Preview><Image>\x01\x02</Image></Preview></a>"),
          std::string("<a><b>text</b></a>")}) {
        const QSTemplatePreview preview = QSTemplatePreviewMgr::ReadPreview(bytes);
        EXPECT_EQ(preview.description, "") << bytes;
        EXPECT_EQ(preview.image, nullptr) << bytes;
    }
    EXPECT_EQ(QSTemplatePreviewMgr::ReadPreview(std::string(9u << 20, ' ')).image, nullptr);
}

} // namespace
