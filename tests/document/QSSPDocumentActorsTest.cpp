// A new script document starts with the default actors when the process can speak.
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/FakeSpeechEngine.h"

#include <gtest/gtest.h>

namespace {
// The string tables are a member, so they are in place before the test body builds a document and
// stay until it ends.
class QSSPDocumentActorsTest : public qs::test::EngineTextTest {
protected:
    ScopedStringTables mTables;
};
} // namespace

TEST_F(QSSPDocumentActorsTest, ANewScriptHasTenActorsWithSpeechAndNoneWithout) {
    {
        // The block limits this service to the first document, so both are gone before the fake
        // engine below is set up.
        ScopedService<QSSpeechAvailability> noSpeech;
        QSSPDocument document(nullptr);
        EXPECT_TRUE(document.GetSPText()->GetTextData().GetActors().empty());
    }
    ScopedFakeSpeechEngine speech;
    QSSPDocument document(nullptr);
    // An assertion rather than an expectation, because the next line reads index 2 and would run
    // past the end of a shorter list.
    ASSERT_EQ(document.GetSPText()->GetTextData().GetActors().size(), 10u);
    EXPECT_EQ(document.GetSPText()->GetTextData().GetActors()[2].GetName(), "Woman 1");
}
