/*
 * Decides a line's element by trying rules in a fixed order, where the first that settles the line
 * ends the search. Lines after a character cue or a parenthetical, and in the PDF layout lines
 * among dual columns, are tried first; the rest divide into mixed-case and all-capitals lines.
 * Many rules read the previous line's type, so lines must be classified in reading order, with the
 * next line's features already measured. The shared dual block supplies the lines collected so far
 * and the column indents, which the rules also move.
 */
#include "formats/import/QSTextImportClassifier.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringUtils.h"
#include "formats/import/QSTextImportSeparators.h"
#include "formats/import/QSTextImportStatistics.h"
#include "script/elements/QSElement.h"
#include "script/text/QSRavuzArazMgr.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

using Line = QSTextImportLine;

// A one-word line of these is skipped.
constexpr std::array<std::u16string_view, 5> kPageBreakWords = {u"(CONTINUED)", u"CONTINUED:",
                                                                 u"CONTINUED", u"MORE)", u"MORE"};
constexpr std::array<std::u16string_view, 3> kSceneIntros = {u"INT", u"EXT", u"I/E"};
constexpr std::array<std::u16string_view, 5> kTransitionWords = {u"FADE", u"CUT", u"JUMP",
                                                                  u"DISSOLVE)", u"BACK"};
constexpr std::array<std::u16string_view, 5> kCharacterExtensions = {
    u"(CONT'D)", u"(O.C.)", u"(O.S.)", u"(V.O.)", u"(SUBTITLE)"};
constexpr std::array<std::u16string_view, 3> kActWords = {u"ACT", u"END", u"COLD OPEN"};
constexpr std::array<std::u16string_view, 2> kActLines = {u"TEASER", u"TAG"};

bool StartsWithAny(const std::u16string& text, const auto& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](std::u16string_view entry) { return text.starts_with(entry); });
}

bool EndsWithAny(const std::u16string& text, const auto& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](std::u16string_view entry) { return text.ends_with(entry); });
}

bool EqualsAny(const std::u16string& text, const auto& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](std::u16string_view entry) { return text == entry; });
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

long LeadingNumber(const std::u16string& text) {
    // Parsing stops at the first character that is no digit, so "12A" gives 12.
    return std::strtol(QSStringUtils::FromU16String(text).c_str(), nullptr, 10);
}

bool IsParenthetical(const Line* line) {
    return line != nullptr && line->mType == QSElement::kParenthetical;
}

bool IsParentheticalAt(const Line* line, int indent) {
    return IsParenthetical(line) && line->mIndent == indent;
}

// "1ST", "2nd", "23RD", "4th": digits and an ordinal's two letters.
bool IsOrdinal(const std::u16string& word) {
    // Three characters are the least that leave a digit before the suffix; the check also keeps
    // the two-letter cuts below within the word.
    if (word.size() < 3 || !std::all_of(word.begin(), word.end() - 2, IsDigit))
        return false;
    std::string suffix = QSStringUtils::FromU16String(word.substr(word.size() - 2));
    QSStringUtils::ToUpper(suffix);
    return suffix == "ST" || suffix == "ND" || suffix == "RD" || suffix == "TH";
}

} // namespace

QSTextImportClassifier::QSTextImportClassifier(const QSTextImportStatistics& statistics,
                                               QSTextImportDualBlock& dual,
                                               const QSTextImportSeparators& separators,
                                               bool pdfLayout, QSSPText* text)
    : mStatistics(statistics), mDual(dual), mSeparators(separators), mPdfLayout(pdfLayout),
      mText(text) {}

bool QSTextImportClassifier::IsSkipped(const Line& line) {
    const std::u16string& text = line.mText;
    // The length test comes before the look at index 5, the first character after "Page ". "Page
    // 7" has six characters and passes.
    if (line.mWordCount == 2 && text.size() <= 10 && text.size() > 5 &&
        text.starts_with(u"Page ") && IsDigit(text[5]))
        return true;
    if (line.mWordCount != 1)
        return false;
    // "(MORE)" as well as "MORE)": the marker is mostly written in parentheses.
    if (EqualsAny(text, kPageBreakWords) ||
        (text.starts_with(u'(') && EqualsAny(text.substr(1), kPageBreakWords)))
        return true;
    // At most five characters, starting with a digit: "12." and "499" are skipped, while "500" is
    // kept as text.
    return text.size() < 6 && IsDigit(text[0]) && LeadingNumber(text) <= 499;
}

