// The cast report's settings: its order and the columns it writes. Loaded from the preferences
// store when made, stored back when destroyed.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportPrefs.h"

#include <cstdint>
#include <string>

// Setters change the object alone; the store gets the values at destruction. Of two objects alive
// together, the one destroyed last writes last, over the other's record. Copying is ruled out by
// QSReportPrefs.
class QSCastReportPrefs : public QSStreamObject, public QSReportPrefs {
public:
    QSCastReportPrefs();
    ~QSCastReportPrefs() override;

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    const std::string& GetSortBy() const { return mSortBy; }
    void SetSortBy(const std::string& value) { mSortBy = value; }
    bool GetSpeakingScenes() const { return mSpeakingScenes; }
    void SetSpeakingScenes(bool value) { mSpeakingScenes = value; }
    bool GetNonSpeakingScenes() const { return mNonSpeakingScenes; }
    void SetNonSpeakingScenes(bool value) { mNonSpeakingScenes = value; }
    bool GetTotalSceneAppearances() const { return mSceneAppearances; }
    void SetTotalSceneAppearances(bool value) { mSceneAppearances = value; }
    bool GetTotalDialogues() const { return mDialogues; }
    void SetTotalDialogues(bool value) { mDialogues = value; }

private:
    // The text of a choice rather than its number; the constructor starts it from the string
    // table.
    std::string mSortBy;
    // All four columns stay on unless a stored record or a setter turns them off.
    bool mSpeakingScenes = true;
    bool mNonSpeakingScenes = true;
    bool mSceneAppearances = true;
    bool mDialogues = true;
};
