// A script of 25 scenes, "INT. ROOM 0" to "INT. ROOM 24" with a line of action each, whose
// printers print onto recorded paper through print panels that confirm.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "script/document/QSScript.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/printing/FakePrintDialogs.h"
#include "support/printing/RecordingPaper.h"
#include "support/script/ScriptTextFixture.h"
#include "support/xml/SourceScriptTemplate.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// Builds a numbered script and gathers what printing it draws, so tests can check which scenes
// came out and in what order. Contexts made by mPaper write to mLog, which Count and HeadingsDrawn
// read; the print panels log to the dialog factory's own log instead.
class ScenePrinterTest : public ScriptTextTest {
protected:
    void SetUp() override {
        // Replaces the base SetUp, so the ten paragraphs are not built. The template goes in
        // before the scenes, and only when no source exists yet.
        if (QSAbstractSingleton<QSDefaultElementsSource>::Instance() == nullptr)
            InstallSourceScriptTemplate();
        BuildScenes(25);
    }
    void BuildScenes(int count) {
        std::vector<Paragraph> paragraphs;
        for (int scene = 0; scene < count; ++scene) {
            paragraphs.push_back({QSElement::kSceneHeading, "INT. ROOM " + std::to_string(scene)});
            paragraphs.push_back({QSElement::kAction, "Beat."});
        }
        // Scene n has its heading at mStarts[2 * n]: room 3 is paragraph 6.
        Build(paragraphs);
        mScript->GetSceneCount();
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(mLog.begin(), mLog.end(), line));
    }
    // The scene headings drawn, in order.
    std::vector<std::string> HeadingsDrawn() const {
        std::vector<std::string> headings;
        for (const std::string& line : mLog)
            if (line.rfind("text 'INT. ROOM ", 0) == 0)
                headings.push_back(line.substr(6, line.find('\'', 6) - 6));
        return headings;
    }

    std::vector<std::string> mLog;
    ScopedFake<QSPrintFactory, ContextPrintFactory> mFactory;
    ScopedFake<QSCommonDialogFactory, AnsweringCommonDialogFactory> mDialogs;
    ScopedStringTables mStrings;
    // Must stay declared after mLog, which it refers to, and before mSpec, which is built from it.
    std::shared_ptr<PaperSpec> mPaper = std::make_shared<PaperSpec>(mLog);
    QSPrintSpec mSpec{mPaper};
};

} // namespace qs::test
