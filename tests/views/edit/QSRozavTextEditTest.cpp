/*
 * Drives a text edit that sits in no view through the calls a host would make: text set or
 * attached, bounds given, keys, clicks, focus and drawing. FakeEdit plays the view's side by
 * holding the bounds and counting attachments, while the text is a real one in the engine. Results
 * are read back from that text, from the engine's link records, from the messages the edit sends
 * and from the log of the recording graphics. Tests that ask for geometry call SetBounds first,
 * once the text or the attachment is in place.
 */
#include "views/edit/QSRozavTextEdit.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSMessageHandler.h"
#include "engine/editing/PgEngineLinks.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRecord.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/RecordingLauncher.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/edit/QSEditLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

// An edit hosted by no view: its bounds are fixed and its insets apply as a host applies them.
class FakeEdit : public QSRozavTextEdit {
public:
    QSGenericRect<int> GetBounds() override { return mBounds; }
    // The inset's x and y apply on both sides; its width and height hold what the right and bottom
    // take beyond that. With insets {1, 2, 6, 7}, bounds 300 wide give 300 - 2 - 6 = 292, leaving
    // 1 at the left and 7 at the right.
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override {
        const QSGenericRect<int> inset = GetInsets();
        return {rect.x + inset.x, rect.y + inset.y, rect.width - 2 * inset.x - inset.width,
                rect.height - 2 * inset.y - inset.height};
    }
    QSPaintSurface GetPaintSurface() override { return ViewSurface(mBounds); }
    bool IsFocused() override { return mFocused; }

    QSGenericRect<int> mBounds{0, 0, 300, 40};
    bool mFocused = false;
    int mAttached = 0;

protected:
    // Ignores the view, so tests can attach to a null one; the count shows that attaching a string
    // got as far as this step.
    void AttachToView(void*, bool) override { ++mAttached; }
    // Writes the rectangle that GetBounds reads, so a frame given to the edit is the one it
    // reports from then on.
    void SetFrame(const QSGenericRect<int>& rect) override { mBounds = rect; }
    QSGraphics MakeGraphics() override { return QSGraphics(); }
    QSPaintSurface MakePaintSurface() override { return ViewSurface(mBounds); }
};

class MessageRecorder : public QSMessageHandler {
public:
    MessageRecorder() {
        mMessageNames = {QSEdit::kEditModified, QSEdit::kEditLoseFocus,
                         QSEdit::kEditEscapeKeyPressed};
    }
    // An entry is the bare name when the parameter is empty, otherwise name, space and parameter.
    // Comparing an entry with a plain name therefore also checks that no parameter came with it.
    void HandleMessage(const QSMessage& message) override {
        mSeen.push_back(message.GetName() +
                        (message.GetParam().empty() ? "" : " " + message.GetParam()));
    }
    std::vector<std::string> mSeen;
};

class QSRozavTextEditTest : public EngineTextTest {
protected:
    // Reads the links from the engine's record instead of asking the edit, so a test compares what
    // was really stored: begin, end and address, in text order.
    std::vector<QSEditLink> LinksOfText() {
        std::vector<QSEditLink> links;
        const mem_reference record = mEdit.GetRozavText()->GetRozavRef();
        mem_reference list = nullptr;
        {
            // The lock is held just long enough to copy the list's handle out of the record; the
            // inner scope releases it before the list is searched.
            PgEngineRecordLock rec(record);
            list = rec->link_sources;
        }
        const int64_t count = PgEngineGetMemorySize(list) - 1; // the sentinel ends the list
        // Each search starts at the end of the link before it. With links at 6 to 19 and 23 to 42
        // the searches start at 0 and 19, and the count stops the loop before a search that would
        // find nothing.
        for (int64_t offset = 0, i = 0; i < count; ++i) {
            link_record link{};
            PgEngineFindLink(list, offset, &link);
            std::string name;
            // Narrowing a UTF-16 unit to a char keeps ASCII intact but nothing beyond it, so the
            // addresses expected by these tests have to be ASCII.
            for (char16_t unit : PgEngineLinkName(link))
                name += static_cast<char>(unit);
            links.push_back({int(link.begin), int(link.end), name});
            offset = link.end;
        }
        return links;
    }

