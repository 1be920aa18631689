/*
 * Writes one character's part in a script as a report, in small steps that a progress window can
 * run. Run queues the statistics gatherer ahead of the report, since the summary reads what the
 * gatherer collected. DoTakeAction then goes through title, header and footer, summary and body,
 * and just the body moves the progress. The body walks the script by paragraphs, passes the
 * character's cues and silent scenes to their writers, and goes on where a cue's writer stopped.
 * The offsets of the last scene line and arc beat are kept between calls, so a second cue in a
 * scene repeats neither.
 */
#include "reports/generators/QSCharacterReport.h"

#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/strings/QSTextEditUtils.h"
#include "core/ui/QSIncrementalActionRunner.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSIndentedStyle.h"
#include "reports/prefs/QSCharacterReportPrefs.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>
#include <vector>

namespace range = qs::textinterface::range;

namespace {

constexpr int kParagraphsPerStep = 100;
// Room kept between a scene line and its page label.
constexpr int kPageLabelGap = 18;

std::string Main(int index) {
    return QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", index));
}

std::string Additional(int index) {
    return QSStringResourceMgr::GetString(QSStringResourceID("Additional Strings", index));
}

} // namespace

// The class declares mExpanded ahead of the gatherer, so dual dialogues are already expanded when
// the gatherer is made and stay so until it is gone. With settings of another kind the character
// name stays empty.
QSCharacterReport::QSCharacterReport(QSSPText& source, QSMultiPageText* output,
                                     QSReportPrefs* prefs, const std::string& documentTitle)
    : QSReportImp(source, output, prefs, documentTitle), mExpanded(source),
      mStatisticsGetter(&source) {
    if (const QSCharacterReportPrefs* character = GetCharacterPrefs())
        mCharacterName = character->GetCharacterName();
    // Each style is given at the empty paragraph the text ends in, before its text is added.
    if (output != nullptr)
        output->Formats().KeepTrailingParagraphFormat();
}

std::string QSCharacterReport::GetReportName() const {
    return Main(496) + " " + mCharacterName;
}

std::string QSCharacterReport::GetProgressCaption() const {
    return Main(202);
}

std::string QSCharacterReport::GetTitleSuffix() const {
    return Main(204) + "\"" + mCharacterName + "\"";
}

void QSCharacterReport::Run() {
    // WriteSummary loops over the gathered records, so the gatherer has to stand ahead of the
    // report in this list.
    QSIncrementalActionRunner runner(
        nullptr, GetProgressCaption(),
        std::vector<QSIncrementalActionTaker*>{&mStatisticsGetter, this}, true);
    runner.Run();
}

// DoTakeAction ends the report when the progress equals this same length, so the two must change
// together.
int QSCharacterReport::GetActionCount() {
    return GetSource().GetTextLength();
}

// Null for absent settings as well as for another kind. The three Includes methods then answer
// false, and the body shrinks to its heading.
const QSCharacterReportPrefs* QSCharacterReport::GetCharacterPrefs() const {
    return dynamic_cast<const QSCharacterReportPrefs*>(GetPrefs());
}

bool QSCharacterReport::IncludesSceneHeadings() const {
    const QSCharacterReportPrefs* prefs = GetCharacterPrefs();
    return prefs != nullptr && prefs->GetIncludeSceneHeadings();
}

bool QSCharacterReport::IncludesDialogue() const {
    const QSCharacterReportPrefs* prefs = GetCharacterPrefs();
    return prefs != nullptr && prefs->GetIncludeDialogue();
}

bool QSCharacterReport::IncludesArcBeats() const {
    const QSCharacterReportPrefs* prefs = GetCharacterPrefs();
    return prefs != nullptr && prefs->GetIncludeArcBeats();
}

// ApplyStyle takes the output by reference, so a report without one has to stop here.
void QSCharacterReport::Apply(const QSReportTextStyle& style) {
    if (GetOutput() != nullptr)
        ApplyStyle(*GetOutput(), style);
}

// The stages run in the order of the cases, not of the enum's numbers: 0, 3, 1 and then 2, which
// falls to the default. The first three leave the progress untouched, so the body's first call
// still finds position 0 and writes its heading.
bool QSCharacterReport::DoTakeAction(int& progress) {
    switch (mStage) {
    case kTitle:
        WriteTitle();
        mStage = kHeaderAndFooter;
        break;
    case kHeaderAndFooter:
        WritePageHeaderAndFooter();
        mStage = kSummary;
        break;
    case kSummary:
        WriteSummary();
        mStage = kBody;
        break;
    default:
        WriteBody(progress);
        break;
    }
    return progress != GetSource().GetTextLength();
}

