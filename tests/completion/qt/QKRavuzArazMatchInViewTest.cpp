// The rest of the best entry, drawn after the caret as the writer types a cue, as the window
// shows the script view after the key.
#include "completion/QSRavuzArazMgrImp.h"
#include "completion/qt/QKRavuzArazWindow.h"
#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElement.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKRozavTextPP.h"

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
    // The program's own list window, as the manager makes it on start-up.
    ScopedFake<QSRavuzArazWindowFactory, QKRavuzArazWindowFactory> mWindows;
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
        while (cue < Text().GetTextLength() && (Text().Elements().GetElementTypeInRange(QSRangeSpec(
                                                    cue, cue)) != QSElement::kCharacter ||
                                                nameAt(cue).size() <= 3))
            cue = Text().GetParagraphRange(cue).end;
        const std::string name = nameAt(cue);
        ASSERT_GT(name.size(), 3u);
        const QSGenericRange<int> paragraph = Text().GetParagraphRange(cue);
        Text().GetTextData().GetRavuzArazLists().mCharacters = {QSCharacter(name)};
        Text().Selection().SetSelection(QSRangeSpec(paragraph.start, paragraph.end - 1), false);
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

// Tab in the script view accepts the completion on show, with its list window up or not: the
// rest of the entry is typed and the paragraph keeps its element. With nothing on show, Tab
// changes the paragraph's element as before.
TEST_F(QKRavuzArazMatchInViewTest, TabAcceptsAShownCompletionAndOtherwiseChangesTheElement) {
    ShowAndBind();
    Text().SetActive(true);
    Text().SetNormalView();
    const auto paragraphText = [this](int at) {
        const QSGenericRange<int> paragraph = Text().GetParagraphRange(at);
        return QSStringUtils::FromU16String(
            Text().GetText16(QSRangeSpec(paragraph.start, paragraph.end - 1), 0));
    };
    const struct {
        const char* name;
        int32_t element;
        const char* typed;
        const char* completed;
    } cases[] = {
        {"a cue", QSElement::kCharacter, "KA", "KATHERINE"},
        // The sample lists its locations: the first one the letters start is completed.
        {"a heading's location", QSElement::kSceneHeading, "INT. LIG", "INT. LIGHTHOUSE KITCHEN"},
    };
    for (const auto& test : cases) {
        for (const bool window : {false, true}) {
            SCOPED_TRACE(std::string(test.name) + (window ? " with the window" : " without"));
            mMgr->mUseWindow = window;
            int at = 0;
            while (at < Text().GetTextLength() &&
                   Text().Elements().GetElementTypeInRange(QSRangeSpec(at, at)) != test.element)
                at = Text().GetParagraphRange(at).end;
            ASSERT_LT(at, Text().GetTextLength());
            if (test.element == QSElement::kCharacter)
                Text().GetTextData().GetRavuzArazLists().mCharacters = {QSCharacter("KATHERINE")};
            const QSGenericRange<int> paragraph = Text().GetParagraphRange(at);
            Text().Selection().SetSelection(QSRangeSpec(paragraph.start, paragraph.end - 1), false);
            mView->displayPane()->SyncSelectionFromText();
            QTest::keyClick(mView, Qt::Key_Delete);
            QTest::keyClicks(mView, QString::fromLatin1(test.typed));
            ASSERT_EQ(paragraphText(at), test.typed);
            ASSERT_EQ(mMgr->GetState(), QSRavuzArazMgr::kMatching);

            QTest::keyClick(mView, Qt::Key_Tab);
            EXPECT_EQ(paragraphText(at), test.completed);
            EXPECT_EQ(Text().Elements().GetElementTypeInRange(QSRangeSpec(at, at)), test.element);
            EXPECT_NE(mMgr->GetState(), QSRavuzArazMgr::kMatching);
            EXPECT_FALSE(mMgr->IsWindowVisible());

            // With nothing on show, Tab gives the paragraph the element it names next (so the
            // next round takes the next paragraph of the kind).
            mMgr->EndMatch(false);
            const int32_t next = Text()
                                     .Elements()
                                     .GetElementInRange(QSRangeSpec(at, at))
                                     .GetNextElementType(false, false);
            ASSERT_NE(next, test.element);
            QTest::keyClick(mView, Qt::Key_Tab);
            EXPECT_EQ(Text().Elements().GetElementTypeInRange(QSRangeSpec(at, at)), next);
        }
    }
}

} // namespace