    // Declared ahead of the edit because members are built in order and destroyed in reverse: the
    // timers and the layout are in place for the edit's whole life.
    ScopedPaneTimers mTimers;
    ScopedFixedWidthLayout mLayout;
    FakeEdit mEdit;
};

TEST_F(QSRozavTextEditTest, SettingTheTextMarksItsAddressesAsLinks) {
    mEdit.SetText("Visit www.quill.org or HTTPS://Example.com today");
    EXPECT_EQ(mEdit.GetText(), "Visit www.quill.org or HTTPS://Example.com today");
    EXPECT_EQ(mEdit.ResolveRange(range::SELECTION), (QSGenericRange<int>{0, 0}));
    EXPECT_EQ(LinksOfText(), (std::vector<QSEditLink>{{6, 19, "http://www.quill.org"},
                                                      {23, 42, "https://Example.com"}}));
    // A new text keeps none of the old one's links.
    mEdit.SetText("write to mailto:desk@quill.org");
    EXPECT_EQ(LinksOfText(), (std::vector<QSEditLink>{{9, 30, "mailto:desk@quill.org"}}));
}

TEST_F(QSRozavTextEditTest, LinksAfterOtherScriptsStartWhereTheirUnitsDo) {
    // "Café" takes four UTF-16 units, the emoji two.
    mEdit.SetText("Caf\u00e9 \U0001F600 www.quill.org");
    EXPECT_EQ(mEdit.GetText(), "Caf\u00e9 \U0001F600 www.quill.org");
    // Four units, a space, two units and a space put the link at 8. Counted in UTF-8 bytes it
    // would start at 11, since the accented letter takes two bytes and the emoji four.
    EXPECT_EQ(LinksOfText(), (std::vector<QSEditLink>{{8, 21, "http://www.quill.org"}}));
}

