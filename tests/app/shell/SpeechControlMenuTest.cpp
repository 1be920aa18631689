// View ▸ Speech Control… of a script's window: the usage event, then the program's one Speech
// Control window, whose play reads the script of the window that was in front, even while the
// Speech Control window itself is the active one.
#include "app/shell/QKSPDocument.h"
#include "speech/QSTextToSpeechPlayer.h"
#include "speech/qt/QKSpeechControlDialog.h"
#include "speech/qt/QKSpeechControlDialogController.h"
#include "support/app/shell/DocumentWindowFixture.h"
#include "support/core/EventRecorder.h"
#include "support/text/FakeSpeechEngine.h"

#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class SpeechControlMenuTest : public DocumentWindowFixture {
protected:
    SpeechControlMenuTest() {
        std::filesystem::copy_file(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx",
                                   mFolder.Path() / "sample.qsx");
    }
    ~SpeechControlMenuTest() override { QKSpeechControlDialog::CloseIfOpen(); }

    ScopedFakeSpeechEngine mSpeech;
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

} // namespace

TEST_F(SpeechControlMenuTest, TheMenuItemOpensTheWindowThatReadsTheFrontScript) {
    auto* document = Open<QKSPDocument>(mFolder.Path() / "sample.qsx");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "speechControl")));
    EXPECT_NE(std::find(mEvents.begin(), mEvents.end(), "Speech Control"), mEvents.end());
    QKSpeechControlDialog* dialog = QKSpeechControlDialog::GetOpen();
    ASSERT_NE(dialog, nullptr);
    QKSpeechControlDialogController& window = dialog->GetController();
    EXPECT_TRUE(window.isVisible());

    // The window takes the focus from the script's window and still reads its script.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.playButton().isEnabled());
    window.playButton().click();
    EXPECT_EQ(dialog->GetPlayer()->GetState(), QSTextToSpeechPlayer::kPlaying);
    EXPECT_EQ(mSpeech.Record().LastText(), "Interior lighthouse kitchen - night");

    // The item again brings the same window forward.
    ASSERT_TRUE(Choose(*document, ItemWithAction(*document, "speechControl")));
    EXPECT_EQ(QKSpeechControlDialog::GetOpen(), dialog);
}