void QSTextImportClassifier::Set(Line& line, int32_t type, bool definite) {
    line.mType = type;
    line.mDefinite = definite;
}

void QSTextImportClassifier::ToColumn(Line& line, int side) {
    line.mInDualDialogue = true;
    line.mDualSide = side;
}

// Leaves mDefinite as it is. Classify cleared it beforehand, so a joined line stays indefinite
// unless its dual column makes it definite.
void QSTextImportClassifier::Join(Line& line, int32_t type) const {
    line.mType = type;
    line.mJoinsPrevious = true;
    line.mBreakCount = 0;
}

// Without the list manager, a script text or any characters in the line, the answer is false, and
// callers go on to the rules that judge by layout.
bool QSTextImportClassifier::IsKnownCharacter(const Line& line) const {
    QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    return lists != nullptr && mText != nullptr && !line.mText.empty() &&
           lists->IsKnownCharacter(mText, QSStringUtils::FromU16String(line.mText));
}

bool QSTextImportClassifier::ContainsActWord(const std::u16string& text) const {
    for (std::u16string_view word : kActWords) {
        // The search resumes one character after a rejected hit, so a word buried in a longer one
        // does not hide a later match: in "FACT" the hit at index 1 fails because of the F before
        // it. A blank on at least one side is required as well, so "ACT" alone does not count.
        for (size_t at = text.find(word); at != std::u16string::npos;
             at = text.find(word, at + 1)) {
            const size_t after = at + word.size();
            const bool wordStart = at == 0 || mSeparators.IsSeparator(text[at - 1]);
            const bool wordEnd = after == text.size() || mSeparators.IsSeparator(text[after]);
            const bool spaced =
                (after < text.size() && text[after] == u' ') || (at > 0 && text[at - 1] == u' ');
            if (wordStart && wordEnd && spaced)
                return true;
        }
    }
    return false;
}

void QSTextImportClassifier::Classify(Line& line, Line& next, Line& previous) {
    mColumnDefinite = false;
    line.mDefinite = false;
    // AfterCharacter settles whatever line it is given, so nothing below sees a line that follows
    // a cue. A parenthetical inside a PDF dual dialogue passes over the next rule, since its
    // follower may belong to the other column.
    if (previous.mType == QSElement::kCharacter && AfterCharacter(line, previous))
        return;
    if (previous.mType == QSElement::kParenthetical && (!mPdfLayout || !previous.mInDualDialogue) &&
        AfterParenthetical(line, previous))
        return;
    if (mPdfLayout && previous.mInDualDialogue &&
        (previous.mType == QSElement::kParenthetical || previous.mType == QSElement::kDialogue) &&
        InDualColumns(line, next, previous))
        return;
    if (!line.mAllCaps && !line.Is(u'-'))
        MixedCase(line, previous);
    else
        AllCapitals(line, next, previous);
    // InDualColumns can put a line in the left column and still answer false. The case rules have
    // then chosen its type, perhaps as indefinite, and this raises it.
    if (mColumnDefinite)
        line.mDefinite = true;
}

