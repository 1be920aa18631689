// Installs the spelling parts before a binary's tests, as the program's start-up does: every
// text pane made has its spelling part, every board of cards its cards' shared checker, and the
// spelling fixes' ids make their commands.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "spelling/QSSpellingPartsMaker.h"

#include <gtest/gtest.h>

#include <memory>

class SpellingPartsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSAbstractSingleton<QSSpellingParts>::Install(std::make_unique<QSSpellingPartsMaker>());
    }
    void TearDown() override { QSAbstractSingleton<QSSpellingParts>::Reset(); }
};
