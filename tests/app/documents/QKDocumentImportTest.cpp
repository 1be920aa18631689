// The road of an imported file: its bytes are read under a size limit, a failed import is
// refused naming the file and the reason, and a kept document has no file but the source's name.
#include "app/documents/QKDocumentImport.h"

#include "app/documents/QKSPDocument.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "formats/import/QSImportObject.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads one byte a step; stops itself after a given number of steps, or raises "Corrupted file".
class ByteImporter : public QSImportObject {
public:
    // A stopAfter of -1 means no early stop: the count is lowered before it is compared with 0, so
    // it only moves further away.
    ByteImporter(QSIStream* input, int stopAfter, bool raise)
        : QSImportObject(nullptr, input, "scene.txt"), mStopAfter(stopAfter), mRaise(raise) {}
    int GetActionCount() override { return GetInput().Size(); }

protected:
    // Returns whether bytes remain, not whether the import went well. Stopped after 2 of 8 bytes,
    // it still returns true, and only the stopped flag tells the early end.
    bool DoTakeAction(int& progress) override {
        if (mRaise)
            throw QSException("Corrupted file", 0);
        char byte;
        if (GetInput().Tell() < GetInput().Size())
            GetInput().ReadBytes(&byte, 1);
        progress = GetInput().Tell();
        if (--mStopAfter == 0)
            SetStopped(true);
        return GetInput().Tell() < GetInput().Size();
    }

private:
    int mStopAfter;
    bool mRaise;
};

// Turns the outcome into one string, so accepted and refused cases compare alike. Only QSException
// counts as a refusal; another exception escapes and fails the test.
std::string RefusalOf(const auto& action) {
    try {
        action();
    } catch (const QSException& refusal) {
        return refusal.GetMessage();
    }
    return "(accepted)";
}

} // namespace

TEST(QKDocumentImportTest, TheFilesBytesAreReadUnderItsLimit) {
    const QSTemporaryFolder folder;
    folder.WriteFile("scene.txt", "INT. HOUSE - DAY\n");
    // The text is exactly 17 bytes with its newline, so the limit is inclusive: 17 reads it and
    // 16, below, refuses it.
    const std::unique_ptr<QSMemObject> bytes =
        QKDocumentImport::ReadFile(folder.Spec("scene.txt"), 17);
    EXPECT_EQ(std::string(bytes->GetData(), bytes->GetLength()), "INT. HOUSE - DAY\n");
    // The bytes are handed over at their start, so a reader begins with the first one.
    EXPECT_EQ(bytes->GetPosition(), 0);

    const std::string path = folder.Spec("scene.txt").GetPath();
    // rfind with position 0 matches only at the start, so 0 means the message begins with this
    // text; what follows it is left open.
    EXPECT_EQ(RefusalOf([&] { (void)QKDocumentImport::ReadFile(folder.Spec("scene.txt"), 16); })
                  .rfind("cannot open '" + path + "': it is larger than ", 0),
              0u);
    const std::string missing = folder.Spec("gone.txt").GetPath();
    EXPECT_EQ(RefusalOf([&] {
                  (void)QKDocumentImport::ReadFile(folder.Spec("gone.txt"),
                                                   QKDocumentImport::kLargestImportedFile);
              }).rfind("cannot open '" + missing + "': No such file or directory", 0),
              0u);
}

TEST(QKDocumentImportTest, AnImportThatFailsIsRefusedWithTheFileAndTheReason) {
    // This path is only named in the refusals; the importer reads its bytes from memory.
    const QSFileSpec file("/scripts/scene.txt");
    const struct Case {
        const char* name;
        int stopAfter;
        bool raise;
        std::string refusal;
    } cases[] = {
        {"read to the end", -1, false, "(accepted)"},
        {"stopped early", 2, false,
         "cannot open '/scripts/scene.txt': the file could not be read to its end"},
        {"raised", -1, true, "cannot open '/scripts/scene.txt': Corrupted file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSMemObject bytes(0, 256);
        bytes.Write("FADE IN:", 8);
        QSIStream input(&bytes);
        ByteImporter importer(&input, c.stopAfter, c.raise);
        EXPECT_EQ(RefusalOf([&] { QKDocumentImport::Run(importer, file); }), c.refusal);
    }
}

TEST(QKDocumentImportTest, AnImportedDocumentHasNoFileButTheSourcesName) {
    QKSPDocument document;
    // Set first, so that the unmodified state checked below can only come from MarkImported.
    document.SetModified(true);
    QKDocumentImport::MarkImported(document, QSFileSpec("/scripts/The Long Night.txt"));
    EXPECT_FALSE(document.HasFile());
    EXPECT_EQ(document.GetUntitledName(), "The Long Night");
    EXPECT_FALSE(document.IsModified());
}
