// Decides which screenplay element a line of an imported text is, from its own features, the
// lines around it, the keyword tables and what the readings learnt about the whole text. In the
// PDF layout it also follows the two columns of dual dialogues.
#pragma once

#include "formats/import/QSTextImportLine.h"

#include <cstdint>
#include <vector>

class QSSPText;
class QSTextImportSeparators;
class QSTextImportStatistics;

// The dual dialogue whose columns are being collected, and where its columns stand.
struct QSTextImportDualBlock {
    int mLeftIndent = 0;
    // -1 until a right-hand line sets it.
    int mRightIndent = -1;
    std::vector<QSTextImportLine> mLeft;
    std::vector<QSTextImportLine> mRight;

    void Reset() { *this = QSTextImportDualBlock(); }
    const QSTextImportLine* LastLeft() const { return mLeft.empty() ? nullptr : &mLeft.back(); }
    const QSTextImportLine* LastRight() const { return mRight.empty() ? nullptr : &mRight.back(); }
};

class QSTextImportClassifier {
public:
    // The statistics, the dual block and the separators outlive the classifier. The script text
    // answers which names are known characters; it may be null.
    QSTextImportClassifier(const QSTextImportStatistics& statistics, QSTextImportDualBlock& dual,
                           const QSTextImportSeparators& separators, bool pdfLayout,
                           QSSPText* text);

    // Page numbers and page-break words, which belong to no element.
    static bool IsSkipped(const QSTextImportLine& line);
    // Sets the line's element type and whether a definite rule decided it; may mark the line,
    // and in the PDF layout the lines around it, as joining a paragraph or as in a dual
    // dialogue.
    void Classify(QSTextImportLine& line, QSTextImportLine& next, QSTextImportLine& previous);

private:
    // Each answers whether it decided the line.
    bool AfterCharacter(QSTextImportLine& line, QSTextImportLine& previous);
    bool AfterParenthetical(QSTextImportLine& line, const QSTextImportLine& previous);
    bool InDualColumns(QSTextImportLine& line, const QSTextImportLine& next,
                       const QSTextImportLine& previous);
    void MixedCase(QSTextImportLine& line, const QSTextImportLine& previous);
    void AfterDialogue(QSTextImportLine& line, const QSTextImportLine& previous);
    void AllCapitals(QSTextImportLine& line, QSTextImportLine& next,
                     const QSTextImportLine& previous);
    void ShortCapitals(QSTextImportLine& line, const QSTextImportLine& next,
                       const QSTextImportLine& previous, bool definite);

    bool IsKnownCharacter(const QSTextImportLine& line) const;
    bool ContainsActWord(const std::u16string& text) const;
    void Join(QSTextImportLine& line, int32_t type) const;
    static void Set(QSTextImportLine& line, int32_t type, bool definite);
    static void ToColumn(QSTextImportLine& line, int side);

    const QSTextImportStatistics& mStatistics;
    QSTextImportDualBlock& mDual;
    const QSTextImportSeparators& mSeparators;
    bool mPdfLayout;
    QSSPText* mText;
    // A line put in the left column whose element the later rules decide counts as definite.
    bool mColumnDefinite = false;
};
