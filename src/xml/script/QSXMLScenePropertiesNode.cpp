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

#include <string>

namespace {

constexpr const char* kElement = "SceneProperties";
constexpr const char* kSummary = "Summary";
constexpr const char* kArcBeats = "SceneArcBeats";
constexpr const char* kArcBeat = "CharacterArcBeat";
constexpr const char* kRelation = "SubordinateTo";
constexpr const char* kParagraph = "Paragraph";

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
    return text.GetAttributedString(QSDocumentRangeSpec(), false, false);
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

// The arc beat of the cursor's "CharacterArcBeat": its paragraphs, or its own text without
// formats when it has none.
QSAttributedString ReadArcBeat(QSXML& xml) {
    bool hasParagraphs = false;
    {
        const QSXMLReadNode paragraph(xml, kParagraph);
        hasParagraphs = paragraph.IsValid();
    }
    if (!hasParagraphs)
        return QSAttributedString(xml.GetText(), {});
    const std::unique_ptr<QSRozavText> scratch = MakeScratchText();
    QSXMLAttributeValues none;
    QSXMLText(xml, *scratch, nullptr).Read(kArcBeat, none);
    return WholeText(*scratch);
}

// The cursor's "Summary"; a scene without one has the empty summary, which needs no text.
QSAttributedString ReadSummary(QSXML& xml) {
    bool hasSummary = false;
    {
        const QSXMLReadNode summary(xml, kSummary);
        hasSummary = summary.IsValid();
    }
    if (!hasSummary)
        return QSAttributedString();
    const std::unique_ptr<QSRozavText> scratch = MakeScratchText();
    QSXMLText(xml, *scratch, nullptr).Read(kSummary);
    return WholeText(*scratch);
}

QSCastList ReadCastList(QSXML& xml) {
    QSCastList cast;
    const QSXMLReadNode beats(xml, kArcBeats);
    if (!beats.IsValid() || !xml.MoveToChild(kArcBeat))
        return cast;
    do {
        const std::string name = xml.GetAttribute("Name");
        const QSAttributedString arcBeat = ReadArcBeat(xml);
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
        scratch->InsertAttributedString(summary, QSRangeSpec(0, 0), true);
        QSXMLText(mXML, *scratch, nullptr).Save(kSummary, {});
    }

    {
        const QSXMLNewNode beats(mXML, kArcBeats);
        const QSCastList cast = scene.GetCastList();
        for (auto member = cast.Begin(); member != cast.End(); ++member) {
            const QSXMLNewNode beat(mXML, kArcBeat);
            mXML.SetAttribute("Name", member->GetName());
            const std::unique_ptr<QSRozavText> scratch = MakeScratchText();
            scratch->InsertAttributedString(member->GetArcBeat(), QSRangeSpec(0, 0), true);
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

    scene.SetSummary(ReadSummary(xml));

    const std::string color = xml.GetAttribute("Color");
    scene.SetColor(QSXMLUtils::IsColorText(color) ? QSXMLUtils::ColorFromText(color)
                                                  : QSColor::kNone);
    scene.SetTitle(xml.GetAttribute("Title"));
    scene.SetCastList(ReadCastList(xml));
    scene.SetSubordinateTo(ReadRelation(xml));
}
