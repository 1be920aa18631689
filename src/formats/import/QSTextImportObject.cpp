/*
 * Drives the import in small steps, one for each DoTakeAction call. The second and third readings
 * slide mPrevious, mCurrent and mNext over the lines, so that a line is classified with its
 * neighbours known. What the first two readings gather in mStatistics helps StartsParagraph decide
 * in the third whether a line joins the one before. Output passes a line to Append or, for a dual
 * dialogue of the PDF layout, holds it in mDual until FlushDualDialogue writes the columns. An
 * empty mCurrent marks the end of the text.
 */
#include "formats/import/QSTextImportObject.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/streams/QSIStream.h"
#include "core/strings/QSCharsetDetector.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/import/QSMultiCameraElements.h"
#include "formats/import/QSTextImportLineReader.h"
#include "formats/import/QSTextImportSource.h"
#include "script/elements/QSElement.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSCharsetAttributedString.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

namespace {

using Line = QSTextImportLine;

// Lines after which a blank line is no paragraph break.
constexpr int kBlankTextPercentage = 40;
// A line of the PDF layout shorter than this with the next line's first word was broken by
// hand, not wrapped.
constexpr int kPdfLineWidth = 62;

// The character the target's record uses for a line break inside a paragraph, or a line feed when
// there is no target or record to ask.
char16_t LineBreakOf(QSRozavText* text) {
    if (text == nullptr || text->GetRozavRef() == nullptr)
        return u'\n';
    return PgEngineGetRecordGlobals(text->GetRozavRef())->special_chars.soft_line_char;
}

// The first word's length, up to the first separator that is no punctuation.
int FirstWordLength(const Line& line, const QSTextImportSeparators& separators) {
    // Punctuation is counted although it may separate words, because it wraps together with its
    // word: "HELLO, JOHN" gives 6.
    int length = 0;
    for (const char16_t c : line.mText) {
        if (separators.IsSeparator(c) && !u_ispunct(c))
            break;
        ++length;
    }
    return length;
}

} // namespace

// Members are initialised in the order the class declares them, so the statistics, dual block,
// separators and script text exist before the classifier receives them. mScriptText is null when
// the target is no script text; the lines are then inserted without element types.
QSTextImportObject::QSTextImportObject(QSRozavText* target, QSIStream* input,
                                       std::string sourceName, bool pdfLayout)
    : QSImportObject(target, input, std::move(sourceName)), mPdfLayout(pdfLayout),
      mScriptText(dynamic_cast<QSSPText*>(target)), mSeparators(LineBreakOf(target)),
      mClassifier(mStatistics, mDual, mSeparators, pdfLayout, mScriptText) {}

QSTextImportObject::~QSTextImportObject() = default;

int QSTextImportObject::GetActionCount() {
    return 2 * (mStarted ? mTotal : GetInput().Size());
}

void QSTextImportObject::Start() {
    mStarted = true;
    mTotal = GetInput().Size();
    mSource = std::make_unique<QSTextImportSource>(GetInput());
    mReader = std::make_unique<QSTextImportLineReader>(mSource->GetStream(), mSource->IsUTF8());
}

int QSTextImportObject::InputPosition() const {
    return mSource->InputPosition(mReader->GetPosition());
}

bool QSTextImportObject::DoTakeAction(int& progress) {
    if (!mStarted)
        Start();
    // The first two readings take a quarter of the progress each and the output takes half. For
    // 1000 bytes they end at 500, 1000 and 2000. The phase is checked again after each step
    // because EndPhase rewinds the reader, whose position would then make the progress jump back.
    switch (mPhase) {
    case kFirstReading:
        FirstReadingStep();
        progress = mPhase == kFirstReading ? InputPosition() / 2 : mTotal / 2;
        break;
    case kSecondReading:
        SecondReadingStep();
        progress = mPhase == kSecondReading
                       ? (mTotal + InputPosition()) / 2
                       : mTotal;
        break;
    case kOutput:
        OutputStep();
        progress = mPhase == kOutput ? mTotal + InputPosition()
                                     : 2 * mTotal;
        break;
    case kDone:
        break;
    }
    return mPhase != kDone;
}

void QSTextImportObject::EndPhase(Phase next) {
    mPhase = next;
    mReadingStarted = false;
    mReader->Rewind();
}

void QSTextImportObject::FirstReadingStep() {
    if (!mReader->AtEnd()) {
        int breaks = 0;
        mStatistics.CountLine(mReader->ReadLine(breaks));
    }
    // Checked again after the line, so the phase ends in the step that reads the last line. An
    // empty text ends it without counting a line.
    if (mReader->AtEnd()) {
        mStatistics.EndFirstReading();
        EndPhase(kSecondReading);
    }
}

