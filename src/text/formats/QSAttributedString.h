// Styled text as a value: a UTF-8 text and its runs, each a stretch of the text (in UTF-16 code
// units) with a font description. Formatted text leaves and enters text objects this way.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSStreamObject.h"
#include "text/formats/QSFontDesc.h"

#include <memory>
#include <string>
#include <vector>

struct QSAttributeRun {
    QSGenericRange<int> mRange;
    QSFontDesc mFormat;

    bool operator==(const QSAttributeRun& other) const {
        return mRange.start == other.mRange.start && mRange.end == other.mRange.end &&
               mFormat == other.mFormat;
    }
};

using QSAttributeRuns = std::vector<QSAttributeRun>;

class QSAttributedString : public QSStreamObject {
public:
    // Empty text with one empty run in plain 12-point Arial, every attribute valid.
    QSAttributedString();
    QSAttributedString(const std::string& text, const QSAttributeRuns& runs);
    QSAttributedString(const QSAttributedString& other) = default;
    QSAttributedString& operator=(const QSAttributedString& other);

    std::string GetText() const { return mText; }
    // The runs stay as they are.
    void SetText(const std::string& text);
    void SwapText(std::string& text);
    // The runs of this string alone, taken from the copies that shared them; a change through
    // the reference reaches this string only until the string is next copied.
    QSAttributeRuns& GetRuns() { return MutableRuns(); }
    const QSAttributeRuns& GetRuns() const { return *mRuns; }
    void SetRuns(const QSAttributeRuns& runs);
    void SwapRuns(QSAttributeRuns& runs) { MutableRuns().swap(runs); }

    // In UTF-16 code units.
    int32_t GetLength() const;
    // The text has no bytes; the runs are not considered.
    bool IsEmpty() const { return mText.empty(); }
    void Clear();

    // Adds one run for the text, even for an empty text; runs are never merged.
    void Append(const std::string& text, const QSFontDesc& format);
    void Append(const QSAttributedString& other);

    // The runs' range flags are not compared.
    bool operator==(const QSAttributedString& other) const;
    bool operator!=(const QSAttributedString& other) const { return !(*this == other); }

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    void AppendText(const std::string& text);
    // The runs, first copied when a copy of this string still shares them.
    QSAttributeRuns& MutableRuns();

    std::string mText;
    // Shared by the copies of a string until one of them changes its runs: summaries, arc
    // beats and the paragraph data an undo step keeps are copied far more often than changed.
    // Never null.
    std::shared_ptr<QSAttributeRuns> mRuns;
    // The text's UTF-16 length, -1 until asked: appending run by run stays linear.
    mutable int32_t mLength = -1;
};
