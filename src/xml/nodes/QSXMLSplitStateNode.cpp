/*
 * Saves how a script window is divided, with its panels and display options, and puts it back. The
 * options and the card font live in the script's text data, while the arrangement travels as a
 * QSSavedPanes: Write() takes it from the window, Read() builds it from the element. Read() then
 * either applies it to the window at once or hands it to the document when no window is found.
 * Arrangement and panel list are separate, and the panel list is applied only to a window with a
 * split view.
 */
#include "xml/nodes/QSXMLSplitStateNode.h"

#include "core/documents/QSPlatformDocument.h"
#include "core/strings/QSDefaultFontNames.h"
#include "core/ui/QSWindow.h"
#include "document/QSSPDocument.h"
#include "document/QSSPWindowPanes.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSFontTable.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/paragraphs/QSXMLFontAttributes.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr const char* kElement = "SplitState";
constexpr const char* kDisplayMode = "DisplayMode";
constexpr const char* kScriptPanel = "ScriptPanel";
constexpr const char* kIndexCardPanel = "IndexCardPanel";
constexpr const char* kScenePanel = "ScenePanel";
constexpr const char* kRuruRiredPanel = "RuruRiredPanel";
constexpr int kElementNode = 1;

// Pane types and display modes as the file keeps them.
constexpr int16_t kScriptType = 1;
constexpr int16_t kIndexCardsType = 3;
constexpr int16_t kSceneViewType = 5;
constexpr int16_t kRuruRiredType = 6;
constexpr int32_t kPageMode = 0;
constexpr int32_t kSpeedMode = 1;
constexpr int32_t kNormalMode = 2;
constexpr int32_t kCardSummariesMode = 3;
constexpr int32_t kCardScriptMode = 4;
constexpr int32_t kSceneViewMode = 5;
constexpr int32_t kRuruRiredMode = 6;

constexpr int kDefaultCardsAcross = 2;
constexpr int kMostCardsAcross = 9;
constexpr int kFallbackCardFontSize = 9;

// One script pane in page view, active, unsplit.
constexpr QSPaneArrangement kDefaultArrangement{0, 0, kScriptType, kPageMode, 0, 0, 1};

// SplitModeFromText() is the inverse for 0, 1 and 2; any other state is written as "None" and so
// comes back as 0.
const char* SplitModeToText(int16_t splitState) {
    if (splitState == 1)
        return "Horizontal";
    if (splitState == 2)
        return "Vertical";
    return "None";
}

int16_t SplitModeFromText(const std::string& text) {
    if (text == "Vertical")
        return 2;
    if (text == "Horizontal")
        return 1;
    return 0;
}

const char* ModeToText(int32_t mode) {
    switch (mode) {
    case kPageMode:
        return "Page";
    case kSpeedMode:
        return "Speed";
    case kRuruRiredMode:
        return "RuruRired";
    default:
        return "Normal";
    }
}

// Missing or unknown text gives page view, although ModeToText() writes "Normal" for a mode it
// does not list.
int32_t ScriptModeFromText(const std::string& text) {
    if (text == "Speed")
        return kSpeedMode;
    if (text == "Normal")
        return kNormalMode;
    if (text == "RuruRired")
        return kRuruRiredMode;
    return kPageMode;
}

// A flag that is missing or empty is shown; otherwise only exactly "Yes" shows.
bool ReadShowFlag(const QSXML& xml, const char* name) {
    const std::string text = xml.GetAttribute(name);
    return text.empty() || text == "Yes";
}

// A scene panel's own display options, which files of earlier versions kept on the panel: each
// that is present and not empty overrides the element's flag (only exactly "Yes" shows). The
// outline pane the panel opens takes its options from the script text.
void ReadScenePanelOptions(const QSXML& xml, QSSPTextData& options) {
    const auto read = [&xml](const char* name, auto set) {
        const std::string text = xml.GetAttribute(name);
        if (!text.empty())
            set(QSXMLUtils::BoolFromText(text, false));
    };
    read("TitleVisible", [&options](bool shown) { options.SetShowSceneTitle(shown); });
    read("SummaryVisible", [&options](bool shown) { options.SetShowSummary(shown); });
    read("ActionVisible", [&options](bool shown) { options.SetShowAction(shown); });
}

struct PanelKind {
    int16_t type;
    int32_t mode;
};

