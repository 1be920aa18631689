// The tags report's settings: by scene (1) or by tag (2), and whether the by-tag form lists
// scene headings. Its report elements are not stored. Loaded from the preferences store when
// made, stored back when destroyed.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportPrefs.h"

#include <cstdint>

class QSTagsReportPrefs : public QSStreamObject, public QSReportPrefs {
public:
    static constexpr int32_t kByScene = 1;
    static constexpr int32_t kByTag = 2;

    QSTagsReportPrefs();
    ~QSTagsReportPrefs() override;

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    int32_t GetReportFormat() const { return mReportFormat; }
    void SetReportFormat(int32_t value) { mReportFormat = value; }
    bool GetIncludeSceneHeadings() const { return mIncludeSceneHeadings; }
    void SetIncludeSceneHeadings(int value) { mIncludeSceneHeadings = value != 0; }

private:
    int32_t mReportFormat = kByScene;
    bool mIncludeSceneHeadings = false;
};
