// The character report's settings: the character it follows and what it shows of them. Loaded from
// the preferences store when made, stored back when destroyed.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportPrefs.h"

#include <cstdint>
#include <string>

class QSCharacterReportPrefs : public QSStreamObject, public QSReportPrefs {
public:
    QSCharacterReportPrefs();
    ~QSCharacterReportPrefs() override;

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    const std::string& GetCharacterName() const { return mCharacterName; }
    void SetCharacterName(const std::string& value) { mCharacterName = value; }
    bool GetIncludeSceneHeadings() const { return mIncludeSceneHeadings; }
    void SetIncludeSceneHeadings(bool value) { mIncludeSceneHeadings = value; }
    bool GetIncludeDialogue() const { return mIncludeDialogue; }
    void SetIncludeDialogue(bool value) { mIncludeDialogue = value; }
    bool GetIncludeArcBeats() const { return mIncludeArcBeats; }
    void SetIncludeArcBeats(bool value) { mIncludeArcBeats = value; }

private:
    std::string mCharacterName;
    bool mIncludeSceneHeadings = true;
    bool mIncludeDialogue = true;
    bool mIncludeArcBeats = true;
};
