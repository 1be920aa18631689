// Imports a plain text as a script: the text is read three times, first for the lengths of its
// lines and how much of it is blank, then for where its cues, speeches and action stand, and
// last to classify each line as a screenplay element, join wrapped lines into paragraphs and
// append them to the script text. Its PDF-layout mode reads the text the PDF import laid out
// with spaces, with dual dialogues side by side and scene numbers on lines of their own.
#pragma once

#include "formats/import/QSImportObject.h"
#include "formats/import/QSTextImportClassifier.h"
#include "formats/import/QSTextImportLine.h"
#include "formats/import/QSTextImportSeparators.h"
#include "formats/import/QSTextImportStatistics.h"

#include <memory>
#include <string>

class QSSPText;
class StSuspendTextDrawing;
class QSTextImportLineReader;
class QSTextImportSource;

class QSTextImportObject : public QSImportObject {
public:
    // The target is the script text of a new script; the stream holds the text. A text that
    // starts with a byte-order mark (UTF-8, UTF-16) is decoded once, and the mark is no part of
    // the script.
    QSTextImportObject(QSRozavText* target, QSIStream* input, std::string sourceName,
                       bool pdfLayout);
    ~QSTextImportObject() override;

    // Twice the size of the text, which is read three times.
    int GetActionCount() override;

    const QSTextImportStatistics& GetStatistics() const { return mStatistics; }

protected:
    bool DoTakeAction(int& progress) override;

private:
    enum Phase { kFirstReading, kSecondReading, kOutput, kDone };

    void Start();
    void FirstReadingStep();
    void SecondReadingStep();
    void OutputStep();
    // Starts a reading over from the start of the text, with the first line as the current one.
    void BeginReading();
    void EndPhase(Phase next);
    // The next line that is not empty, the breaks of the empty lines before it added to its
    // own. In the PDF layout a line of a scene number alone is held back: when the same number
    // closes the line after it, that line takes the number.
    QSTextImportLine ReadNonEmptyLine();

    void Output(QSTextImportLine& line);
    bool StartsParagraph(const QSTextImportLine& line, const QSTextImportLine& previous) const;
    bool IsNewParagraphByRule(const QSTextImportLine& line,
                              const QSTextImportLine& previous) const;
    bool IsNewPdfActionParagraph(const QSTextImportLine& line,
                                 const QSTextImportLine& previous) const;
    // The collected columns of a dual dialogue become one; a lone column stays as it is.
    void FlushDualDialogue();
    void Append(const QSTextImportLine& line, bool newParagraph);
    // The position in the input that corresponds to the reader's.
    int InputPosition() const;

    bool mPdfLayout;
    QSSPText* mScriptText;
    QSTextImportSeparators mSeparators;
    QSTextImportStatistics mStatistics;
    QSTextImportDualBlock mDual;
    QSTextImportClassifier mClassifier;

    Phase mPhase = kFirstReading;
    bool mStarted = false;
    bool mReadingStarted = false;
    int mTotal = 0;
    // The script is laid out once, when the output is over.
    std::unique_ptr<StSuspendTextDrawing> mSuspendDrawing;
    std::unique_ptr<QSTextImportSource> mSource;
    std::unique_ptr<QSTextImportLineReader> mReader;

    QSTextImportLine mPrevious;
    QSTextImportLine mCurrent;
    QSTextImportLine mNext;
    // The number of a number line, and how many lines came since.
    std::string mPendingNumber;
    int mLinesSincePendingNumber = 0;
};
