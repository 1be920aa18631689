#include "xml/script/QSXMLScenePropertiesNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLText.h"
#include "xmltree/QSXML.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr const char* kElement = "SceneProperties";
constexpr const char* kSummary = "Summary";
constexpr const char* kArcBeats = "SceneArcBeats";
constexpr const char* kArcBeat = "CharacterArcBeat";
constexpr const char* kRelation = "SubordinateTo";
constexpr const char* kParagraph = "Paragraph";
constexpr const char* kText = "Text";

// The relation kinds the stored files name.
constexpr int32_t kStructurePointKind = 2;
constexpr const char* kStructurePoint = "StructurePoint";
constexpr const char* kPageGoal = "PageGoal";
// Relation numbers are stored with three decimals.
constexpr int kNumberDecimals = 3;

// A text of its own for writing or reading paragraphs of an attributed string. It is never
// shown, so it does not observe scrolling: a scene's summary and arc beats would otherwise add
// and remove an observer each, in every read and save.
std::unique_ptr<QSRozavText> MakeScratchText() {
    return std::make_unique<QSRozavText>(nullptr, nullptr, nullptr, false);
}

QSAttributedString WholeText(QSRozavText& text) {
    return text.Editing().GetAttributedString(QSDocumentRangeSpec(), false, false);
}

std::string RelationKindText(int32_t kind) {
    if (kind == kStructurePointKind)
        return kStructurePoint;
    if (kind == QSSubordinateTo::kPageGoal)
        return kPageGoal;
    return {};
}

int32_t RelationKindFromText(const std::string& text) {
    if (text == kStructurePoint)
        return kStructurePointKind;
    if (text == kPageGoal)
        return QSSubordinateTo::kPageGoal;
    return QSSubordinateTo::kNone;
}

constexpr int kElementNode = 1;
constexpr int kTextNode = 3;

// The child nodes of the cursor's node, of every kind.
int CountChildNodes(QSXML& xml) {
    if (!xml.MoveToFirstChild())
        return 0;
    int count = 1;
    while (xml.MoveToNextSibling())
        ++count;
    xml.MoveToParent();
    return count;
}

// Moves to the cursor's only child node when it is an element of the name without attributes.
bool MoveToOnlyBareChild(QSXML& xml, const char* name) {
    if (CountChildNodes(xml) != 1 || !xml.MoveToFirstChild())
        return false;
    if (xml.GetNodeType() == kElementNode && xml.GetName() == name && !xml.HasAttributes())
        return true;
    xml.MoveToParent();
    return false;
}

// Whether a text keeps the character as it is given, in the run of the characters around it:
// printable, and none of the controls, spaces, joiners, marks of direction or of places and
// selectors that a text may break, measure or draw apart from the rest.
bool IsPlainCodePoint(int32_t point) {
    if (point < 0x7F)
        return point >= 0x20;
    if (point < 0x2000)
        return point > 0xA0 && point != 0xAD;
    if (point < 0x2070)
        return (point >= 0x2010 && point < 0x2028) || (point >= 0x2030 && point < 0x2060);
    if (point < 0x10000)
        return point < 0xFE00 || (point >= 0xFE10 && point < 0xFFF0 && point != 0xFEFF);
    return point < 0xE0000;
}

// Whether the characters are valid UTF-8, some, and each of them plain.
bool ArePlainCharacters(const std::string& characters) {
    if (characters.empty())
        return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(characters.data());
    const auto length = static_cast<int32_t>(characters.size());
    for (int32_t index = 0; index < length;) {
        UChar32 point;
        // A sequence that is not valid UTF-8 reads as a negative point, which is not plain.
        U8_NEXT(bytes, index, length, point);
        if (!IsPlainCodePoint(point))
            return false;
    }
    return true;
}

// The characters of the cursor's element when it holds one paragraph of one run of plain
// characters, neither with attributes; nothing when it holds anything else.
std::optional<std::string> PlainRunOf(QSXML& xml) {
    if (!MoveToOnlyBareChild(xml, kParagraph))
        return std::nullopt;
    std::optional<std::string> characters;
    if (MoveToOnlyBareChild(xml, kText)) {
        if (CountChildNodes(xml) == 1 && xml.MoveToFirstChild()) {
            const bool text = xml.GetNodeType() == kTextNode;
            xml.MoveToParent();
            if (text)
                characters = xml.GetText();
        }
        xml.MoveToParent();
    }
    xml.MoveToParent();
    if (characters && !ArePlainCharacters(*characters))
        return std::nullopt;
    return characters;
}

// Paragraphs as a text of their own gives them back once `read` has read them into it; `plain`
// holds their characters when they are one plain run. A plain run after the first one of a file
// takes the first one's format.
template <typename Read>
QSAttributedString ReadParagraphs(const std::optional<std::string>& plain,
                                  QSXMLPlainSceneRun& plainRun, const Read& read) {
    if (plain && plainRun.mFormat) {
        QSAttributedString text(*plain, {});
        const int length = text.GetLength();
        text.SetRuns({{QSGenericRange<int>(0, length), *plainRun.mFormat}});
        return text;
    }
    const std::unique_ptr<QSRozavText> scratch = MakeScratchText();
    read(*scratch);
    QSAttributedString text = WholeText(*scratch);
    const QSAttributeRuns& runs = text.GetRuns();
    if (plain && text.GetText() == *plain && runs.size() == 1 &&
        runs.front().mRange == QSGenericRange<int>(0, text.GetLength()))
        plainRun.mFormat = runs.front().mFormat;
    return text;
}

