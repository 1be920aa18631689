// What the platform tests' one installation saw when it ran the program's steps.
#pragma once

// The holders already filled when a step of the installation ran.
struct QSPlatformStepWitness {
    bool mRan = false;
    bool mGraphics = false;
    bool mDataStore = false;
    bool mTimers = false;
};

const QSPlatformStepWitness& GetRavuzArazStepWitness();
const QSPlatformStepWitness& GetSpellingStepWitness();
