// The rest of the best entry, drawn after the caret as the writer types a cue, as the window
// shows the script view after the key.
#include "completion/QSRavuzArazMgrImp.h"
#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElement.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/panes/QKRozavTextPP.h"
#include "views/qt/script/QKScriptRozavTextView.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QTest>


namespace {

class QKRavuzArazMatchInViewTest : public SampleScriptView {
protected:
    QKRavuzArazMatchInViewTest() : SampleScriptView(new QKScriptRozavTextView) {
        mMgr->Initialize();
        mMgr->mUseWindow = false;
    }

    // The view's part of the window's backing store.
    QImage ShownInWindow() {
        QBackingStore* store = mView->window()->backingStore();
        if (store == nullptr || store->paintDevice() == nullptr ||
            store->paintDevice()->devType() != QInternal::Image)
            return {};
        const auto& shown = *static_cast<const QImage*>(store->paintDevice());
        const qreal ratio = shown.devicePixelRatio();
        const QRect place(mView->mapTo(mView->window(), QPoint(0, 0)), mView->size());
        return shown.copy(QRectF(place.topLeft() * ratio, place.size() * ratio).toRect());
    }

    FakePreferences mPreferences;
    ScopedFake<QSRavuzArazMgr, QSRavuzArazMgrImp> mMgr;
};

TEST_F(QKRavuzArazMatchInViewTest, ThePrefixOfACueShowsTheRestOfTheNameInGrey) {
    ShowAndBind();
    Text().SetActive(true);
    for (const bool pageView : {false, true}) {
        SCOPED_TRACE(pageView ? "page view" : "normal view");
        if (pageView)
            Text().SetPageView();
        else
            Text().SetNormalView();
        // A cue of the sample emptied, the caret in it, and the first two letters of its name
        // typed again.
        const auto nameAt = [this](int at) {
            const QSGenericRange<int> paragraph = Text().GetParagraphRange(at);
            return QSStringUtils::FromU16String(
                Text().GetText16(QSRangeSpec(paragraph.start, paragraph.end - 1), 0));
        };
        int cue = 0;
        while (cue < Text().GetTextLength() &&
               (Text().GetElementTypeInRange(QSRangeSpec(cue, cue)) != QSElement::kCharacter ||
                nameAt(cue).size() <= 3))
            cue = Text().GetParagraphRange(cue).end;
        const std::string name = nameAt(cue);
        ASSERT_GT(name.size(), 3u);
        const QSGenericRange<int> paragraph = Text().GetParagraphRange(cue);
        Text().GetRavuzArazLists().mCharacters = {QSCharacter(name)};
        Text().SetSelection(QSRangeSpec(paragraph.start, paragraph.end - 1), false);
        mView->displayPane()->SyncSelectionFromText();
        QTest::keyClick(mView, Qt::Key_Delete);
        mView->display();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

        QTest::keyClicks(mView, QString::fromStdString(name.substr(0, 2)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        ASSERT_EQ(mMgr->GetState(), QSRavuzArazMgr::kMatching);
        // The caret's cell and the two letters' width after it, in the view.
        const QSGenericRect<int> caret =
            Text().GetCharRect(true, true, qs::textinterface::range::START_OF_SELECTION);
        const QImage shown = ShownInWindow();
        ASSERT_FALSE(shown.isNull());
        // Nothing else stands on the line after the caret: what is inked there is the rest.
        const QColor paper = mView->palette().color(QPalette::Base);
        int inked = 0;
        for (int y = caret.y; y < caret.y + caret.height; ++y)
            for (int x = caret.x + 3; x < caret.x + 3 * caret.height; ++x)
                inked += shown.pixelColor(x, y) != paper;
        EXPECT_GT(inked, 10) << "no grey rest after the caret";
        // The rest stands on the typed capitals' baseline: its ink starts on their top row (the
        // line's cell holds the space above the cue too, and no ink stands there).
        const auto topInk = [&](int fromX, int toX) {
            for (int y = caret.y; y < caret.y + caret.height; ++y)
                for (int x = fromX; x < toX; ++x)
                    if (shown.pixelColor(x, y) != paper)
                        return y;
            return -1;
        };
        const int typedTop = topInk(caret.x - caret.height, caret.x - 1);
        ASSERT_GE(typedTop, 0);
        EXPECT_NEAR(topInk(caret.x + 3, caret.x + 3 * caret.height), typedTop, 1)
            << "the rest does not stand on the typed letters' baseline";
        mMgr->EndMatch(false);
        mView->display();
    }
}

// Tab in the script view accepts the completion on show: the rest of the name is typed and the
// cue stays a cue. With nothing on show, Tab changes the paragraph's element as before.
TEST_F(QKRavuzArazMatchInViewTest, TabAcceptsAShownCompletionAndOtherwiseChangesTheElement) {
    ShowAndBind();
    Text().SetActive(true);
    Text().SetNormalView();
    const auto paragraphText = [this](int at) {
        const QSGenericRange<int> paragraph = Text().GetParagraphRange(at);
        return QSStringUtils::FromU16String(
            Text().GetText16(QSRangeSpec(paragraph.start, paragraph.end - 1), 0));
    };
    int cue = 0;
    while (cue < Text().GetTextLength() &&
           Text().GetElementTypeInRange(QSRangeSpec(cue, cue)) != QSElement::kCharacter)
        cue = Text().GetParagraphRange(cue).end;
    ASSERT_LT(cue, Text().GetTextLength());
    Text().GetRavuzArazLists().mCharacters = {QSCharacter("KATHERINE")};
    const QSGenericRange<int> paragraph = Text().GetParagraphRange(cue);
    Text().SetSelection(QSRangeSpec(paragraph.start, paragraph.end - 1), false);
    mView->displayPane()->SyncSelectionFromText();
    QTest::keyClick(mView, Qt::Key_Delete);
    QTest::keyClicks(mView, QStringLiteral("KA"));
    ASSERT_EQ(mMgr->GetState(), QSRavuzArazMgr::kMatching);

    QTest::keyClick(mView, Qt::Key_Tab);
    EXPECT_EQ(paragraphText(cue), "KATHERINE");
    EXPECT_EQ(Text().GetElementTypeInRange(QSRangeSpec(cue, cue)), QSElement::kCharacter);
    EXPECT_NE(mMgr->GetState(), QSRavuzArazMgr::kMatching);

    // With nothing on show, Tab gives the cue the element a cue names next, as before.
    const int32_t next =
        Text().GetElementInRange(QSRangeSpec(cue, cue)).GetNextElementType(false, false);
    ASSERT_NE(next, QSElement::kCharacter);
    QTest::keyClick(mView, Qt::Key_Tab);
    EXPECT_EQ(Text().GetElementTypeInRange(QSRangeSpec(cue, cue)), next);
}

} // namespace
