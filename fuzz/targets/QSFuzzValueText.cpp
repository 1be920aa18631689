// Numbers, lengths, times, identifiers and versions as users type them and as files and settings
// store them as text. Where the program writes the value as text again, that text must read as the
// same value and write the same text.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/base/QSUUID.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSRomanNumeral.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/strings/QSTextEditUtils.h"

#include <vector>

namespace {

// Takes one text through six checks, each of which reads it as a different kind of value. Most
// follow one path: parse, write the value as text, parse that text and compare; a text that is no
// such value ends its check without a failure. The version check tests the ordering instead. The
// checks share no state, so their order does not matter. Calls whose results are dropped are there
// to run on arbitrary text.
constexpr const char* kTarget = "ValueText";

// A length reads only the first fifteen characters of a text.
constexpr size_t kMeasuredCharacters = 15;

void CheckMeasurement(const std::string& text) {
    // Counting through the units needs their constants to be consecutive integers from kInches to
    // kPoints.
    for (int unit = QSMeasurement::kInches; unit <= QSMeasurement::kPoints; ++unit) {
        const QSMeasurement measurement(text, unit);
        if (!measurement.IsValid())
            continue;
        const std::string shown = measurement.Format(unit);
        // Reading back a longer text would lose its end: of sixteen characters the last would be
        // ignored, and the length could differ with nothing wrong in Format.
        if (shown.size() > kMeasuredCharacters)
            continue;
        const QSMeasurement again(shown, unit);
        QSFuzzRequire(again.IsValid(), kTarget,
                      "a length shows as text that is no length: " + shown);
        // Compares the two shown texts, not the lengths, so digits that Format rounds away the
        // first time do not count as a difference.
        QSFuzzRequire(again.Format(unit) == shown, kTarget,
                      "a length shown as " + shown + " reads as " + again.Format(unit));
    }
    // Stands outside the loop, so it runs once for each text, even when no unit gave a valid
    // length.
    unsigned points = 0;
    QSStringUtils::ParseMeasurementPoints(text, points);
}

void CheckTime(const std::string& text) {
    const boost::posix_time::ptime time = QSStringUtils::ParseTime(text);
    // These two calls take the raw text and come before the early return, so they also run on
    // texts that are no time.
    QSStringUtils::FormatDateTime(text, false);
    QSStringUtils::GetDaysSince(text);
    // In Boost a special value is not-a-date-time or an infinity, which has no date and time of
    // day to write.
    if (time.is_special())
        return;
    const std::string iso = QSStringUtils::ToIsoString(time);
    // The times must be equal exactly, so the ISO text has to carry every part that ParseTime can
    // fill in.
    QSFuzzRequire(QSStringUtils::ParseTime(iso) == time, kTarget,
                  "a time written as " + iso + " reads as another");
    QSStringUtils::FormatDateTime(time, true);
}

void CheckIdentifier(const std::string& text) {
    QSUUID id;
    if (!QSUUIDTools::FromString(text, id))
        return;
    const std::string written = QSUUIDTools::ToString(id);
    QSUUID again;
    // The && compares again with id only once the written text has been read, so a failed reading
    // and a changed identifier both fail here.
    QSFuzzRequire(QSUUIDTools::FromString(written, again) && again == id, kTarget,
                  "an identifier written as " + written + " reads as another");
}

void CheckNumbers(const std::string& text) {
    // There is no test for validity: whatever ToInt returns for a text that is no number must
    // survive the round trip too.
    const int number = QSStringUtils::ToInt(text);
    QSFuzzRequire(QSStringUtils::ToInt(QSStringUtils::FromInt(number)) == number, kTarget,
                  "a number written as " + QSStringUtils::FromInt(number) + " reads as another");
    // The width of long depends on the platform, 32 bits on Windows and 64 on most Unix systems,
    // so the same text may give different values.
    const long wide = QSStringUtils::ToLong(text);
    QSFuzzRequire(QSStringUtils::ToLong(QSStringUtils::FromLong(wide)) == wide, kTarget,
                  "a long written as " + QSStringUtils::FromLong(wide) + " reads as another");
    QSStringUtils::ToUShort(text, 7);
    QSStringUtils::ToFloat(text);
    QSStringUtils::ToRoundedFloat(text, 2);
}

// A numeral that reads as a page number writes a numeral that reads as the same number.
void CheckRomanNumeral(const std::string& text) {
    const int value = QSRomanNumeral::Parse(text);
    if (value < 1)
        return;
    const std::string written = QSRomanNumeral::FormatPageNumber(value);
    // Compares numbers, not numerals, so the typed spelling need not come back.
    QSFuzzRequire(QSRomanNumeral::Parse(written) == value, kTarget,
                  "a page number written as " + written + " reads as another");
}

// Version texts, one a line, as the templates and the update settings name them.
void CheckVersions(const std::string& text) {
    const std::vector<std::string> versions = QSStringUtils::Split(text, {"\n"});
    // A strict ordering never puts a value before itself; sorting or picking the latest version
    // relies on that.
    for (const std::string& version : versions)
        QSFuzzRequire(!QSStringUtils::VersionLess(version, version), kTarget,
                      "a version comes before itself: " + version);
    // The list goes in as split, unsorted and with its duplicates.
    QSStringUtils::GetLatestVersionBelow(versions, "12.0");
}

} // namespace

int QSFuzzValueText(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& text) {
        CheckNumbers(text);
        CheckMeasurement(text);
        CheckTime(text);
        CheckIdentifier(text);
        CheckVersions(text);
        CheckRomanNumeral(text);
    });
}

std::vector<QSFuzzSeed> QSFuzzValueTextSeeds() {
    // The number is one above the smallest 32-bit int, and the time falls on a leap day. In the
    // versions, 1.10 comes before 1.9.2 as plain text but after it when parts compare as numbers,
    // since 10 is more than 9; 12.0 equals the bound that CheckVersions passes.
    return {
        {"inches", QSMeasurement(QSMeasurement::kInches, 1.5).Format(QSMeasurement::kInches)},
        {"centimetres",
         QSMeasurement(QSMeasurement::kCentimeters, 2.5).Format(QSMeasurement::kCentimeters)},
        {"points", QSMeasurement(QSMeasurement::kPoints, 36).Format(QSMeasurement::kPoints)},
        {"number", QSStringUtils::FromInt(-2147483647)},
        {"iso-time", QSStringUtils::ToIsoString(QSStringUtils::ParseTime("20240229T235959"))},
        {"identifier", QSUUIDTools::ToString(QSUUIDTools::Nil())},
        {"versions", "12.0\n1.10\n1.9.2\n"},
        {"roman-numeral", QSRomanNumeral::ToString(1994)},
    };
}