// The pane type and mode the current panel element names; type 0 for no panel.
PanelKind ReadPanelKind(const QSXML& xml) {
    // The display mode counts only for index cards and script panels; the other two kinds get a
    // fixed mode whatever the attribute says. Index cards show summaries unless the text is
    // exactly "Script".
    const std::string name = xml.GetName();
    const std::string mode = xml.GetAttribute(kDisplayMode);
    if (name == kIndexCardPanel)
        return {kIndexCardsType, mode == "Script" ? kCardScriptMode : kCardSummariesMode};
    if (name == kScenePanel)
        return {kSceneViewType, kSceneViewMode};
    if (name == kRuruRiredPanel)
        return {kRuruRiredType, kPageMode};
    if (name == kScriptPanel)
        return {kScriptType, ScriptModeFromText(mode)};
    return {0, 0};
}

} // namespace

QSSPWindowPanes* QSXMLSplitStateNode::FindPanes() const {
    QSPlatformDocument* platform = mDocument.GetPlatformDocument();
    // The result is null in three cases: no platform document, no window, or a window that is not
    // a QSSPWindowPanes; dynamic_cast passes a null pointer through as null.
    return platform != nullptr ? dynamic_cast<QSSPWindowPanes*>(platform->GetWindow()) : nullptr;
}

QSSavedPanes QSXMLSplitStateNode::PanesToWrite() const {
    const QSSPWindowPanes* panes = FindPanes();
    if (panes == nullptr)
        return QSSavedPanes();
    QSSavedPanes shown;
    shown.mSaved = true;
    shown.mArrangement = panes->GetCurrentArrangement();
    // Without a split view the arrangement alone is kept, so the element is written with no
    // panels.
    if (!panes->HasSplitView())
        return shown;
    shown.mPanes.push_back({panes->GetPaneType(1), panes->GetPaneMode(1)});
    // Panes are numbered from 1. The second is added only if the window is split and that pane has
    // a type, since type 0 stands for no panel.
    if (panes->IsSplit() && panes->GetPaneType(2) != 0)
        shown.mPanes.push_back({panes->GetPaneType(2), panes->GetPaneMode(2)});
    return shown;
}

void QSXMLSplitStateNode::Write() {
    const QSSavedPanes panes = PanesToWrite();
    const QSPaneArrangement& arrangement = panes.mArrangement;
    const QSSPTextData& options = mDocument.GetSPText()->GetTextData();
    QSXMLNewNode element(mXML, kElement);
    element.SetAttribute("SplitMode", SplitModeToText(arrangement.mSplitState));
    element.SetIntAttribute("ActivePanel", arrangement.mActivePanel);
    element.SetIntAttribute("SplitterPosition", arrangement.mSplitterPosition);
    element.SetIntAttribute("CardsAcross", options.GetCardsAcross());
    element.SetAttribute("ShowSceneTitle", QSXMLUtils::BoolToText(options.GetShowSceneTitle()));
    element.SetAttribute("ShowSummary", QSXMLUtils::BoolToText(options.GetShowSummary()));
    element.SetAttribute("ShowAction", QSXMLUtils::BoolToText(options.GetShowAction()));
    for (const QSSavedPanes::Pane& pane : panes.mPanes)
        WritePanel(pane.mPanelType, pane.mPaneMode);
}

void QSXMLSplitStateNode::WritePanel(int16_t type, int32_t mode) {
    const char* name = kScriptPanel;
    if (type == kIndexCardsType)
        name = kIndexCardPanel;
    else if (type == kSceneViewType)
        name = kScenePanel;
    else if (type == kRuruRiredType)
        name = kRuruRiredPanel;
    QSXMLNewNode panel(mXML, name);
    if (type == kIndexCardsType)
        panel.SetAttribute(kDisplayMode, mode == kCardScriptMode ? "Script" : "Summary");
    else if (type != kSceneViewType)
        panel.SetAttribute(kDisplayMode, ModeToText(mode));
    // Each panel carries the same card font, since the text data holds just one.
    QSXMLFontAttributes::WriteFontSpec(
        mXML, QSFontDesc(mDocument.GetSPText()->GetTextData().GetCardFont()));
}

