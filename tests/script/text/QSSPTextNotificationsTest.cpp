#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSThemes.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;

// Counts the selection notices it is given and grants tokens as told.
class SelectionDelegate : public QSSPTextLocalCommandDelegate {
public:
    explicit SelectionDelegate(bool grants) : mGrants(grants) {}
    bool AllowTokenRequest(QSSPText*) override { return mGrants; }
    void DidChangeSelection(QSSPText*) override { ++mSelectionNotices; }
    void WillDestroyText(QSSPText*) override { ++mDestroyedNotices; }

    bool mGrants;
    int mSelectionNotices = 0;
    int mDestroyedNotices = 0;
};

class SPTextNotificationsTest : public ScriptTextTest {
protected:
    void Post(const char* name, QSSubject* subject) {
        QSNotificationCenter::The().PostNotification(name, subject);
    }
};

TEST_F(SPTextNotificationsTest, TheDelegateLearnsOfItsOwnSelectionOnlyWhenTheTokenIsGranted) {
    SelectionDelegate granting(true);
    mText->SetCommandDelegate(&granting);
    Post(QSNotificationNames::kSelectionChanged, mText->AsSubject());
    EXPECT_EQ(granting.mSelectionNotices, 1);

    // Another text's selection is not this text's.
    QSSubject other;
    Post(QSNotificationNames::kSelectionChanged, &other);
    EXPECT_EQ(granting.mSelectionNotices, 1);

    SelectionDelegate refusing(false);
    mText->SetCommandDelegate(&refusing);
    Post(QSNotificationNames::kSelectionChanged, mText->AsSubject());
    EXPECT_EQ(refusing.mSelectionNotices, 0);
    mText->SetCommandDelegate(nullptr);
}

TEST_F(SPTextNotificationsTest, ATextThatGoesAwayTellsItsDelegateAndHearsNoMore) {
    SelectionDelegate delegate(true);
    {
        auto text = std::make_shared<QSSPText>(nullptr, false);
        text->SetCommandDelegate(&delegate);
    }
    EXPECT_EQ(delegate.mDestroyedNotices, 1);
    // Every subject's notices reached the scriptless text; none reach it once it is gone.
    Post(QSNotificationNames::kScriptChanged, nullptr);
    Post(QSNotificationNames::kThemeChanged, nullptr);
    EXPECT_EQ(delegate.mSelectionNotices, 0);
}

TEST_F(SPTextNotificationsTest, ANewThemeTakesTheTextsColoursIntoTheEngine) {
    const color_value before = PgEngineGetDefaultTextColor(mText->GetRozavRef());
    // The theme's colour reaches the engine once the colours are applied.
    QSThemes& themes = QSThemes::The();
    const QSColor saved = themes.GetColor(nullptr, QSThemes::kTextColor);
    const std::string shown = themes.GetCurrentThemeName();
    themes.SetThemeColor(nullptr, shown, QSThemes::kTextColor, QSColor(0x1111, 0x2222, 0x3333));
    ASSERT_EQ(PgEngineGetDefaultTextColor(mText->GetRozavRef()).red, before.red);
    Post(QSNotificationNames::kThemeChanged, nullptr);
    EXPECT_EQ(PgEngineGetDefaultTextColor(mText->GetRozavRef()).red, 0x1111);
    themes.SetThemeColor(nullptr, shown, QSThemes::kTextColor, saved);
}

} // namespace