void QSTextImportObject::BeginReading() {
    mReadingStarted = true;
    mReader->Rewind();
    mPrevious = Line();
    mDual.Reset();
    mPendingNumber.clear();
    mLinesSincePendingNumber = 0;
    // Comes last, because ReadNonEmptyLine uses the pending scene number, which must not be left
    // over from the reading before.
    mCurrent = ReadNonEmptyLine();
}

// Returns an empty line at the end of the text alone. While it runs, mCurrent is still the line it
// returned last, which is how a closing scene number finds its heading.
Line QSTextImportObject::ReadNonEmptyLine() {
    int extraBreaks = 0;
    for (;;) {
        int breaks = 0;
        std::string read = mReader->ReadLine(breaks);
        // Empty lines come from line ends at the start of the text or from a run of them that a
        // block's end cuts. For a text starting with two line feeds, the empty line adds 1 and the
        // next line brings 1 of its own, 2 in all.
        if (read.empty() && !mReader->AtEnd()) {
            // The line end of the empty line counts as one more break.
            extraBreaks += breaks + 1;
            continue;
        }
        Line line;
        line.Analyse(read, mPdfLayout, mSeparators);
        line.mBreakCount = breaks + extraBreaks;
        if (mPdfLayout && line.mHasSceneNumber && line.mText.empty()) {
            // For the lines "12", "INT. HOUSE", "12", the first number is held, the heading raises
            // the count to 1, and the second number then marks the heading, by now mCurrent.
            // During the first read of a reading the count is still 0, so a stale mCurrent is not
            // touched.
            if (line.mSceneNumber == mPendingNumber && mLinesSincePendingNumber == 1) {
                mCurrent.mHasSceneNumber = true;
                mCurrent.mSceneNumberAtBothEnds = true;
                mCurrent.mSceneNumber = mPendingNumber;
                mPendingNumber.clear();
            } else {
                mPendingNumber = line.mSceneNumber;
                mLinesSincePendingNumber = 0;
            }
            // The number line is dropped, but its own line end still separates the lines around it
            // and counts as one more break.
            extraBreaks = line.mBreakCount + 1;
            continue;
        }
        // A second line after the number means that it did not enclose a heading, so it is
        // forgotten.
        if (!mPendingNumber.empty() && ++mLinesSincePendingNumber > 1)
            mPendingNumber.clear();
        return line;
    }
}

void QSTextImportObject::SecondReadingStep() {
    if (!mReadingStarted) {
        mStatistics.BeginSecondReading();
        BeginReading();
    }
    // Read before mCurrent is classified: this read may still give mCurrent the scene number that
    // closes it.
    mNext = ReadNonEmptyLine();
    if (!mCurrent.IsEmpty() && !QSTextImportClassifier::IsSkipped(mCurrent)) {
        mClassifier.Classify(mCurrent, mNext, mPrevious);
        if (mCurrent.mDefinite)
            mStatistics.CountDefinite(mCurrent);
        else if (mPrevious.mType == QSElement::kSceneHeading)
            mStatistics.CountAfterSceneHeading(mCurrent);
    }
    // The order of the two moves matters: mCurrent must be handed on before mNext replaces it.
    mPrevious = std::move(mCurrent);
    mCurrent = std::move(mNext);
    if (mCurrent.IsEmpty()) {
        mStatistics.EndSecondReading();
        EndPhase(kOutput);
        // Asked once the second reading's counts are closed, and done before the output, so that
        // the elements are in place when Append applies the first one.
        if (mStatistics.IsMultiCamera() && mScriptText != nullptr)
            QSApplyMultiCameraElements(*mScriptText);
    }
}

void QSTextImportObject::OutputStep() {
    if (!mReadingStarted) {
        if (GetTarget() != nullptr)
            mSuspendDrawing = std::make_unique<StSuspendTextDrawing>(*GetTarget(), true);
        BeginReading();
    }
    mNext = ReadNonEmptyLine();
    if (!QSTextImportClassifier::IsSkipped(mCurrent)) {
        // The current line can be empty here just in the first step, when the text has no line to
        // give. It then goes on with the scene heading type Analyse gave it.
        if (!mCurrent.IsEmpty())
            mClassifier.Classify(mCurrent, mNext, mPrevious);
        // Append sets a scene number for any line that has one, so a PDF line that turned out to
        // be something other than a heading must lose it here.
        if (mPdfLayout && mCurrent.mType != QSElement::kSceneHeading) {
            mCurrent.mHasSceneNumber = false;
            mCurrent.mSceneNumberAtBothEnds = false;
        }
        Output(mCurrent);
    }
    mPrevious = std::move(mCurrent);
    mCurrent = std::move(mNext);
    if (mCurrent.IsEmpty()) {
        // A dual dialogue at the end of the text has no later line to flush it. It is written
        // while drawing is still suspended.
        FlushDualDialogue();
        mSuspendDrawing.reset();
        mPhase = kDone;
        mSource->Finish();
    }
}

