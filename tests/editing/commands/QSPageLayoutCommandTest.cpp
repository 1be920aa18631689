// The page layout commands: enabled for a writable document the installed sheet can open, the
// script's also not for the collaboration session's script; executing opens the sheet once.
#include "editing/commands/QSPageLayoutCommand.h"

#include "core/collab/QSCollabFactory.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "editing/commands/QSPageLayoutSheet.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

namespace {

// Answers CanOpen from a flag the test sets and keeps the address of each document it is asked to
// open, so a test can check both how often the sheet opened and for which document.
class RecordingSheet : public QSPageLayoutSheet {
public:
    bool CanOpen(QSDocument& /*document*/) override { return canOpen; }
    void Open(QSDocument& document) override { opened.push_back(&document); }

    bool canOpen = true;
    std::vector<QSDocument*> opened;
};

// Answers only whether the document is the session's.
class SessionFactory : public QSCollabFactory {
public:
    std::shared_ptr<QSCollabController> GetCollabController() override { return nullptr; }
    void AskSessionChoice(QSCollabSessionChoice&) override {}
    bool AskStartHost(QSNetworkIPAddress&, std::string&) const override { return false; }
    bool AskStartClient(QSNetworkIPAddress&, std::string&, std::string&) const override {
        return false;
    }
    bool QueryFlag() override { return false; }
    std::string QueryText() override { return {}; }
    QSCollabChatDialog* CreateChatDialog(std::shared_ptr<QSCollabChatController>) override {
        return nullptr;
    }
    bool IsSessionDocument(const QSDocument* document) override {
        // With sessionDocument left null, a plain comparison would make a null document the
        // session's; the first test rules that out.
        return document != nullptr && document == sessionDocument;
    }
    const QSDocument* sessionDocument = nullptr;
};

// Runs one Update against a fresh fake item and reads the result back through the shared pointer
// the element also holds. Update has to return true even when it leaves the item disabled.
bool UpdatedEnabled(QSCommandImp& command) {
    auto flag = std::make_shared<FakeCommandUIObject>();
    QSCommandUIObject element(flag);
    EXPECT_TRUE(command.Update(element));
    return flag->mEnabled;
}

class QSPageLayoutCommandTest : public ::testing::Test {
protected:
    // The document is handed the address of a platform that is still being constructed, so its
    // constructor may keep the pointer but not call through it.
    QSPageLayoutCommandTest() : mPlatform(new QSDocument(&mPlatform)) {}
    QSDocument* Document() { return mPlatform.GetDocument(); }

    QSNullPlatformDocument mPlatform;
    ScopedFake<QSPageLayoutSheet, RecordingSheet> mSheet;
    ScopedFake<QSCollabFactory, SessionFactory> mCollaboration;
};

// The two commands differ in the last row only: writable and openable, but the session's document,
// so the plain command is enabled and the script's is not.
TEST_F(QSPageLayoutCommandTest, EnabledForAWritableDocumentTheSheetCanOpen) {
    struct Case {
        const char* name;
        bool readOnly;
        bool canOpen;
        bool sessionScript;
        bool plain;
        bool script;
    } const cases[] = {{"writable", false, true, false, true, true},
                       {"read-only", true, true, false, false, false},
                       {"no pages", false, false, false, false, false},
                       {"session's script", false, true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document()->SetReadOnly(c.readOnly);
        mSheet->canOpen = c.canOpen;
        // The fakes outlive a row, so each row sets all three conditions anew, null included.
        mCollaboration->sessionDocument = c.sessionScript ? Document() : nullptr;
        QSPageLayoutCommand plain(Document());
        QSScriptPageLayoutCommand script(Document());
        EXPECT_EQ(UpdatedEnabled(plain), c.plain);
        EXPECT_EQ(UpdatedEnabled(script), c.script);
    }
}

// Execute returns true whether or not the sheet opens, so only the recorded list tells the two
// apart: one entry while writable, still one after the read-only call.
TEST_F(QSPageLayoutCommandTest, ExecutingOpensTheSheetOnlyWhenEnabled) {
    QSScriptPageLayoutCommand command(Document());
    EXPECT_TRUE(command.Execute());
    ASSERT_EQ(mSheet->opened.size(), 1u);
    EXPECT_EQ(mSheet->opened.front(), Document());

    Document()->SetReadOnly(true);
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(mSheet->opened.size(), 1u);
}

// This does not use the fixture, because the fixture installs a sheet.
TEST(QSPageLayoutCommand, WithoutASheetOrADocumentNothingIsEnabled) {
    ScopedService<QSPageLayoutSheet> noSheet;
    QSNullPlatformDocument platform(new QSDocument(&platform));
    QSPageLayoutCommand withoutSheet(platform.GetDocument());
    EXPECT_FALSE(UpdatedEnabled(withoutSheet));
    EXPECT_TRUE(withoutSheet.Execute());
    // From here a sheet that can open is installed, so only the null document is left to keep the
    // command disabled.
    ScopedFake<QSPageLayoutSheet, RecordingSheet> sheet;
    QSPageLayoutCommand withoutDocument(nullptr);
    EXPECT_FALSE(UpdatedEnabled(withoutDocument));
    EXPECT_TRUE(withoutDocument.Execute());
    EXPECT_TRUE(sheet->opened.empty());
}

} // namespace