// The arc beat of the cursor's "CharacterArcBeat": its paragraphs, or its own text without
// formats when it has none.
QSAttributedString ReadArcBeat(QSXML& xml, QSXMLPlainSceneRun& plainRun) {
    bool hasParagraphs = false;
    {
        const QSXMLReadNode paragraph(xml, kParagraph);
        hasParagraphs = paragraph.IsValid();
    }
    if (!hasParagraphs)
        return QSAttributedString(xml.GetText(), {});
    return ReadParagraphs(PlainRunOf(xml), plainRun, [&](QSRozavText& scratch) {
        QSXMLAttributeValues none;
        QSXMLText(xml, scratch, nullptr).Read(kArcBeat, none);
    });
}

// The cursor's "Summary"; a scene without one has the empty summary, which needs no text.
QSAttributedString ReadSummary(QSXML& xml, QSXMLPlainSceneRun& plainRun) {
    std::optional<std::string> plain;
    {
        const QSXMLReadNode summary(xml, kSummary);
        if (!summary.IsValid())
            return QSAttributedString();
        plain = PlainRunOf(xml);
    }
    return ReadParagraphs(plain, plainRun, [&](QSRozavText& scratch) {
        QSXMLText(xml, scratch, nullptr).Read(kSummary);
    });
}

QSCastList ReadCastList(QSXML& xml, QSXMLPlainSceneRun& plainRun) {
    QSCastList cast;
    const QSXMLReadNode beats(xml, kArcBeats);
    if (!beats.IsValid() || !xml.MoveToChild(kArcBeat))
        return cast;
    do {
        const std::string name = xml.GetAttribute("Name");
        const QSAttributedString arcBeat = ReadArcBeat(xml, plainRun);
        if (!name.empty())
            cast.AddMember(name, arcBeat, false);
    } while (xml.MoveToNextSibling(kArcBeat));
    xml.MoveToParent();
    return cast;
}

QSSubordinateTo ReadRelation(QSXML& xml) {
    QSSubordinateTo relation;
    const QSXMLReadNode element(xml, kRelation);
    if (!element.IsValid())
        return relation;
    relation.SetKind(RelationKindFromText(element.GetAttribute("Type")));
    relation.SetNumber(
        QSStringUtils::ToRoundedFloat(element.GetAttribute("Number"), kNumberDecimals));
    relation.SetOrder(QSStringUtils::ToInt(element.GetAttribute("Order")));
    return relation;
}

} // namespace

void QSXMLScenePropertiesNodeWriter::Write(const QSScene& scene) {
    const QSXMLNewNode element(mXML, kElement);
    mXML.SetAttribute("Page", scene.GetPageNumberText());
    mXML.SetAttribute("Length", scene.GetLengthText());
    mXML.SetAttribute("Title", scene.GetTitle());
    const QSColor color = scene.GetColor().GetColor();
    if (color != QSColor::kNone)
        mXML.SetAttribute("Color", QSXMLUtils::ColorToText(color));

    const QSAttributedString summary = scene.GetSummary();
    if (!summary.IsEmpty()) {
        const std::unique_ptr<QSRozavText> scratch = MakeScratchText();
        scratch->Editing().InsertAttributedString(summary, QSRangeSpec(0, 0), true);
        QSXMLText(mXML, *scratch, nullptr).Save(kSummary, {});
    }

    {
        const QSXMLNewNode beats(mXML, kArcBeats);
        const QSCastList cast = scene.GetCastList();
        for (auto member = cast.Begin(); member != cast.End(); ++member) {
            const QSXMLNewNode beat(mXML, kArcBeat);
            mXML.SetAttribute("Name", member->GetName());
            const std::unique_ptr<QSRozavText> scratch = MakeScratchText();
            scratch->Editing().InsertAttributedString(member->GetArcBeat(), QSRangeSpec(0, 0),
                                                      true);
            QSXMLText(mXML, *scratch, nullptr).SaveParagraphs();
        }
    }

    const QSSubordinateTo relation = scene.GetSubordinateTo();
    if (relation.GetKind() != QSSubordinateTo::kNone) {
        const QSXMLNewNode element(mXML, kRelation);
        mXML.SetAttribute("Type", RelationKindText(relation.GetKind()));
        mXML.SetAttribute("Number", QSStringUtils::Format("%.3f", relation.GetNumber()));
        mXML.SetAttribute("Order", static_cast<int>(relation.GetOrder()));
    }
}

void QSXMLScenePropertiesNodeReader::ReadNode() {
    QSXML& xml = GetXML();
    const int end = mText.GetTextLength();
    const int heading = mText
                            .ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText,
                                                               QSRangeSpec(end, end)))
                            .start;
    QSScene scene(heading, &mText);

    scene.SetSummary(ReadSummary(xml, mPlainRun));

    const std::string color = xml.GetAttribute("Color");
    scene.SetColor(QSXMLUtils::IsColorText(color) ? QSXMLUtils::ColorFromText(color)
                                                  : QSColor::kNone);
    scene.SetTitle(xml.GetAttribute("Title"));
    scene.SetCastList(ReadCastList(xml, mPlainRun));
    scene.SetSubordinateTo(ReadRelation(xml));
}