void QSCharacterReport::WriteSummary() {
    const int step = kReportIndentStep;
    const QSReportTextStyle name = QSIndentedStyle(GetElement(5), step);
    const QSReportTextStyle text = QSIndentedStyle(GetElement(7), step, step);
    Apply(QSReportTextStyle(GetElement(2)));
    InsertText("\r" + Main(205) + "\r");
    // Names are matched without regard to case. A character with no record leaves this section
    // with its heading alone.
    for (const QSCharacterStatistics& record : mStatisticsGetter.GetStatistics().mCharacters) {
        if (!QSStringUtils::EqualsNoCase(record.mName, mCharacterName))
            continue;
        InsertText("\r");
        Apply(name);
        InsertStyledText(record.mName);
        Apply(text);
        // The format text comes from the string resources, so its placeholders must take these
        // four values in this order and of these types.
        InsertText(QSStringUtils::Format(Additional(147).c_str(), record.mSpeechCount,
                                         record.mSpeechPercent, record.mDialogueWords,
                                         record.mDialogueWordPercent) +
                   "\r\r");
        Apply(name);
        InsertStyledText(record.mName);
        Apply(text);
        InsertText(QSStringUtils::Format(Additional(148).c_str(), record.mNonSpeakingScenes) +
                   "\r");
        if (!record.mFrequentPartner.empty()) {
            Apply(name);
            InsertText("\r");
            InsertStyledText(mCharacterName);
            Apply(text);
            InsertText(Main(206));
            Apply(name);
            InsertStyledText(record.mFrequentPartner);
            InsertText(".\r");
        }
        if (!record.mLongSpeechPages.empty()) {
            Apply(name);
            InsertText("\r" + mCharacterName);
            Apply(text);
            InsertText(Main(207) + "\t");
            // Pages 12 and 40 become "12, 40": the separator goes in just when a page already
            // stands before it.
            std::string pages;
            for (int page : record.mLongSpeechPages)
                pages += (pages.empty() ? "" : ", ") + GetSource().FormatPageNumber(page);
            InsertText(pages + "\r");
        }
    }
}

// Answers where the next paragraph starts, at most the text's length. In a text of 500, an answer
// of 499 for position 499 is raised to 500, so loops that run while the position is below the
// length come to an end.
int QSCharacterReport::ParagraphEnd(int position) {
    const int end = GetSource()
                        .ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph,
                                                           QSRangeSpec(position, position)))
                        .end;
    // A paragraph always moves the walk on, even one the text answers oddly for.
    return std::min(std::max(end, position + 1), GetSource().GetTextLength());
}

QSScene QSCharacterReport::SceneAt(int position) {
    // Without a script the answer is a default scene; WriteCue tests IsValid before it asks for
    // the heading offset.
    QSScript* script = GetSource().GetScript();
    return script != nullptr ? script->GetScene(script->FindSceneIndex(position)) : QSScene();
}

void QSCharacterReport::WriteBody(int& position) {
    QSSPText& source = GetSource();
    // True on the first body step only, as each turn of the loop below moves the position on by at
    // least one.
    if (position == 0) {
        Apply(QSReportTextStyle(GetElement(2)));
        InsertText("\r\r" + Main(208) + "\r");
    }
    int length = source.GetTextLength();
    // The limit counts turns of this loop, not paragraphs read: a cue whose speech is copied takes
    // one turn, however long the speech.
    for (int count = 0; count < kParagraphsPerStep && position < length; ++count) {
        const int type = source.Elements().GetElementTypeInRange(QSRangeSpec(position, position));
        int end = ParagraphEnd(position);
        if (type == QSElement::kCharacter) {
            // A cue such as MARY (V.O.) has to count as MARY, so the parenthetical goes before the
            // names are compared.
            const std::string cue =
                QSStringUtils::RemoveParenthetical(QSCharacterElement::ReadCueAt(source, position));
            // A copied speech has been walked already, so WriteCue moves the end past it. Without
            // that its paragraphs would be visited again.
            if (QSStringUtils::EqualsNoCase(cue, mCharacterName))
                end = WriteCue(position, end);
        } else if (type == QSElement::kSceneHeading) {
            // A scene in which the character speaks gets nothing at its heading; its first
            // matching cue writes the scene line instead.
            if (QSCastListUtils::IsNonSpeakingInScene(mCharacterName, SceneAt(position)))
                WriteSilentScene(position);
        }
        position = end;
        length = source.GetTextLength();
    }
    mNoBlankBeforeArcBeat = false;
}

