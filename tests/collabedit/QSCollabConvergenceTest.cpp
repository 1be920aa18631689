// Three writers edit one script at once, each before the others' edits reach it; once every
// packet has arrived the three copies hold the same text with the same elements.
#include "CollabEditFixture.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "script/elements/QSElementList.h"

#include <random>

namespace qs::test {
namespace {

class CollabConvergenceTest : public CollabEditTest {
protected:
    // The text, then each paragraph's element name.
    static std::string Shape(Site& site) {
        // Paragraphs are split at '\r'. For "A\rB" the loop stops at offsets 0 and 2 and adds two
        // names, each followed by a bar, so copies with equal text but different elements still
        // compare unequal.
        std::string shape = site.Contents();
        std::string elements;
        const int length = site.Text().GetTextLength();
        // The offset equal to the length is included because text ending in '\r' has an empty last
        // paragraph there, and its element must agree too.
        for (int at = 0; at <= length;) {
            const QSElement* element = site.Text().Elements().FindElementInRange(QSRangeSpec(at));
            elements += (element ? element->GetName() : std::string("-")) + "|";
            const std::size_t next = shape.find('\r', static_cast<std::size_t>(at));
            if (next == std::string::npos)
                break;
            at = static_cast<int>(next) + 1;
        }
        return shape + " // " + elements;
    }

    // Keys enter through the display, unlike TypeText, which calls the text directly, so both ways
    // of typing are mixed in one run.
    static void Key(Site& site, const QSKey& key) {
        QSKeyEvent event(false, false, false, 0, key, std::string(), false);
        site.display->KeyDown(event);
    }

    static QSRangeSpec RandomRange(Site& site, std::mt19937& random, bool caret) {
        const int length = site.Text().GetTextLength();
        std::uniform_int_distribution<int> offset(0, length);
        int a = offset(random);
        int b = caret ? a : offset(random);
        if (b < a)
            std::swap(a, b);
        // Both ends lie in 0 to length, and the range is cut to six characters so one deletion
        // can't empty a long script. Draws of 15 and 4 give 4 to 10; a caret, or an empty text,
        // gives an empty range.
        return QSRangeSpec(a, std::min(b, a + 6));
    }

    void RandomEdit(Site& site, std::mt19937& random) {
        static const char* const kWords[] = {"a", "Bo ", "INT. ", "yes", "(beat)"};
        static const std::int32_t kElements[] = {QSElement::kAction, QSElement::kCharacter,
                                                 QSElement::kDialogue, QSElement::kSceneHeading};
        QSSPText& text = site.Text();
        // Nine equally likely draws: 7 and 8 both fall to the default, so two edits in nine move
        // the selection that later typing and element changes act on.
        switch (std::uniform_int_distribution<int>(0, 8)(random)) {
        case 0:
            text.TypeText(kWords[std::uniform_int_distribution<int>(0, 4)(random)]);
            break;
        case 1:
            Key(site, QSKey(std::string("x")));
            break;
        case 2:
            Key(site, QSKey(QSKeyMap::kEnter));
            break;
        case 3: {
            // A step of its own, as the writer's Clear makes it.
            const QSRangeSpec range = RandomRange(site, random, false);
            // The scope has to be a named variable, so that it is still open while DeleteText
            // runs.
            const QSUndoRecordingScope step(text, 7);
            text.DeleteText(range, 0);
            break;
        }
        case 4: {
            const std::int32_t type = kElements[std::uniform_int_distribution<int>(0, 3)(random)];
            if (const QSElement* element = text.GetElementList()->FindElementByType(type))
                text.Elements().ApplyElement(element, qs::textinterface::range::SELECTION, false);
            break;
        }
        case 5:
            if (QSUndoMgr* undo = text.GetUndoMgr())
                undo->Undo();
            break;
        case 6:
            if (QSUndoMgr* undo = text.GetUndoMgr())
                undo->Redo();
            break;
        default:
            site.display->SetSelection(RandomRange(site, random, random() % 2 == 0), false);
            break;
        }
    }
};

TEST_F(CollabConvergenceTest, RandomEditsOfThreeWritersEndInEqualCopies) {
    StartSession(2);
    Host().Text().TypeText("INT. HOUSE - DAY");
    mHub.Drain();
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A seed gives the same edits again only with the same standard library, as
        // uniform_int_distribution may differ between them. The text also carries over from seed
        // to seed, so a late failure needs the earlier seeds run first.
        std::mt19937 random(seed);
        for (int step = 0; step < 40; ++step) {
            RandomEdit(Writer(static_cast<int>(random() % 3)), random);
            // Zero to three deliveries follow an edit, each to a random site whose queue may be
            // empty, so writers often edit copies that lag behind.
            for (int deliveries = static_cast<int>(random() % 4); deliveries > 0; --deliveries)
                mHub.DeliverOne(kHost + random() % 3);
        }
        mHub.Drain();
        const std::string host = Shape(Host());
        // ASSERT stops at the first seed that diverges, since later seeds would start from unequal
        // copies.
        ASSERT_EQ(Shape(Writer(1)), host);
        ASSERT_EQ(Shape(Writer(2)), host);
    }
}

} // namespace
} // namespace qs::test
