// While a script is exported its dual dialogues are consecutive paragraphs, whatever the format,
// and the script holds its dual-dialogue objects again afterwards.
#include "formats/QSExportObjectFactory.h"

#include "core/bytestreams/QSMemObject.h"
#include "formats/export/QSExportObject.h"
#include "support/formats/ExportFixture.h"
#include "support/formats/FakeScrapRTFWriter.h"
#include "formats/export/QSSchedExportObject.h"
#include "core/textstreams/QSOTextStream.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a two-speaker exchange, folds it into one dual-dialogue object, exports the script and
// compares the whole text before and after. The fakes replace the string resources and the RTF
// writer as long as the fixture lives, so they cover the exports in the test body. The first test
// compares the text once the export object is gone, the second while its exporter is still alive.
class QSExportDualDialogueTest : public qs::test::ScriptTextTest {
protected:
    std::u16string WholeText() {
        return mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    }
    const ScopedFake<QSStringResourceFactory, qs::test::NumberedTexts> mTexts;
    const ScopedFake<QSScrapRTFWriter, FakeScrapRTFWriter> mWriter;
};

} // namespace

TEST_F(QSExportDualDialogueTest, BothColumnsAreWrittenAndTheObjectComesBack) {
    Build({{QSElement::kCharacter, "JOHN"},
           {QSElement::kDialogue, "Hi there."},
           {QSElement::kCharacter, "MARY"},
           {QSElement::kDialogue, "Hello you."}});
    // Stops the test when no object was made, since the later comparisons would then say nothing
    // about one.
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, false), 0);
    const std::u16string collapsed = WholeText();
    qs::test::ExportedDocument document(mText, "Duet.qsx");
    for (const char* type : {"public.plain-text", "com.quillstone.layout.text", "public.html",
                             "com.quillstone.tabdelimited.txt", "com.quillstone.fcf",
                             "public.rtf"}) {
        SCOPED_TRACE(type);
        QSMemObject memory(0, 256);
        const char* bytes = nullptr;
        // The factory and the export object are temporaries that die at the end of this statement,
        // so the text compared below is the text after their destruction.
        const int count = QSExportObjectFactory()
                              .MakeDataExportObject(type, document, "Folder", &memory)
                              ->ExportToData(&bytes);
        const std::string written(bytes, static_cast<size_t>(count));
        const size_t john = written.find("JOHN");
        const size_t hi = written.find("Hi there.");
        const size_t mary = written.find("MARY");
        const size_t hello = written.find("Hello you.");
        // One check for npos is enough: it is the largest size_t, so a missing earlier piece
        // breaks the chain of comparisons below.
        ASSERT_NE(hello, std::string::npos) << written;
        EXPECT_TRUE(john < hi && hi < mary && mary < hello) << written;
        EXPECT_EQ(WholeText(), collapsed);
    }
}

TEST_F(QSExportDualDialogueTest, TheSchedulingExportLeavesTheObjectInPlaceThroughout) {
    Build({{QSElement::kCharacter, "JOHN"},
           {QSElement::kDialogue, "Hi there."},
           {QSElement::kCharacter, "MARY"},
           {QSElement::kDialogue, "Hello you."}});
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, false), 0);
    const std::u16string collapsed = WholeText();
    QSMemObject memory(0, 256);
    QSSchedExportObject exporter(mText, std::make_unique<QSOTextStream>(&memory), &memory,
                                 "Folder");
    // Construction alone must not change the text. The check after the export still runs before
    // the exporter's destructor, so a change undone only there would show.
    EXPECT_EQ(WholeText(), collapsed);
    const char* bytes = nullptr;
    exporter.ExportToData(&bytes);
    EXPECT_EQ(WholeText(), collapsed);
}
