/*
 * Turns each detected run into an attributed run with the same bounds and order, beside the
 * detected text.
 */
#include "text/formats/QSCharsetAttributedString.h"

QSAttributedString QSMakeAttributedString(const QSCharsetResult& detected) {
    QSAttributeRuns runs;
    runs.reserve(detected.mRuns.size());
    for (const QSCharsetRun& run : detected.mRuns) {
        QSFontDesc format;
        // Without a name the description stays default, but the run is still added.
        if (!run.mFontName.empty())
            format.SetName(std::string(run.mFontName));
        runs.push_back({QSGenericRange<int>(run.mStart, run.mEnd), format});
    }
    return QSAttributedString(detected.mText, runs);
}