int QSCharacterReport::WriteCue(int position, int end) {
    const int step = kReportIndentStep;
    const QSScene scene = SceneAt(position);
    // A cue outside a valid scene gets -1. That equals the starting value of mLastSceneHeading, so
    // no scene is opened for it.
    const int heading = scene.IsValid() ? scene.GetParagraphIndex() : -1;
    // Only WriteSceneLine moves mLastSceneHeading. When scene headings are not asked for it stays
    // at -1, and each cue in a scene enters this block, which is why the arc beat needs its own
    // guard.
    if (heading != mLastSceneHeading) {
        if (IncludesSceneHeadings())
            WriteSceneLine(heading);
        // Heading offsets grow as the walk goes on, so a smaller stored offset means this scene's
        // beat is still to come. With headings at 0 and 900, the first cue of the second scene
        // finds 0 < 900 and writes the beat; the next finds 900 < 900 and does not.
        if (IncludesArcBeats() && mLastArcBeatScene < heading) {
            Apply(QSIndentedStyle(GetElement(7), 2 * step, step));
            if (IncludesSceneHeadings()) {
                // Under a scene line even a missing beat writes two returns, one from
                // MakeArcBeatLine and one from here.
                InsertStyledText(MakeArcBeatLine(scene) + "\r");
            } else if (IncludesDialogue()) {
                const std::string line = MakeArcBeatLine(scene);
                if (!line.empty())
                    InsertText("\r" + line + "\r");
            } else {
                InsertStyledText(MakeArcBeatLine(scene));
            }
            mLastArcBeatScene = heading;
        } else if (IncludesSceneHeadings()) {
            InsertText("\r");
        }
    }
    // The walk then goes through the speech itself, whose paragraph types WriteBody passes over.
    if (!IncludesDialogue())
        return end;
    Apply(QSIndentedStyle(GetElement(5), 2 * step));
    // No return follows the name, so the first copied paragraph runs on in the same line. The name
    // is the one from the settings, not the text of the cue.
    InsertStyledText(mCharacterName + ": ");
    Apply(QSIndentedStyle(GetElement(7), 2 * step, step));
    // The copy ends the speech with an empty line.
    return CopyDialogue(end);
}

void QSCharacterReport::WriteSilentScene(int heading) {
    const QSScene scene = SceneAt(heading);
    if (IncludesSceneHeadings())
        WriteSceneLine(heading);
    if (IncludesArcBeats()) {
        Apply(QSIndentedStyle(GetElement(7), 2 * kReportIndentStep, kReportIndentStep));
        const std::string line = MakeArcBeatLine(scene);
        if (!IncludesSceneHeadings() && !IncludesDialogue() && line.empty()) {
            mNoBlankBeforeArcBeat = true;
        } else {
            // Made again: the first making may have used up the spared blank line.
            InsertStyledText(MakeArcBeatLine(scene) + "\r");
        }
    } else if (IncludesSceneHeadings()) {
        InsertText("\r");
    }
    if (IncludesDialogue())
        InsertStyledText(Additional(149) + (IncludesSceneHeadings() ? "\r" : ""));
}