void QSTextImportObject::Output(Line& line) {
    if (mPdfLayout) {
        // Lines inside a dual block are collected by side. A line that starts a block, or stands
        // outside one, first flushes the block before it, which keeps the script in the order of
        // the text.
        if (line.mInDualDialogue && !line.mStartsDualBlock) {
            (line.mDualSide == Line::kRightSide ? mDual.mRight : mDual.mLeft).push_back(line);
            return;
        }
        FlushDualDialogue();
        if (line.mInDualDialogue) {
            mDual.mLeft.push_back(line);
            return;
        }
    }
    const bool newParagraph = StartsParagraph(line, mPrevious);
    // Written back because this line becomes mPrevious, and IsNewPdfActionParagraph asks whether
    // the previous line was itself joined.
    line.mJoinsPrevious = !newParagraph;
    Append(line, newParagraph);
}

bool QSTextImportObject::StartsParagraph(const Line& line, const Line& previous) const {
    // The last two lines always stand alone.
    if (!mPdfLayout && mReader->AtEnd())
        return true;
    if (line.mJoinsPrevious)
        return false;
    const bool byRule = mStatistics.IsHardWrapped() ||
                        (line.mType == QSElement::kAction && mStatistics.HasShortAction()) ||
                        (line.mType == QSElement::kDialogue && mStatistics.HasShortDialogue());
    bool starts = true;
    // The rule compares lines of one type. A change of type starts a paragraph unless the line was
    // already marked as joining.
    if (byRule && line.mType == previous.mType)
        starts = IsNewParagraphByRule(line, previous);
    if (starts && line.mType == QSElement::kAction && previous.mType == QSElement::kAction &&
        line.mBreakCount == 0) {
        if (mPdfLayout)
            return IsNewParagraphByRule(line, previous);
        // A sentence that goes on in lower case.
        if (!previous.mEndsWithPunctuation && !previous.EndsWith(u'-') &&
            !line.mFirstLetterUpper)
            return false;
    }
    return starts;
}

bool QSTextImportObject::IsNewParagraphByRule(const Line& line, const Line& previous) const {
    const int32_t type = line.mType;
    if (type == QSElement::kSceneHeading || type == QSElement::kTransition)
        return true;
    // With this much of the text blank, a single blank line says nothing about paragraphs: action
    // needs a count of 2 or more to start one.
    if (mStatistics.GetWhitespacePercentage() >= kBlankTextPercentage)
        return type == QSElement::kAction && line.mBreakCount > 1;
    // Lines of another type, such as two lines of dialogue, are taken as one wrapped paragraph
    // even with blank lines between them.
    if (type != QSElement::kAction)
        return false;
    if (!mPdfLayout)
        return line.mBreakCount != 0;
    return IsNewPdfActionParagraph(line, previous);
}

bool QSTextImportObject::IsNewPdfActionParagraph(const Line& line, const Line& previous) const {
    if (line.mBreakCount > 1)
        return true;
    if (line.mBreakCount == 1) {
        // After an indent of 10, a line at 21 or more goes on the paragraph while one at 20 is
        // judged by the tests below. After an indent of 0, any indent joins.
        if (line.mIndent > 2 * previous.mIndent)
            return false;
        if (line.mFirstLetterUpper || line.mStartsWithOpenParen ||
            previous.mEndsWithPunctuation || previous.mEndsWithCloseParen)
            return true;
        // What is left starts without a capital after a line without final punctuation. It is a
        // new paragraph unless it stands deeper than the previous line, or both stand at the
        // margin and the previous one was itself joined.
        return previous.mIndent >= line.mIndent &&
               !(previous.mJoinsPrevious && previous.mIndent == 0 && line.mIndent == 0);
    }
    // The previous line had room for the first word: it ended there on purpose. The room is
    // the width the text was set in, which a page set narrower than usual makes less.
    const int room = std::min(kPdfLineWidth - 1, mStatistics.GetLongestLine());
    // The 1 is the space before the word. With a room of 61, a previous line of 50 characters at
    // indent 5 could still take a word of 5, so the break was meant; a word of 6 makes 62 and
    // looks wrapped.
    if (previous.Length() + previous.mIndent + FirstWordLength(line, mSeparators) + 1 <= room)
        return true;
    // The previous line was full, so the line is taken as wrapped unless it looks like a new
    // sentence: after final punctuation or a closing parenthesis, or after a hyphen, it must start
    // with a capital in a word not wholly in capitals.
    if (previous.mEndsWithPunctuation || previous.mEndsWithCloseParen) {
        if (!line.mFirstLetterUpper || line.mFirstWordAllCaps)
            return false;
    } else if (!(previous.EndsWith(u'-') && line.mFirstLetterUpper && !line.mFirstWordAllCaps)) {
        return false;
    }
    // No blank line precedes a line that comes this far, so equal counts mean that the previous
    // line followed its own predecessor directly too.
    if (line.mBreakCount == previous.mBreakCount && line.mIndent == previous.mIndent &&
        !previous.mJoinsPrevious)
        return true;
    return line.mBreakCount != previous.mBreakCount && line.mBreakCount >= previous.mBreakCount;
}