bool QSTextImportClassifier::AfterCharacter(Line& line, Line& previous) {
    // An opening parenthesis that closes before the line's end still means speech: "(beat) Go." is
    // dialogue, while "(beat)" and an unclosed "(beat" are parentheticals.
    const bool dialogue =
        !line.mStartsWithOpenParen || (line.mHasCloseParen && !line.mEndsWithCloseParen);
    if (mPdfLayout) {
        // A second cue beside the first: the two speeches of a dual dialogue.
        if (dialogue && line.mAllCaps && line.mWordCount <= 4 && line.mIndent > previous.mIndent) {
            // The earlier cue was already classified as an ordinary one. Only this line shows that
            // it has a partner, so its column is set after the fact.
            ToColumn(previous, Line::kLeftSide);
            ToColumn(line, Line::kRightSide);
            Set(line, QSElement::kCharacter, IsKnownCharacter(line));
            return true;
        }
        // The first line under the pair of cues belongs to the left speech, and mDualContinuation
        // tells InDualColumns that the line after it opens the right one. The left indent becomes
        // 13 or 0: dialogue gets here only at these two indents, while a parenthetical at 20 gives
        // 13 and one at 10 gives 0.
        if (previous.mInDualDialogue &&
            (!dialogue || line.mIndent == 13 || line.mIndent == 0)) {
            ToColumn(line, Line::kLeftSide);
            line.mDualContinuation = true;
            mDual.mLeftIndent = dialogue ? line.mIndent : (line.mIndent >= 14 ? 13 : 0);
        }
    }
    Set(line, dialogue ? QSElement::kDialogue : QSElement::kParenthetical, true);
    return true;
}

bool QSTextImportClassifier::AfterParenthetical(Line& line, const Line&) {
    // The parenthetical goes on if this line has a closing parenthesis or stands at the indent the
    // statistics assign to parentheticals. Otherwise the line is left to the later rules.
    if (line.mHasCloseParen ||
        mStatistics.GetTypeOfIndent(line.mIndent) == QSElement::kParenthetical) {
        Set(line, QSElement::kParenthetical, true);
        return true;
    }
    return false;
}

bool QSTextImportClassifier::InDualColumns(Line& line, const Line& next, const Line& previous) {
    const Line* lastLeft = mDual.LastLeft();
    const Line* lastRight = mDual.LastRight();
    // References into the dual block: assigning to right below moves the column for the lines that
    // follow, too.
    int& left = mDual.mLeftIndent;
    int& right = mDual.mRightIndent;
    // The line before was the first of the left speech, so this one opens the right speech, and
    // its indent becomes the right column's.
    if (previous.mDualContinuation) {
        ToColumn(line, Line::kRightSide);
        Set(line, line.mStartsWithOpenParen ? QSElement::kParenthetical : QSElement::kDialogue,
            true);
        right = line.mIndent;
        return true;
    }
    const bool underRightParenthetical = lastRight != nullptr && line.mIndent > left &&
                                         IsParenthetical(lastRight) && lastRight->EndsWith(u')');
    if (line.mIndent == right || underRightParenthetical) {
        ToColumn(line, Line::kRightSide);
        Set(line, QSElement::kDialogue, true);
        // The speech under a parenthetical stands at an indent of its own, and its later lines
        // at the same: the column is the speech's from here on.
        if (right == -1 || underRightParenthetical)
            right = line.mIndent;
        return true;
    }
    // The columns arrive line by line in turn, so a line is taken as left when it stands left of
    // the right column and the next line looks like a right-hand one. With left at 13 and right at
    // 30, a line at 13 followed by one at 30 is left dialogue. A line at 18 also goes left, but
    // its type depends on its parentheses or, without them, on the case rules.
    const bool nextFitsRight =
        next.mIndent == right ||
        (next.mIndent > right && (next.mStartsWithOpenParen || next.mEndsWithCloseParen)) ||
        IsParentheticalAt(lastRight, next.mIndent);
    const bool fitsLeft =
        (right != -1 && line.mIndent < right) || IsParentheticalAt(lastLeft, line.mIndent);
    if (nextFitsRight && fitsLeft) {
        ToColumn(line, Line::kLeftSide);
        if (line.mIndent == left) {
            Set(line, QSElement::kDialogue, true);
            return true;
        }
        // Either a whole parenthetical or just its first or last line, recognised by the
        // parenthesis that has no partner on the same line.
        const bool parenthetical = (line.mStartsWithOpenParen && line.mEndsWithCloseParen) ||
                                   (line.mStartsWithOpenParen && !line.mHasCloseParen) ||
                                   (line.mEndsWithCloseParen && !line.mHasOpenParen);
        if (parenthetical) {
            Set(line, QSElement::kParenthetical, true);
            return true;
        }
        mColumnDefinite = true;
        return false;
    }
    if ((line.mIndent > right && (line.mStartsWithOpenParen || line.mEndsWithCloseParen)) ||
        IsParentheticalAt(lastRight, line.mIndent)) {
        ToColumn(line, Line::kRightSide);
        Set(line, QSElement::kParenthetical, true);
        return true;
    }
    // The left column can also hold two lines in a row. Here the next line is back at the left
    // indent or ends with a closing parenthesis, and this one has a parenthesis at its start or
    // end.
    if (lastLeft != nullptr &&
        (lastLeft->mType == QSElement::kParenthetical || lastLeft->mType == QSElement::kDialogue) &&
        (line.mStartsWithOpenParen || line.mEndsWithCloseParen) &&
        (next.mIndent == left || next.mEndsWithCloseParen)) {
        ToColumn(line, Line::kLeftSide);
        Set(line, QSElement::kParenthetical, true);
        return true;
    }
    return false;
}

