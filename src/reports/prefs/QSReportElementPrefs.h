// The nine numbered styles of report text (1 title, 2 section heading, 3 subheading, 4 to 6
// further headings, 7 body text, 8 page header, 9 page footer) and the one font they share. Only
// the font name is stored; sizes, styles and paragraph formats are always the built-in ones.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "reports/prefs/QSReportElement.h"

#include <string>
#include <vector>

class QSReportElementPrefs : public QSStreamObject {
public:
    static constexpr const char* kDefaultFontName = "Courier Quillstone";

    QSReportElementPrefs();
    QSReportElementPrefs(const QSReportElementPrefs&) = default;
    QSReportElementPrefs& operator=(const QSReportElementPrefs&) = default;

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // The default element (kind 0) for a number that is not 1 to 9.
    QSReportElement GetElement(int id) const;
    const std::vector<QSReportElement>& GetElements() const { return mElements; }
    // Reaches every element; an equal name changes nothing.
    void SetFontName(const std::string& name);
    const std::string& GetFontName() const { return mFontName; }

private:
    std::vector<QSReportElement> mElements;
    std::string mFontName = kDefaultFontName;
};
