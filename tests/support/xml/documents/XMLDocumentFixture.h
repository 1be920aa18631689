// What the XML document tests run on: engine texts, the XML document format installed for the
// documents, recorded alerts, and a temporary folder for the files they save and open.
#pragma once

#include "core/base/QSException.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSRTDocument.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/enginetext/EngineTextFixture.h"
#include "xml/documents/QSXMLDocumentFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qs::test {

// A rich-text document with a platform side that keeps its edited state.
struct TextDocument {
    TextDocument() : mPlatform(new QSRTDocument(&mPlatform)) {
        Get().GetRozavText()->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    }
    QSRTDocument& Get() { return static_cast<QSRTDocument&>(*mPlatform.GetDocument()); }

    QSFlagPlatformDocument mPlatform;
};

// A script document with a platform side that keeps its edited state.
struct ScriptDocument {
    ScriptDocument() : mPlatform(new QSSPDocument(&mPlatform)) {
        Get().GetSPText()->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    }
    QSSPDocument& Get() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }

    QSFlagPlatformDocument mPlatform;
};

class XMLDocumentTest : public EngineTextTest {
protected:
    static std::string Fixture(const std::string& name) {
        std::ifstream in(std::filesystem::path(QS_TEST_DATA_DIR) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::filesystem::path FixturePath(const std::string& name) {
        return std::filesystem::path(QS_TEST_DATA_DIR) / name;
    }
    QSFile File(const std::string& name) const { return QSFile(mFolder.Spec(name)); }
    // Reading the script file of the work folder raises "Corrupted file".
    void ExpectCorruptedScript(const std::string& name) const {
        ScriptDocument document;
        try {
            document.Get().ReadXMLFile(File(name));
            ADD_FAILURE() << name << " was read";
        } catch (const QSException& refusal) {
            EXPECT_EQ(refusal.GetMessage().rfind("Corrupted file", 0), 0u) << refusal.GetMessage();
        }
    }
    // Four changes of the bytes, the same for the same seed: a byte replaced, a stretch
    // dropped, or a stretch of the file copied in.
    static std::string Mutated(const std::string& valid, unsigned seed) {
        std::mt19937 random(seed);
        std::string bytes = valid;
        for (int change = 0; change < 4; ++change) {
            const size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0:
                bytes[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                bytes.erase(at, random() % 16);
                break;
            default:
                bytes.insert(at, bytes.substr(random() % bytes.size(), random() % 32));
            }
        }
        return bytes;
    }

    std::vector<std::string> mAlerts;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mAlerts};
    ScopedFake<QSDocumentFormat, QSXMLDocumentFormat> mFormat;
    QSTemporaryFolder mFolder;
};

} // namespace qs::test
