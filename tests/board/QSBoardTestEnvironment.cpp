// New scripts of the board tests take their elements from the source tree's template, and the
// boards' and the scenes' undo steps from their makers.
#include "board/undo/QSBoardUndoMakers.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/xml/SourceScriptTemplate.h"

namespace {

class BoardUndoMakersEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSInstallBoardUndoMakers();
        QSInstallSceneUndoMakers();
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SourceScriptTemplateEnvironment);
[[maybe_unused]] ::testing::Environment* const kUndoMakers =
    ::testing::AddGlobalTestEnvironment(new BoardUndoMakersEnvironment);

} // namespace