void QSTextImportClassifier::MixedCase(Line& line, const Line& previous) {
    if (mPdfLayout && previous.mInDualDialogue && !mDual.mLeft.empty() &&
        line.mIndent == mDual.mLeftIndent) {
        const Line& lastLeft = mDual.mLeft.back();
        // Digits and punctuation pass as well, since upper-casing leaves them unchanged.
        const bool unchangedByUpper =
            !line.mText.empty() && u_toupper(line.mText.front()) == line.mText.front();
        const bool breaksOff = (lastLeft.EndsWith(u'-') && unchangedByUpper) ||
                               lastLeft.mEndsWithPunctuation ||
                               mStatistics.CompareWidth(line.Length(), QSElement::kDialogue) == 2;
        // A closed parenthetical in the left column still has its speech to come, so the signs of
        // an ended speech do not count after it.
        if (!breaksOff || (IsParenthetical(&lastLeft) && lastLeft.EndsWith(u')'))) {
            ToColumn(line, Line::kLeftSide);
            Set(line, QSElement::kDialogue, true);
            return;
        }
    }
    const bool parenthetical =
        (line.mStartsWithOpenParen && !line.mHasCloseParen) || line.mEndsWithCloseParen;
    switch (previous.mType) {
    case QSElement::kSceneHeading:
    case QSElement::kTransition:
        Set(line, QSElement::kAction, true);
        return;
    // A parenthetical without its closing parenthesis goes on, whatever this line looks like.
    // After a closed one the speech resumes; in a PDF dual dialogue, though, lines that fit the
    // left column were tried above, and what remains is action.
    case QSElement::kParenthetical:
        if (parenthetical)
            Set(line, QSElement::kParenthetical, true);
        else if (previous.mHasCloseParen)
            Set(line,
                mPdfLayout && previous.mInDualDialogue ? QSElement::kAction : QSElement::kDialogue,
                false);
        else
            Set(line, QSElement::kParenthetical, true);
        return;
    case QSElement::kDialogue:
        if (parenthetical)
            Set(line, QSElement::kParenthetical, true);
        else
            AfterDialogue(line, previous);
        return;
    default:
        break;
    }
    // A shared indent carries the previous type over, except indent 0, which tells nothing in
    // unindented text, and except after a line that has no type yet.
    const bool sameIndent = line.mIndent != 0 && line.mIndent == previous.mIndent &&
                            previous.mType != Line::kNoType;
    Set(line, sameIndent ? previous.mType : QSElement::kAction, false);
    // Only two action lines in a row can be one broken paragraph. Without a break between them the
    // indent must be more than double the previous one: 11 after 5 joins, 10 does not.
    if (!mPdfLayout || line.mType != QSElement::kAction || previous.mType != QSElement::kAction)
        return;
    // A paragraph of the layout broken across lines.
    const bool indentedJoin =
        line.mIndent > 0 && line.mBreakCount == 0 && line.mIndent > 2 * previous.mIndent;
    // Across one break the line must not begin with a capital. At indent 0 it joins only a line
    // that was itself joined; standing deeper than the previous line, it joins if that one ended
    // without punctuation or a closing parenthesis.
    const bool lowerJoin = line.mBreakCount == 1 &&
                           ((!line.mAllCaps && line.mIndent == 0 && !line.mFirstLetterUpper &&
                             previous.mJoinsPrevious) ||
                            (!previous.mEndsWithCloseParen && !previous.mEndsWithPunctuation &&
                             line.mIndent > previous.mIndent && !line.mStartsWithOpenParen &&
                             !line.mFirstLetterUpper));
    if (indentedJoin || lowerJoin)
        Join(line, QSElement::kAction);
}

