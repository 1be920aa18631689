// How a script is cut into paragraph and word elements, and which of them count as equal.
#include "formats/compare/QSSequenceComparison.h"

#include "support/formats/CompareScripts.h"

#include <gtest/gtest.h>

namespace {

using QSSequenceElementTest = qs::test::CompareScriptsTest;

std::vector<std::string> Texts(const QSSequence<QSWordElement>& words) {
    std::vector<std::string> texts;
    for (const QSWordElement& word : words)
        texts.push_back(word.GetText());
    return texts;
}

} // namespace

TEST_F(QSSequenceElementTest, ParagraphsCompareByTheirTextAlone) {
    const auto left = MakeScript(std::vector<Paragraph>{{QSElement::kAction, "Bob runs."},
                                                        {QSElement::kAction, "He stops."}});
    const auto right = MakeScript(std::vector<Paragraph>{{QSElement::kDialogue, "Bob runs."},
                                                         {QSElement::kAction, "He stops."},
                                                         {QSElement::kAction, "he stops."},
                                                         {QSElement::kAction, "He  stops."}});
    // Bold on the right's first paragraph: styles play no part.
    right->GetSPText()->SetFontSpec(QSFontDesc::MakeAddStyle(QSFontSpec::kBold), QSRangeSpec(0, 3),
                                    false);
    QSSequence<QSParagraphElement> leftParagraphs;
    QSSequence<QSParagraphElement> rightParagraphs;
    // The last argument is the side that the elements are marked with, read back at the end of
    // this test.
    BuildSequence(left.get(), leftParagraphs, 0, left->GetSPText()->GetTextLength(), 1);
    BuildSequence(right.get(), rightParagraphs, 0, right->GetSPText()->GetTextLength(), 0);
    ASSERT_EQ(leftParagraphs.size(), 2U);
    ASSERT_EQ(rightParagraphs.size(), 4U);
    EXPECT_EQ(leftParagraphs[0].GetText(), "Bob runs.");
    // "Bob runs." takes offsets 0 to 8 and its return is at 9, so the range ends at 10, while the
    // element's text leaves the return out.
    EXPECT_EQ(leftParagraphs[0].GetEnd(), 10) << "the range keeps the return";
    // Another element; the last paragraph of a text, which has no return, against one with it.
    EXPECT_EQ(leftParagraphs[0], rightParagraphs[0]);
    EXPECT_EQ(leftParagraphs[1], rightParagraphs[1]);
    // Case and inner spaces decide: "he stops." and "He  stops." with two spaces are both
    // different paragraphs from "He stops.".
    EXPECT_NE(leftParagraphs[1], rightParagraphs[2]) << "case counts";
    EXPECT_NE(leftParagraphs[1], rightParagraphs[3]) << "a space counts";
    EXPECT_FALSE(leftParagraphs[0].IsAtEnd());
    EXPECT_TRUE(leftParagraphs[1].IsAtEnd());
    EXPECT_EQ(leftParagraphs[1].GetSide(), 1);
}

TEST_F(QSSequenceElementTest, WordsTakeTheirSpacesAndOnlyAWholeTextFlagsTheEnd) {
    const auto script = MakeScript(std::vector<std::string>{"Bob runs", "Bob runs fast."});
    QSSPText& text = *script->GetSPText();
    QSSequence<QSWordElement> words;
    BuildSequence(script.get(), words, 0, text.GetTextLength(), 0);
    // A word takes the space after it, while a return and a full stop are elements of their own.
    // The word before the return therefore has no space to take.
    EXPECT_EQ(Texts(words),
              (std::vector<std::string>{"Bob ", "runs", "\r", "Bob ", "runs ", "fast", "."}));
    EXPECT_TRUE(words.back().IsAtEnd());
    // The word before the return is another element than the word with a space.
    const QSWordElement spaced(script.get(), 13, 0);
    EXPECT_EQ(spaced.GetText(), "runs ");
    EXPECT_EQ(spaced, words[4]);
    EXPECT_NE(words[1], spaced);

    QSSequence<QSWordElement> part;
    // The range 0 to 9 is the first paragraph with its return. Its last element ends the range but
    // not the text, so it must not carry the end flag.
    BuildSequence(script.get(), part, 0, 9, 0);
    EXPECT_EQ(Texts(part), (std::vector<std::string>{"Bob ", "runs", "\r"}));
    EXPECT_FALSE(part.back().IsAtEnd());
    QSSequence<QSWordElement> none;
    // An empty range gives no elements, even though offset 5 lies inside a word.
    BuildSequence(script.get(), none, 5, 5, 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(QSSequenceElementTest, AWordElementAlwaysEndsAfterItsOffset) {
    // Awkward places for cutting words: leading and double spaces, a tab, an empty paragraph, runs
    // of punctuation, accented letters and a paragraph that is a single space.
    const auto script =
        MakeScript(std::vector<std::string>{"  Two  spaces\tand a tab.", "", "--- (dashes) ...",
                                            "\xC3\xA9t\xC3\xA9 caf\xC3\xA9 ", " "});
    QSSPText& text = *script->GetSPText();
    const int length = text.GetTextLength();
    std::string joined;
    // Starts a word at every offset, also in the middle of one. A word that ended at or before its
    // own offset would keep a walk from word to word from ever moving on.
    for (int at = 0; at < length; ++at) {
        const QSWordElement word(script.get(), at, 0);
        EXPECT_GT(word.GetEnd(), at) << "at " << at;
    }
    QSSequence<QSWordElement> words;
    BuildSequence(script.get(), words, 0, length, 0);
    for (const QSWordElement& word : words)
        joined += word.GetText();
    // Joined again, the words must give the whole text, so none overlap and no character is left
    // out between them.
    EXPECT_EQ(joined, text.GetText(QSRangeSpec(0, length), 0));
}
