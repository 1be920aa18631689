// Sequences of paragraph or word elements of a script, their longest common subsequence and
// the walk of both sequences along it.
#pragma once

#include "formats/compare/QSCommonSubsequence.h"
#include "formats/compare/QSSequenceElement.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

template <typename Element> using QSSequence = std::deque<Element>;

// Appends the elements of the range [start, end) of the script's text, each of the side; the
// last one is flagged when the range ends at the end of the text.
template <typename Element>
void BuildSequence(QSScript* script, QSSequence<Element>& sequence, int start, int end, int side) {
    if (start >= end)
        return;
    for (int p = start; p < end;) {
        sequence.emplace_back(script, p, side);
        p = sequence.back().GetEnd();
    }
    const int textEnd = script->GetSPText()->ResolveRange(QSDocumentRangeSpec()).end;
    if (end == textEnd)
        sequence.back().SetAtEnd(true);
}

// Appends to the empty common sequence a longest common subsequence of old and new, as copies
// of old's elements in order; nothing when they share no element. Always answers true.
template <typename Element>
bool FindLongestCommonSubsequence(const QSSequence<Element>& oldSequence,
                                  const QSSequence<Element>& newSequence,
                                  QSSequence<Element>& common) {
    // Symbols by first appearance in new; std::string_view orders bytes as unsigned, as the
    // elements do. Each old element's symbol is looked up once.
    std::map<std::string_view, int> symbols;
    std::vector<int> newSymbols;
    newSymbols.reserve(newSequence.size());
    for (const Element& element : newSequence) {
        const auto [at, added] =
            symbols.emplace(element.GetText(), static_cast<int>(symbols.size()) + 1);
        newSymbols.push_back(at->second);
    }
    std::vector<int> oldSymbols;
    oldSymbols.reserve(oldSequence.size());
    for (const Element& element : oldSequence) {
        const auto at = symbols.find(element.GetText());
        oldSymbols.push_back(at == symbols.end() ? 0 : at->second);
    }
    for (int index : FindCommonSymbols(oldSymbols, newSymbols, static_cast<int>(symbols.size())))
        common.push_back(oldSequence[static_cast<size_t>(index)]);
    return true;
}

template <typename Element> void MarkCommon(QSSequence<Element>& common) {
    for (Element& element : common)
        element.SetSide(QSSequenceElement::kCommonSide);
}

// Moves the position to the first element at or after it equal to the common element at the
// common position; to the end when that is the common end or nothing equal is left. Answers
// the number of elements passed over.
template <typename Element>
int AdvanceToMatch(size_t& position, size_t commonPosition, const QSSequence<Element>& sequence,
                   const QSSequence<Element>& common) {
    position = std::min(position, sequence.size());
    const size_t from = position;
    if (commonPosition >= common.size()) {
        position = sequence.size();
    } else {
        while (position < sequence.size() && sequence[position] != common[commonPosition])
            ++position;
    }
    return static_cast<int>(position - from);
}
