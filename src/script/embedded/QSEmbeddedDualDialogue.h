// A dual dialogue: two speeches set side by side, kept in the script text as one embedded object
// of two units whose columns are script scraps. The object knows which paragraphs can become
// one, gathers them into its columns, and writes them back out as plain paragraphs.
// Defined with the dual dialogues (script/dualdialogue/QSEmbeddedDualDialogue.cpp).
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "engine/memory/PgEngineMemory.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSPositionSpec;
class QSRozavText;
class QSSPScrapText;
class QSSPText;

class QSEmbeddedDualDialogue : public QSEmbeddedRef {
public:
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    // The stream version of the columns the object's data holds.
    static constexpr int16_t kLayoutVersion = 12;

    // The paragraphs that make one dual dialogue: the left column is [start, rightStart) with
    // its closing return, the right column [rightStart, end) without its own, which stays as
    // the return of the object's paragraph.
    struct Span {
        int start = 0;
        int rightStart = 0;
        int end = 0;
    };

    // An empty dual dialogue of the text, whose columns are empty scraps.
    explicit QSEmbeddedDualDialogue(QSSPText* text);
    // The dual dialogue an engine embed record holds; "Corrupted file" when its data holds none.
    QSEmbeddedDualDialogue(QSSPText* text, mem_reference embed);
    ~QSEmbeddedDualDialogue() override;
    QSEmbeddedDualDialogue(const QSEmbeddedDualDialogue&) = default;
    QSEmbeddedDualDialogue& operator=(const QSEmbeddedDualDialogue&) = default;

    QSSPText* GetScriptText() const { return mText; }
    // The record the object was read from or inserted as; null for a new object.
    mem_reference GetEmbedRecord() const { return mEmbed; }
    QSSPScrapText& GetColumn(int column) const { return *mColumns.at(column); }
    QSRozavText* GetLeftText() const;
    QSRozavText* GetRightText() const;
    // Called with each column's scrap, text and index, left first, until it answers stop.
    using PartitionVisitor =
        std::function<bool(QSSPScrapText& scrap, QSRozavText& text, int column)>;
    void VisitPartitions(const PartitionVisitor& visitor) const;
    // Whether the column's cue continues the speech before it; the automatic CONT'D marks
    // decide it.
    bool IsAutoContinued(int column) const { return mAutoContinued.at(column); }
    void SetAutoContinued(int column, bool continued) { mAutoContinued.at(column) = continued; }

    // The paragraphs from the one at the offset that make a dual dialogue: a Character
    // paragraph with the Parenthetical and Dialogue paragraphs after it, then the next cue with
    // its own; another element, a third cue or the text's end ends it. None when anything else
    // stands there, or an object lies among them.
    std::optional<Span> FindSpan(int offset) const;
    // FindSpan's answer at the position as the range [start, end); the flag is not used.
    bool CanInsert(const QSPositionSpec& position, bool flag, QSGenericRange<int>& range) const;
    // Gathers the paragraphs at the position into this object's columns, with their runs and
    // the places of their tracked deletions, and puts the object in their place in a General
    // paragraph; answers the object's offset, or -1 when they make no dual dialogue.
    int Insert(const QSPositionSpec& position, bool flag, int16_t writerIndex);
    // Writes the columns out as paragraphs in place of the object at the position, with their
    // elements, runs and deletion places; the range becomes the paragraphs' range. Answers the
    // offset of the first paragraph, or -1 when no dual dialogue stands there.
    int Expand(const QSPositionSpec& position, int16_t writerIndex, QSGenericRange<int>& range);

    // Stores the object back into its embed record; nothing without one.
    void WriteToEmbed() const;

    // The object's part, then the layout version, both columns and both CONT'D flags.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    // The right column's last paragraph took the return of the object's paragraph, and with it
    // that paragraph's element; it gets its own back.
    void RestoreLastParagraph(int end);

    QSSPText* mText; // not owned
    mem_reference mEmbed = nullptr;
    std::array<std::shared_ptr<QSSPScrapText>, 2> mColumns;
    std::array<bool, 2> mAutoContinued{false, false};
};