void QSTextImportClassifier::AfterDialogue(Line& line, const Line& previous) {
    // More than double the previous indent joins the speech, whatever the letters. A smaller step
    // to the right needs a sentence that visibly runs on: no capital or parenthesis at this line's
    // start, and no end mark on the previous line.
    if (mPdfLayout && line.mBreakCount == 1 &&
        (line.mIndent > 2 * previous.mIndent ||
         (line.mIndent > previous.mIndent && !line.mStartsWithOpenParen &&
          !line.mFirstLetterUpper && !previous.mEndsWithPunctuation &&
          !previous.mEndsWithCloseParen))) {
        Join(line, QSElement::kDialogue);
        return;
    }
    // With neither hard wraps nor short dialogue in the text, a speech is not expected to run over
    // several lines, so the line after it is action.
    if (!mStatistics.IsHardWrapped() && !mStatistics.HasShortDialogue()) {
        Set(line, QSElement::kAction, false);
        return;
    }
    if (line.mIndent != 0 && line.mIndent == previous.mIndent && !previous.mInDualDialogue &&
        mStatistics.GetTypeOfIndent(line.mIndent) == QSElement::kDialogue) {
        Set(line, QSElement::kDialogue, false);
        return;
    }
    // When the indent does not settle it, the line continues the speech only if it follows without
    // a break, is indented, and both widths agree with dialogue. A dual speech is never continued
    // here.
    const bool dialogue =
        line.mBreakCount == 0 &&
        mStatistics.CompareWidth(previous.Length(), QSElement::kDialogue) != 1 &&
        mStatistics.CompareWidth(line.Length(), QSElement::kDialogue) != 2 && line.mIndent > 0 &&
        !previous.mInDualDialogue;
    Set(line, dialogue ? QSElement::kDialogue : QSElement::kAction, false);
}

