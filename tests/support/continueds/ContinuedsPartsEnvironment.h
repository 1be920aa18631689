// Installs the continueds parts before a binary's tests, as the program's services do: every
// script made keeps the automatic CONT'D marks of its cues.
#pragma once

#include "continueds/QSInstallContinueds.h"

#include <gtest/gtest.h>

class ContinuedsPartsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { QSInstallContinueds(); }
    void TearDown() override { QSRemoveContinueds(); }
};