void QSCharacterReport::WriteSceneLine(int heading) {
    // Stored ahead of the test for an output, so a report without one keeps track of scenes in the
    // same way.
    mLastSceneHeading = heading;
    QSSPText& source = GetSource();
    const QSScene scene = SceneAt(heading);
    const QSGenericRange<int> range = scene.GetRange();
    // The scene's last character, not the next scene's first, names the page it ends on.
    const std::string first = source.FormatPageNumberAt(source, QSPositionSpec(range.start));
    const std::string last =
        source.FormatPageNumberAt(source, QSPositionSpec(std::max(range.start, range.end - 1)));
    const std::string number = scene.GetSceneNumber();
    const QSGenericRange<int> headingText = source.ResolveRange(QSParagraphRangeSpec(
        QSParagraphRangeSpec::kParagraphText, QSRangeSpec(heading, heading)));
    // The leading return leaves a blank line above. A scene number that reads as zero or more is
    // set off by a space.
    std::string line = "\r" + Main(219) + (QSStringUtils::ToInt(number) >= 0 ? " " : "") +
                       number + ": " +
                       source.GetText(QSRangeSpec(headingText.start, headingText.end), 0);
    // A return left at the end would push the page label onto a line of its own.
    line = QSStringUtils::TrimRight(line, "\t\r ");
    // A scene from page 3 to page 5 is labelled P.3-5, and one that stays on page 3 just P.3.
    const std::string label = "P." + first + (first != last ? "-" + last : "");

    const QSReportTextStyle lineStyle = QSIndentedStyle(GetElement(3), kReportIndentStep);
    const QSReportTextStyle labelStyle = QSIndentedStyle(GetElement(7), kReportIndentStep);
    QSMultiPageText* output = GetOutput();
    if (output == nullptr)
        return;
    QSGraphics graphics = output->MakeGraphics();
    const QSParagraphDesc lineFormat = lineStyle.GetParagraphSpec();
    // The heading gets what the label and the gap leave of the line. With indents at 90 and 522
    // and a label 40 wide, that is 522 - 40 - 90 - 18 = 374.
    const int width = lineFormat.GetRightIndent() -
                      graphics.GetTextExtent(label, lineStyle.GetFontSpec()).width -
                      lineFormat.GetLeftIndent() - kPageLabelGap;
    Apply(lineStyle);
    InsertStyledText(graphics.TruncateText(line, width, lineStyle.GetFontSpec(), false));
    Apply(labelStyle);
    // The right tab makes the label end near the right indent whatever its width.
    AddRightTab(*output, labelStyle.GetParagraphSpec().GetRightIndent() - 1);
    output->InsertText("\t" + label + "\r", range::SELECTION, false, false);
}

// For the beat "Doubts" the answer is the text and one return when scene lines or dialogue are
// shown too. With beats alone a return also goes in front, to part the beats from each other.
std::string QSCharacterReport::MakeArcBeatLine(const QSScene& scene) {
    const std::string beat = scene.GetArcBeat(mCharacterName).GetText();
    if (beat.empty())
        return IncludesSceneHeadings() ? "\r" : "";
    if (IncludesSceneHeadings() || IncludesDialogue())
        return beat + "\r";
    // Reading the flag clears it, so one silent scene spares a single blank line, and two calls
    // for the same scene can give different texts.
    if (std::exchange(mNoBlankBeforeArcBeat, false))
        return beat + "\r";
    return "\r" + beat + "\r";
}

int QSCharacterReport::CopyDialogue(int position) {
    QSSPText& source = GetSource();
    QSMultiPageText* output = GetOutput();
    // The paragraphs go in as one insertion; the one after the first copied gets a first-line
    // indent of 0.
    std::string copied;
    int secondStart = -1;
    int counter = 1;
    // The counter falls with each paragraph walked, copied or not, and is 0 at the second one.
    for (; position < source.GetTextLength(); --counter) {
        const int type = source.Elements().GetElementTypeInRange(QSRangeSpec(position, position));
        if (type == QSElement::kSceneHeading || type == QSElement::kCharacter)
            break;
        const int end = ParagraphEnd(position);
        if (type == QSElement::kParenthetical || type == QSElement::kDialogue) {
            // The offset is meant for the output, so it is counted in UTF-16 units and not in the
            // bytes of the UTF-8 string: é is one unit but two bytes. A first paragraph
            // "(quietly)" with its return gives 10.
            if (counter == 0)
                secondStart = static_cast<int>(QSStringUtils::ToUTF16(copied).size());
            copied += source.GetText(QSRangeSpec(position, end), 0);
        }
        if (end == position)
            break;
        position = end;
    }
    // Must be read before the insertion. With 200 here and a second paragraph at 10, the indent
    // changes from 210 up to the new end of the output, later paragraphs of the speech included.
    const int start = output != nullptr ? output->GetTextLength() : 0;
    InsertStyledText(copied + "\r");
    if (output != nullptr && secondStart >= 0)
        output->SetParagraphSpec(QSParagraphDesc::MakeFirstIndent(0),
                                 QSRangeSpec(start + secondStart, output->GetTextLength()));
    return position;
}

std::shared_ptr<QSReportImp> QSMakeCharacterReport(QSSPText& source, QSMultiPageText* output,
                                                   QSReportPrefs* prefs,
                                                   const std::string& documentTitle) {
    return std::make_shared<QSCharacterReport>(source, output, prefs, documentTitle);
}