void QSXMLSplitStateNode::Read() {
    QSSavedPanes saved;
    const QSXMLReadNode element(mXML, kElement);
    // Without the element the text data stays untouched, and the value built above is still passed
    // on below.
    if (element.IsValid()) {
        saved.mSaved = true;
        QSSPTextData& options = mDocument.GetSPText()->GetTextData();
        QSPaneArrangement& arrangement = saved.mArrangement;
        arrangement = kDefaultArrangement;
        // The position is a 16-bit number: larger ones are cut, negative ones read as 0.
        arrangement.mSplitterPosition = static_cast<int16_t>(std::clamp(
            mXML.GetIntAttribute("SplitterPosition"), 0, int{std::numeric_limits<int16_t>::max()}));
        arrangement.mSplitState = SplitModeFromText(element.GetAttribute("SplitMode"));
        arrangement.mActivePanel = mXML.GetIntAttribute("ActivePanel") == 2 ? 2 : 1;
        const int across = mXML.GetIntAttribute("CardsAcross");
        // Values of 0 or less become 2 here. The upper limit of 9 is applied in ReadPanel(), so 12
        // passes this line and becomes 2 when the first known panel is read.
        options.SetCardsAcross(across > 0 ? across : kDefaultCardsAcross);
        options.SetShowSceneTitle(ReadShowFlag(mXML, "ShowSceneTitle"));
        options.SetShowSummary(ReadShowFlag(mXML, "ShowSummary"));
        options.SetShowAction(ReadShowFlag(mXML, "ShowAction"));
        // A split needs a second pane even if the file lists too few panels. The default
        // arrangement has type 0 there, so the pane copies the first one: a script in page view.
        if (arrangement.mSplitState != 0 && arrangement.mSecondPanelType == 0) {
            arrangement.mSecondPanelType = arrangement.mFirstPanelType;
            arrangement.mSecondPaneMode = arrangement.mFirstPaneMode;
        }
        // The panels come after the show flags, because a scene panel's own options override them.
        ReadPanels(saved);
    }
    // The window of a document being opened is made after its file is read.
    if (QSSPWindowPanes* panes = FindPanes())
        Apply(*panes, saved);
    else
        mDocument.KeepSavedPanes(saved);
}

void QSXMLSplitStateNode::Apply(QSSPWindowPanes& panes, const QSSavedPanes& saved) {
    // The default is applied in either case; when nothing was saved, it is the whole result.
    panes.ApplyArrangement(kDefaultArrangement);
    panes.SyncSelection(1);
    if (!saved.mSaved)
        return;
    panes.ApplyArrangement(saved.mArrangement);
    if (!panes.HasSplitView())
        return;
    // Panels map to panes by their order in the file, starting at 1; ReadPanels() keeps at most
    // two, so pane 2 is the highest addressed.
    int pane = 1;
    for (const QSSavedPanes::Pane& kept : saved.mPanes) {
        panes.SetPane(pane, kept.mPanelType, kept.mPaneMode);
        panes.RefreshText(pane);
        if (kept.mPanelType == kScriptType)
            panes.SyncSelection(pane);
        ++pane;
    }
    panes.SetActiveView(saved.mArrangement.mActivePanel);
}

void QSXMLSplitStateNode::ReadPanels(QSSavedPanes& saved) {
    // The walk below moves the cursor, so the element is remembered here and made current again at
    // the end.
    QSXMLNode* splitState = mXML.GetCurrentNode();
    // Only the first two panels count, among the element's own children.
    if (mXML.MoveToFirstChild()) {
        do {
            // Other nodes and unknown elements use up no place: with an unknown element, a script,
            // a scene and an index card panel in that order, the script and the scene are taken.
            // The walk stops there, so the font and options of a third panel have no effect.
            if (mXML.GetNodeType() == kElementNode)
                ReadPanel(saved);
        } while (saved.mPanes.size() < 2 && mXML.MoveToNextSibling());
    }
    mXML.SetCurrentNode(splitState);
}

void QSXMLSplitStateNode::ReadPanel(QSSavedPanes& saved) {
    const PanelKind kind = ReadPanelKind(mXML);
    if (kind.type == 0)
        return;
    QSSPTextData& options = mDocument.GetSPText()->GetTextData();
    QSFontDesc read;
    QSXMLFontAttributes::ReadFontSpec(mXML, read);
    // The panel's font description is applied on top of the current card font, so with two panels
    // the second starts from what the first one left.
    QSFontSpec font = options.GetCardFont();
    QSXMLFontAttributes::ApplyFontDesc(font, read);
    // A font name that the table does not contain is replaced by the script font, and the size is
    // then set to 9 whatever the panel asked for.
    if (!QSFontTable::The().Contains(font.GetName())) {
        font.SetName(QSDefaultFontNames::kScriptFont);
        font.SetSize(kFallbackCardFontSize);
    }
    options.SetCardFont(font);
    if (options.GetCardsAcross() < 1 || options.GetCardsAcross() > kMostCardsAcross)
        options.SetCardsAcross(kDefaultCardsAcross);
    if (kind.type == kSceneViewType)
        ReadScenePanelOptions(mXML, options);
    saved.mPanes.push_back({kind.type, kind.mode});
}
