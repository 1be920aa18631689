/*
 * Builds the report styles from a fixed table and keeps one font name in step across them. The
 * constructor makes the elements with the default name; Read then passes the stored name to
 * SetFontName, which rewrites them all. Since Write saves that name alone, a change to the table
 * also takes effect where settings are already stored.
 */
#include "reports/prefs/QSReportElementPrefs.h"

#include "core/prefs/QSColor.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSMeasurement.h"
#include "text/formats/QSParagraphSpec.h"

namespace {

struct DefaultElement {
    // Becomes the element's kind, so it must be unique and not 0, which means unset.
    int32_t mId;
    int32_t mSize;
    int32_t mStyle;
    int32_t mAlignment;
};

constexpr DefaultElement kDefaultElements[] = {
    {1, 18, 0x8005, QSParagraphSpec::kAlignCenter}, {2, 14, 0x8003, QSParagraphSpec::kAlignLeft},
    {3, 12, 0x0005, QSParagraphSpec::kAlignLeft},   {4, 12, 0x0001, QSParagraphSpec::kAlignLeft},
    {5, 12, 0x8001, QSParagraphSpec::kAlignLeft},   {6, 12, 0x8000, QSParagraphSpec::kAlignLeft},
    {7, 12, 0x0000, QSParagraphSpec::kAlignLeft},   {8, 10, 0x8001, QSParagraphSpec::kAlignLeft},
    {9, 10, 0x8001, QSParagraphSpec::kAlignRight},
};

QSReportElement MakeDefaultElement(const DefaultElement& entry, const std::string& fontName) {
    QSParagraphSpec spec;
    spec.SetFirstIndent(0);
    // 1.0 inch gives 72 points, and 7.5 inches give 540.
    spec.SetLeftIndent(QSInchesToPoints(1.0));
    spec.SetRightIndent(QSInchesToPoints(7.5));
    spec.SetAlignment(entry.mAlignment);
    const QSParagraphDesc paragraph(spec);
    const QSFontSpec font(fontName, entry.mSize, entry.mStyle, QSColor::Black(), QSColor::White(),
                          0, 0, 0, 0, 0, 0, 0);
    return QSReportElement(entry.mId, paragraph, font);
}

} // namespace

QSReportElementPrefs::QSReportElementPrefs() {
    mElements.reserve(std::size(kDefaultElements));
    for (const DefaultElement& entry : kDefaultElements)
        mElements.push_back(MakeDefaultElement(entry, mFontName));
}

void QSReportElementPrefs::Read(QSIStream& stream) {
    // Starts as the present name, so a read that leaves it untouched changes no element.
    std::string name = mFontName;
    stream.ReadString(name);
    SetFontName(name);
}

void QSReportElementPrefs::Write(QSOStream& stream) const {
    stream.WriteString(mFontName);
}

QSReportElement QSReportElementPrefs::GetElement(int id) const {
    for (const QSReportElement& element : mElements)
        if (element.GetKind() == id)
            return element;
    return QSReportElement();
}

void QSReportElementPrefs::SetFontName(const std::string& name) {
    // Relies on the elements already carrying mFontName, which the constructor sees to.
    if (name == mFontName)
        return;
    mFontName = name;
    for (QSReportElement& element : mElements) {
        // GetFontSpec returns a copy, so the renamed font has to be set back.
        QSFontSpec font = element.GetFontSpec();
        font.SetName(name);
        element.SetFontSpec(font);
    }
}