void QSTextImportClassifier::AllCapitals(Line& line, Line& next, const Line& previous) {
    const std::u16string& text = line.mText;
    // The order of these rules matters, as a line may fit several. "FADE IN:" is a definite
    // transition by its colon, while "FADE OUT" gets there by its first word and stays indefinite.
    if (line.mHasSceneNumber) {
        Set(line, QSElement::kSceneHeading, false);
        return;
    }
    if (line.mWordCount >= 1 && line.mWordCount <= 6) {
        if (line.EndsWith(u':')) {
            Set(line, QSElement::kTransition, true);
            return;
        }
        if (StartsWithAny(text, kTransitionWords)) {
            Set(line, QSElement::kTransition, false);
            return;
        }
    }
    if (EndsWithAny(text, kCharacterExtensions)) {
        Set(line, QSElement::kCharacter, true);
        // A cue right after a dual speech takes the column its indent suggests, and the next line
        // is put in the opposite one beforehand. Classify does not clear those marks, so they hold
        // unless the next line's own rules change them. A left cue starts a new block if left
        // lines are still held from the one before.
        if (mPdfLayout && previous.mType == QSElement::kDialogue && previous.mInDualDialogue) {
            const bool right = line.mIndent > previous.mIndent;
            ToColumn(line, right ? Line::kRightSide : Line::kLeftSide);
            ToColumn(next, right ? Line::kLeftSide : Line::kRightSide);
            if (!right && !mDual.mLeft.empty())
                line.mStartsDualBlock = true;
        }
        return;
    }
    // Index 4 is the space after the dot in "INT. HOUSE", but an R in "INTERIOR". Texts under five
    // characters need the prefix alone, which also keeps the index in range.
    if (StartsWithAny(text, kSceneIntros) &&
        (text.size() < 5 || mSeparators.IsSeparator(text[4]))) {
        Set(line, QSElement::kSceneHeading, true);
        return;
    }
    const int characterIndent = mStatistics.GetIndentOfType(QSElement::kCharacter);
    for (size_t at = 1; at < text.size(); ++at) {
        // Only a dash after a blank or control character marks a heading, as in "KITCHEN - NIGHT";
        // the dash in "TWENTY-ONE" is passed over.
        if (text[at] != u'-' || text[at - 1] >= 0x21)
            continue;
        Set(line, QSElement::kSceneHeading, false);
        if (mPdfLayout && previous.mType == QSElement::kSceneHeading &&
            previous.mIndent < line.mIndent &&
            (characterIndent == -1 || characterIndent != line.mIndent))
            Join(line, QSElement::kSceneHeading);
        return;
    }
    // Known characters are kept out of these two rules, which could otherwise take a cue for the
    // rest of a heading or for a heading of its own.
    if (mPdfLayout && !IsKnownCharacter(line)) {
        if ((next.Is(u'-') || next.mAllCaps || next.mIndent < 5) &&
            previous.mType == QSElement::kSceneHeading && !previous.mText.empty() &&
            previous.mIndent < line.mIndent &&
            (line.mBreakCount == 0 || previous.EndsWith(u'-') || previous.EndsWith(u'.') ||
             line.StartsWith(u"-"))) {
            Join(line, QSElement::kSceneHeading);
            return;
        }
        if (line.mBreakCount == 1 && line.mIndent == 0) {
            Set(line, QSElement::kSceneHeading, false);
            return;
        }
    }
    if (previous.mType == QSElement::kSceneHeading) {
        // The rest of a heading on the next line joins the heading, and stays one.
        if (line.mBreakCount == 0 &&
            (previous.mText.ends_with(u"MOMENTS") || previous.EndsWith(u'-'))) {
            Join(line, QSElement::kSceneHeading);
            return;
        }
        if (text == u"LATER") {
            Set(line, QSElement::kSceneHeading, false);
            return;
        }
    }
    // Must stand before the general act rule, which looks for the same word and would make the
    // line a new act.
    if (mStatistics.IsMultiCamera() && text.starts_with(u"ACT ")) {
        Set(line, QSElement::kAct, true);
        return;
    }
    if (line.mWordCount <= 5 && (ContainsActWord(text) || EqualsAny(text, kActLines))) {
        // "END OF ACT ONE" holds both words, and END decides.
        const bool end = text.find(u"END") != std::u16string::npos;
        Set(line, end ? QSElement::kEndOfAct : QSElement::kNewAct, true);
        return;
    }
    const size_t space = text.find(u' ');
    size_t wordEnd = 0;
    while (wordEnd < text.size() && !mSeparators.IsSeparator(text[wordEnd]))
        ++wordEnd;
    // In "2ND FLOOR" the first word is an ordinal. Such a line skips the cue rules below, and
    // whatever ShortCapitals then chooses for it counts as definite.
    const bool ordinal = line.mWordCount < 4 && space != std::u16string::npos &&
                         IsOrdinal(text.substr(0, wordEnd)) && !line.mSceneNumberAtBothEnds;
    if (!ordinal && !line.mEndsWithPunctuation) {
        if (IsKnownCharacter(line)) {
            // Even a known name is read as action if the line after it does not look like speech
            // by its first word and width. That verdict stays indefinite, while a cue is definite.
            const bool action = !next.mFirstWordAllCaps &&
                                mStatistics.CompareWidth(next.Length(), QSElement::kDialogue) == 2;
            Set(line, action ? QSElement::kAction : QSElement::kCharacter, !action);
            return;
        }
        if (!next.mAllCaps) {
            const bool cueBeforeParenthetical =
                (next.mStartsWithOpenParen && !next.mHasCloseParen) || next.mEndsWithCloseParen;
            // An extension outside the fixed list, as in "COP (ON PHONE)": the parenthesis opens
            // after the name and closes the line.
            const bool cueWithExtension = line.mWordCount < 5 && line.mHasOpenParen &&
                                          !line.mStartsWithOpenParen && line.mEndsWithCloseParen;
            if (cueBeforeParenthetical || cueWithExtension ||
                mStatistics.GetTypeOfIndent(line.mIndent) == QSElement::kCharacter) {
                Set(line, QSElement::kCharacter, true);
                return;
            }
        }
        // Two cues side by side arrive as two lines, the second further right, say at 20 and 45.
        // This one becomes the left cue. As the next line then follows a character, AfterCharacter
        // makes it the right cue if it is in capitals and has at most four words.
        if (mPdfLayout && line.mIndent > mDual.mLeftIndent && line.mIndent < next.mIndent) {
            const bool knownNext = IsKnownCharacter(next) && next.mWordCount <= 4;
            const bool twoCues = next.mAllCaps && line.mWordCount < 5 && next.mWordCount < 5;
            if (knownNext || twoCues) {
                ToColumn(line, Line::kLeftSide);
                ToColumn(next, Line::kRightSide);
                if (!knownNext && !mDual.mLeft.empty())
                    line.mStartsDualBlock = true;
                Set(line, QSElement::kCharacter, false);
                return;
            }
        }
    }
    ShortCapitals(line, next, previous, ordinal);
}