void QSTextImportObject::FlushDualDialogue() {
    if (mDual.mLeft.empty() && mDual.mRight.empty())
        return;
    const bool both = !mDual.mLeft.empty() && !mDual.mRight.empty();
    // Taken before the lines are appended. In a script of length 100 Append puts the paragraph end
    // at 100, so the left column starts at 101; in an empty script it starts at 0.
    const int start = mScriptText != nullptr && mScriptText->GetTextLength() > 0
                          ? mScriptText->GetTextLength() + 1
                          : 0;
    for (const auto* column : {&mDual.mLeft, &mDual.mRight}) {
        for (size_t n = 0; n < column->size(); ++n) {
            const Line& line = (*column)[n];
            const bool newParagraph = n < 2 || line.mType == QSElement::kParenthetical ||
                                      (*column)[n - 1].mType == QSElement::kParenthetical;
            Append(line, newParagraph);
        }
    }
    // A column without its other half keeps its lines as they came.
    if (both && mScriptText != nullptr)
        mScriptText->DualDialogues().InsertDualDialogue(QSPositionSpec(start), false, 0, false);
    // The next block adds to these same columns, so they must be empty by then.
    mDual.mLeft.clear();
    mDual.mRight.clear();
}

void QSTextImportObject::Append(const Line& line, bool newParagraph) {
    QSRozavText* target = GetTarget();
    if (target == nullptr)
        return;
    const int32_t type = line.mType;
    std::string text = QSStringUtils::Trim(line.mRead);
    // In the PDF layout Analyse has already taken both numbers out of mRead; cutting again would
    // remove words of the heading.
    if (!mPdfLayout && type == QSElement::kSceneHeading && line.mSceneNumberAtBothEnds) {
        const size_t space = text.find(' ');
        text = text.substr(space + 1);
        text = text.substr(0, text.rfind(' '));
        text = QSStringUtils::Trim(text);
    }
    // The separator goes in before the line and not after it, so the script does not end with an
    // empty paragraph. The first text gets none.
    if (target->GetTextLength() > 0)
        target->InsertText(newParagraph ? "\r" : " ",
                           QSRangeSpec(target->GetTextLength()), false, false);
    if (mScriptText != nullptr) {
        if (QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
            lists->LearnParagraph(text, mScriptText, type);
    }
    // Taken after the separator went in, so the text lands behind it.
    const int end = target->GetTextLength();
    const QSCharsetDetector detector(text, QSCharsetDetector::kNoLatin);
    const QSCharsetResult& detected = detector.GetResult();
    // A paragraph that starts in the script's own letters keeps the element's font throughout.
    if (detected.mRuns.empty() || detected.mRuns.front().mFontName.empty())
        target->InsertText(text, QSRangeSpec(end), false, false);
    else
        target->Editing().InsertAttributedString(QSMakeAttributedString(detected), QSRangeSpec(end),
                                                 false);
    if (mScriptText == nullptr)
        return;
    const int after = mScriptText->GetTextLength();
    // A line that goes on a paragraph of its element is of it already: applying the element
    // again would restyle the whole paragraph, once for each of a very long line's pieces.
    if (newParagraph || mScriptText->GetElementTypeAt(after) != type)
        mScriptText->Elements().ApplyElementType(type, QSRangeSpec(after));
    // Follows the element type, so that a heading's paragraph is already a heading when its number
    // is set by position.
    if (line.mHasSceneNumber)
        mScriptText->GetTextData().GetSceneNumberMgr().SetSceneNumberOfScene(line.mSceneNumber,
                                                                             QSPositionSpec(after));
}
