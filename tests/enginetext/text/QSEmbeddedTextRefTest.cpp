/*
 * Stores a small text inside an embedded object, reads it back from the object's record, and
 * checks how deep embedded objects may nest. The fixture gives the tests an outer text of seven
 * characters, and InsertHolding puts an object at offset 2 of it, so later reads start from the
 * record alone. One test has a cut payload written to reach the error path, and the last one
 * drives the nesting scope directly, without a text.
 */
#include "enginetext/text/QSEmbeddedTextRef.h"

#include "core/base/QSException.h"
#include "core/streams/QSOStream.h"
#include "enginetext/embedded/QSEmbeddedNestingScope.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

class QSEmbeddedTextRefTest : public EngineTextTest {
protected:
    QSEmbeddedTextRefTest() : mText(NewText()) {
        mText->InsertText("Before.", range::DOCUMENT, false, false);
    }

    // Inserts an object holding the text at offset 2 and answers its record.
    mem_reference InsertHolding(const std::string& held) {
        // The object and its text are locals, so both are gone when the record is returned. What a
        // test reads later must come from the data stored with the record.
        QSEmbeddedTextRef object(QSEmbeddedRef::kOmittedScene);
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText(held, range::DOCUMENT, false, false);
        object.SetText(*text);
        return mText->Embedded().InsertEmbeddedRef(object, QSPositionSpec(2));
    }

    static std::string Held(const QSEmbeddedTextRef& object) {
        return object.GetText().GetText(range::DOCUMENT, 0);
    }

    std::shared_ptr<QSRozavText> mText;
};

TEST_F(QSEmbeddedTextRefTest, AnObjectReadFromItsRecordHoldsItsText) {
    const mem_reference record = InsertHolding("INT. ATTIC - NIGHT\rDust.\r");

    const QSEmbeddedTextRef read(record);
    EXPECT_EQ(read.GetKind(), QSEmbeddedRef::kOmittedScene);
    EXPECT_EQ(read.GetEmbedRecord(), record);
    EXPECT_EQ(Held(read), "INT. ATTIC - NIGHT\rDust.\r");
    EXPECT_EQ(Held(QSEmbeddedTextRef(mText->Embedded().GetEmbedRecordAt(2))), Held(read));
}

TEST_F(QSEmbeddedTextRefTest, ObjectsReadFromUnchangedDataShareOneTextUntilTheDataChanges) {
    const mem_reference record = InsertHolding("Dust.\r");
    const QSEmbeddedTextRef first(record);
    const QSEmbeddedTextRef second(record);
    // The addresses are compared, not the contents, because equal contents would also pass with
    // two separate texts.
    EXPECT_EQ(&first.GetText(), &second.GetText());

    QSEmbeddedTextRef changed(record);
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText("Cobwebs.\r", range::DOCUMENT, false, false);
    changed.SetText(*text);
    // SetText on one object must leave the shared text of the others alone, although changed was
    // read from the same record.
    EXPECT_EQ(Held(first), "Dust.\r");
    changed.WriteToEmbed();

    const QSEmbeddedTextRef after(record);
    EXPECT_NE(&after.GetText(), &first.GetText());
    EXPECT_EQ(Held(after), "Cobwebs.\r");
    // An object read before the write keeps its old text, so replacing the data must not alter or
    // free the text it holds.
    EXPECT_EQ(Held(first), "Dust.\r");
}

TEST_F(QSEmbeddedTextRefTest, ARecordWithoutAnObjectGivesAnEmptyOneWithAnEmptyText) {
    const QSEmbeddedTextRef none(nullptr);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(Held(none), "");
}

// The common part of an object, then a text that claims 50 bytes and has 3.
class CutObject : public QSEmbeddedRef {
public:
    CutObject() : QSEmbeddedRef(kOmittedScene) {}
    void Write(QSOStream& stream) const override {
        QSEmbeddedRef::Write(stream);
        stream.WriteInt32(50);
        stream.WriteBytes("abc", 3);
    }
};

TEST_F(QSEmbeddedTextRefTest, DataWhoseTextIsCutShortIsACorruptedFile) {
    const mem_reference record =
        mText->Embedded().InsertEmbeddedRef(CutObject(), QSPositionSpec(2));
    try {
        const QSEmbeddedTextRef read(record);
        FAIL() << "the object was read";
    } catch (const QSException& error) {
        EXPECT_EQ(error.GetMessage(), "Corrupted file");
    }
}

TEST(QSEmbeddedNestingScopeTest, FourLevelsNestAndAFifthIsACorruptedFile) {
    // Optionals let the scopes be opened one at a time and closed before the test ends, so that
    // the depth can be checked after both.
    std::optional<QSEmbeddedNestingScope> levels[QSEmbeddedNestingScope::kMaxDepth];
    for (auto& level : levels)
        level.emplace();
    EXPECT_EQ(QSEmbeddedNestingScope::GetDepth(), 4);
    try {
        const QSEmbeddedNestingScope fifth;
        FAIL() << "a fifth level opened";
    } catch (const QSException& error) {
        EXPECT_EQ(error.GetMessage(), "Corrupted file");
    }
    // The fifth scope's destructor does not run when its constructor throws, so the failed attempt
    // must itself leave the depth at 4.
    EXPECT_EQ(QSEmbeddedNestingScope::GetDepth(), 4);
    for (auto& level : levels)
        level.reset();
    EXPECT_EQ(QSEmbeddedNestingScope::GetDepth(), 0);
}

} // namespace