TEST_F(QSRozavTextEditTest, AClickInsideALinkOpensItsAddress) {
    ScopedFake<QSApplicationLauncher, RecordingLauncher> launcher;
    mEdit.SetText("go www.quill.org");
    mEdit.SetBounds(mEdit.GetBounds());
    // The cast holds because the fake launcher is installed for the whole test. Bound by
    // reference, the list also shows whatever the second click adds.
    auto& opened = static_cast<RecordingLauncher&>(QSApplicationLauncher::The()).mOpened;

    const QSGenericRect<int> inside = mEdit.GetRozavText()->GetCharRectAt(QSPositionSpec(8));
    // One point in from the left edge of character 8 puts the caret at 8, well within the link's 3
    // to 16.
    mEdit.ClickAt({inside.x + 1, inside.y + inside.height / 2});
    ASSERT_EQ(mEdit.ResolveRange(range::SELECTION).start, 8);
    EXPECT_EQ(opened, std::vector<std::string>{"http://www.quill.org"});

    // A click on the link's first character leaves the caret at its start: nothing opens.
    const QSGenericRect<int> first = mEdit.GetRozavText()->GetCharRectAt(QSPositionSpec(3));
    mEdit.ClickAt({first.x + 1, first.y + first.height / 2});
    ASSERT_EQ(mEdit.ResolveRange(range::SELECTION).start, 3);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(QSRozavTextEditTest, ASingleLineEditTakesNoReturnAndGrowsAsItIsTyped) {
    mEdit.AttachString(nullptr, "", false, true);
    mEdit.SetBounds(mEdit.GetBounds());
    EXPECT_EQ(mEdit.mAttached, 1);
    // Never laid out narrower than 1000, whatever the view.
    EXPECT_EQ(mEdit.GetRozavText()->Pages().GetPageAreaBounds().width, 1000);

    MessageRecorder messages;
    messages.SetDispatcher(&mEdit);
    // The return is dropped before it changes the text, so no modification is announced either.
    mEdit.HandleKey(QSKey(QSKeyMap::kEnter));
    EXPECT_EQ(mEdit.GetText(), "");
    EXPECT_TRUE(messages.mSeen.empty());

    // The recording graphics measure 7 points a byte: 150 bytes are 1050 points.
    for (int i = 0; i < 150; ++i)
        mEdit.HandleKey(QSKey('x', 0));
    EXPECT_EQ(mEdit.GetText(), std::string(150, 'x'));
    // The width follows the text once that passes the floor: 142 bytes measure 994 and still fit
    // into 1000, the 143rd makes 1001.
    EXPECT_EQ(mEdit.GetRozavText()->Pages().GetPageAreaBounds().width, 1050);
    EXPECT_EQ(messages.mSeen.size(), 150u);
    EXPECT_EQ(messages.mSeen.front(), QSEdit::kEditModified);
}

TEST_F(QSRozavTextEditTest, AWrappingEditTakesReturnAndKeepsItsWidth) {
    mEdit.AttachString(nullptr, "ab", true, false);
    mEdit.SetBounds(mEdit.GetBounds());
    // The caret goes behind "ab" first, so that the return, stored as \r, and the letter land at
    // the end.
    mEdit.GetRozavText()->Selection().SetSelection(QSRangeSpec(2), false);
    mEdit.HandleKey(QSKey(QSKeyMap::kEnter));
    mEdit.HandleKey(QSKey('c', 0));
    EXPECT_EQ(mEdit.GetText(), "ab\rc");
    // The view's 300 less the insets of 3 on each side.
    const QSGenericRect<int> area = mEdit.GetRozavText()->Pages().GetPageAreaBounds();
    EXPECT_EQ(area.x, 3);
    EXPECT_EQ(area.width, 294);
}

TEST_F(QSRozavTextEditTest, UndoAndRedoAreDisabledAndPasteNeedsNoCommand) {
    const ScopedStringTables tables;
    for (int32_t tag : {kQSUndoCommand, kQSRedoCommand}) {
        auto item = std::make_shared<FakeCommandUIObject>(tag);
        // Switched on beforehand, so that finding it off proves the update did it.
        item->mEnabled = true;
        QSCommandUIObject element(item);
        // Updating answers true even though it leaves the item disabled; executing the same
        // command answers false.
        EXPECT_TRUE(mEdit.UpdateCommand(element));
        EXPECT_FALSE(item->mEnabled);
        EXPECT_EQ(item->mTitle, tag == kQSUndoCommand ? "Can’t Undo" : "Can’t Redo");
        EXPECT_FALSE(mEdit.ExecuteCommand(tag));
    }
    EXPECT_TRUE(mEdit.ExecuteCommand(kQSPasteCommand));
    // An id no text-pane command knows is not handled.
    EXPECT_FALSE(mEdit.ExecuteCommand(999999));
}

TEST_F(QSRozavTextEditTest, LosingTheFocusPutsTheCaretBackAndLetsTheTextGo) {
    mEdit.SetText("some text");
    // Gaining the focus ties the text to this edit and makes it active. Losing it must undo both,
    // and must also collapse the selection of 4 to 9 made in between.
    mEdit.GainFocus();
    EXPECT_EQ(mEdit.GetRozavText()->GetDrawPrepMgr(), &mEdit);
    EXPECT_TRUE(mEdit.GetRozavText()->IsTextActive());
    mEdit.GetRozavText()->Selection().SetSelection(QSRangeSpec(4, 9), false);

    mEdit.LoseFocus();
    EXPECT_EQ(mEdit.ResolveRange(range::SELECTION), (QSGenericRange<int>{0, 0}));
    EXPECT_EQ(mEdit.GetRozavText()->GetDrawPrepMgr(), nullptr);
    EXPECT_FALSE(mEdit.GetRozavText()->IsTextActive());
}

TEST_F(QSRozavTextEditTest, APlaceholderIsDrawnOnlyWhenFocused) {
    mEdit.SetPlaceholder("Summary");
    mEdit.SetBounds(mEdit.GetBounds());
    // The log is emptied before each drawing so that earlier lines don't count. Exactly one
    // matching line is asked for: a placeholder drawn twice would fail too.
    auto drewPlaceholder = [&](bool focused) {
        mLog.clear();
        QSGraphics graphics;
        mEdit.Draw(graphics, focused);
        return std::count_if(mLog.begin(), mLog.end(), [](const std::string& line) {
                   return line.starts_with("text 'Summary'");
               }) == 1;
    };
    EXPECT_TRUE(drewPlaceholder(true));
    EXPECT_FALSE(drewPlaceholder(false));
    mEdit.SetText("written");
    EXPECT_FALSE(drewPlaceholder(true));
}

// The size of the placeholder's font as the edit draws it.
class PlaceholderSizeRecorder : public RecordingGraphicsImp {
public:
    using RecordingGraphicsImp::RecordingGraphicsImp;
    void DrawTextInRect(const std::string& text, const QSGenericRect<int>& rect, int flags,
                        const QSFontSpec& font, bool truncate) override {
        // The size is noted before the call is passed on, so the base class still records the
        // drawing as usual.
        mSize = font.GetSize();
        RecordingGraphicsImp::DrawTextInRect(text, rect, flags, font, truncate);
    }
    int32_t mSize = 0;
};

TEST_F(QSRozavTextEditTest, APlaceholderIsAsLargeAsItsTextIsShown) {
    mEdit.SetPlaceholder("Body");
    // Scaling counts in thousandths, applied to a font size of 12: 1500 gives 12 * 1500 / 1000 =
    // 18, and 250 gives 3.
    const struct {
        int scaling;
        int32_t size;
    } cases[] = {{1000, 12}, {500, 6}, {250, 3}, {2000, 24}, {1500, 18}};
    for (const auto& c : cases) {
        mEdit.GetRozavText()->SetScaling(c.scaling);
        // A new recorder starts at size 0, so a case that draws no placeholder fails instead of
        // passing on the size left by the one before.
        auto recorder = std::make_shared<PlaceholderSizeRecorder>(mLog);
        QSGraphics graphics(recorder);
        mEdit.Draw(graphics, true);
        EXPECT_EQ(recorder->mSize, c.size) << "at scaling " << c.scaling;
    }
}

TEST_F(QSRozavTextEditTest, SharedTextIsNotCopiedAndGreysThePlaceholder) {
    auto shared = NewText();
    shared->InsertText("card text", range::DOCUMENT, false, false);
    mEdit.AttachSharedText(nullptr, shared, true, true);
    EXPECT_EQ(mEdit.GetRozavText(), shared.get());
    EXPECT_EQ(mEdit.GetPlaceholderFont().GetTextColor(),
              QSColor(QSRozavTextEdit::kPlaceholderGrey, QSRozavTextEdit::kPlaceholderGrey,
                      QSRozavTextEdit::kPlaceholderGrey));
    // Typed into the edit and read from the shared text, the key shows that both work on one text.
    mEdit.HandleKey(QSKey('!', 0));
    EXPECT_EQ(shared->GetText(range::DOCUMENT, 0), "card text!");
}

TEST_F(QSRozavTextEditTest, InsetsAndUnsupportedDisplayOperations) {
    mEdit.SetInsets(5);
    EXPECT_EQ(mEdit.GetInsets(), (QSGenericRect<int>{5, 5, 0, 0}));
    // Given as left, top, right and bottom. The last two are stored as the excess over the first
    // two: 7 - 1 = 6 and 9 - 2 = 7.
    mEdit.SetInsets(1, 2, 7, 9);
    EXPECT_EQ(mEdit.GetInsets(), (QSGenericRect<int>{1, 2, 6, 7}));

    QSRozavTextEdit& edit = mEdit;
    // Display operations that an edit does not support throw std::domain_error; Redraw, called
    // among them, has to return normally.
    EXPECT_THROW(edit.GetScrollPosition(), std::domain_error);
    // Shown nowhere, the edit has nothing to draw again: a text given to it is kept all the same.
    edit.Redraw();
    edit.SetText("kept");
    EXPECT_EQ(edit.GetText(), "kept");
    EXPECT_THROW(edit.GetUndoable(), std::domain_error);
    EXPECT_THROW(edit.ActivatePaintSurface(), std::domain_error);
}

} // namespace
