// The script report's settings: its output form, the element types it includes and the
// alternative-dialogue choice. Loaded from the preferences store when made, stored back when
// destroyed.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportPrefs.h"
#include "script/elements/QSElementList.h"

#include <cstdint>

class QSScriptReportPrefs : public QSStreamObject, public QSReportPrefs {
public:
    QSScriptReportPrefs();
    ~QSScriptReportPrefs() override;

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    int32_t GetReportFormat() const { return mReportFormat; }
    void SetReportFormat(int32_t value) { mReportFormat = value; }
    QSElementList GetElements() const { return mElements; }
    void SetElements(const QSElementList& elements) { mElements = elements; }
    bool GetAltDialogue() const { return mAltDialogue; }
    void SetAltDialogue(bool value) { mAltDialogue = value; }

private:
    int32_t mReportFormat = 0;
    QSElementList mElements;
    bool mAltDialogue = true;
};
