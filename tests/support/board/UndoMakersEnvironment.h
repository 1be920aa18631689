// Installs the boards' and the scenes' undo step makers before a binary's tests, as the program's
// start-up does.
#pragma once

#include "board/undo/QSBoardUndoMakers.h"
#include "script/undo/QSScenePropertyUndoObject.h"

#include <gtest/gtest.h>

class UndoMakersEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSInstallBoardUndoMakers();
        QSInstallSceneUndoMakers();
    }
};