void QSTextImportClassifier::ShortCapitals(Line& line, const Line& next, const Line& previous,
                                           bool definite) {
    // An action line that broke off in capitals without punctuation runs on into this one.
    if (previous.mType == QSElement::kAction && previous.mEndsWithUpper &&
        !previous.mEndsWithPunctuation) {
        Set(line, QSElement::kAction, definite);
        return;
    }
    const int characterIndent = mStatistics.GetIndentOfType(QSElement::kCharacter);
    if (!next.mAllCaps && line.mWordCount < 3 && previous.mType != QSElement::kTransition) {
        // With no break before it, a short line may be the rest of the paragraph above. It joins
        // an action only while no indent for characters is known, since it could otherwise be a
        // cue.
        if (mPdfLayout && line.mBreakCount == 0) {
            if (previous.mType == QSElement::kAction && characterIndent == -1) {
                Join(line, QSElement::kAction);
                return;
            }
            if (previous.mType == QSElement::kSceneHeading && next.mIndent == 0) {
                Join(line, QSElement::kSceneHeading);
                return;
            }
        }
        if (!next.mFirstWordAllCaps &&
            mStatistics.CompareWidth(next.Length(), QSElement::kDialogue) == 2) {
            Set(line, QSElement::kAction, definite);
            return;
        }
        // An indent of -1 means that the statistics know none for characters, so none is held
        // against the line. In the PDF layout both the cue and the line under it must be indented.
        if ((characterIndent == -1 || characterIndent == line.mIndent) &&
            !line.mEndsWithPunctuation &&
            (!mPdfLayout || (next.mIndent != 0 && line.mIndent != 0))) {
            Set(line, QSElement::kCharacter, definite);
            return;
        }
    }
    // In a text without action in capitals, only heading or cue remains. A cue stands further
    // right than its speech and directly above it: at 25 over mixed-case text at 13, with no break
    // between, it is a character; otherwise the line is a heading.
    if (!mStatistics.HasCapitalAction()) {
        const bool heading =
            next.mAllCaps || line.mIndent <= next.mIndent || next.mBreakCount > 0;
        Set(line, heading ? QSElement::kSceneHeading : QSElement::kCharacter, definite);
        return;
    }
    Set(line, QSElement::kAction, definite);
}
