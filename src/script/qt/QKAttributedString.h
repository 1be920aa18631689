// Styled text that leaves and enters the program as RTF, with the element of each paragraph
// kept under the key "QSElementName": the clipboard's conversions of script text to and from
// other programs.
#pragma once

#include <QTextCharFormat>
#include <QTextDocument>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSElementList;
class QSRozavStyleRun;
class QSRozavText;
struct QKRTFPage;

// The text is a QTextDocument: each paragraph one block, whose format holds the alignment, the
// indents (left margin and text indent), the space before (top margin) and the spacing (line
// height); each run one character format, with the element's name in a user property.
// Offsets count UTF-16 units, and the separator between two blocks counts as the one "\r" that
// ends a paragraph of an engine text. The conversions keep no state between calls.
class QKAttributedString {
public:
    static constexpr const char* kElementNameKey = "QSElementName";
    // Character format properties: the element's name (a QString), and the underline that
    // skips the spaces between words (a bool beside the single underline).
    static constexpr int kElementNameProperty = QTextFormat::UserProperty + 1;
    static constexpr int kWordUnderlineProperty = QTextFormat::UserProperty + 2;
    // The left indent an element's paragraph keeps in the engine beyond its head indent here,
    // and what right-aligned paragraphs give up besides.
    static constexpr int kElementIndent = 140;
    static constexpr int kRightAlignedIndent = 50;

    // What the paragraphs' indents are measured from: for the clipboard, the head indent of
    // each element, as other programs' pastes have always read them; for a document on paper,
    // the left edge and, for the right indent, the right edge of the page.
    enum class Indents { kFromElement, kFromPage };

    // One span of equal element name; an empty name is a span without one.
    struct ElementNameRun {
        std::string mName;
        int mStart = 0;
        int mEnd = 0;

        bool operator==(const ElementNameRun&) const = default;
    };

    QKAttributedString();
    QKAttributedString(QKAttributedString&&) noexcept;
    QKAttributedString& operator=(QKAttributedString&&) noexcept;
    ~QKAttributedString();

    QTextDocument& GetDocument() { return *mDocument; }
    const QTextDocument& GetDocument() const { return *mDocument; }
    // The number of UTF-16 units, the paragraph separators between blocks included.
    int GetLength() const;
    // The text with "\r" between paragraphs.
    QString GetString() const;
    // The paragraphs as UTF-8 lines of plain text laid out as on paper in the script font: each
    // stands as many columns in as its first line stands right of the leftmost paragraph (a
    // leading tab reaching the next half-inch stop), a centred or right-aligned one on a line of
    // 60 columns, and one with space before it after an empty line. Paragraphs end in "\r\n",
    // the lines of one paragraph in "\n".
    [[nodiscard]] std::string GetIndentedText() const;
    // The element-name spans in text order. A separator takes the name of the last character
    // of its block, or of the block itself when it is empty.
    std::vector<ElementNameRun> GetElementNameRuns() const;
    void SetElementName(const QString& name, int start, int end);

    // The whole text with its formats; with elements, each run also carries the name of its
    // paragraph's element. A source that is a script text has its dual dialogues expanded into
    // left column, "\r", right column.
    [[nodiscard]] static QKAttributedString
    StringWithRozavText(QSRozavText& text, const QSElementList* elements,
                        QSRozavText* source = nullptr, Indents indents = Indents::kFromElement);
    // The colours (where they differ from the default theme's), underline, strike-through,
    // bold, italic and font of the run.
    [[nodiscard]] static QTextCharFormat AttributesFromStyleRun(const QSRozavStyleRun& run,
                                                                bool useSystemFont);
    // ASCII RTF with one element-name group per named span before the first "\pard". With a
    // page, a document on its paper, for a string whose indents are measured from the page.
    [[nodiscard]] std::string RTFData(const QKRTFPage* page = nullptr) const;
    // "{\*\key:value,start,end}" and a line feed. The value's ",", "}", "{" and "\" are written
    // as "\'hh" and its other characters outside printable ASCII as "\uN?", so that every name
    // reads back whole.
    [[nodiscard]] static std::string RTFEncodedStrForAttribute(const std::string& key,
                                                               const std::string& value,
                                                               int start, int end);
    // The RTF's text and formats, with the element names of its groups restored over the
    // ranges that lie within the text. Throws "Corrupted file" for data that is not RTF.
    [[nodiscard]] static QKAttributedString StringWithRTF(const std::string& rtf);
    // A new engine text of the paragraphs, each with its named element's style and format or,
    // without a name, the default type's (or that of the first element whose format it has);
    // then the runs' fonts. With setRightIndent, the paragraphs keep their right indents and
    // the common fonts become the script font.
    [[nodiscard]] std::shared_ptr<QSRozavText>
    SharedRozavText(const QSElementList* elements, int32_t defaultElementType,
                    bool setRightIndent) const;

private:
    std::unique_ptr<QTextDocument> mDocument;
};

