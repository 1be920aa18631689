/*
 * Gives a document's main window its menu bar and its way of closing. The rows of the menus are
 * collected once into a flat list that later windows share; the constructor turns each row into an
 * action that carries its command number and the name of what it performs as properties. A chosen
 * item goes through performItem, which hands it to the validation code together with this window,
 * so the tables hold names and numbers and no handlers. The font and recent document submenus are
 * filled afresh whenever they open, and their handlers must be connected before the menu bar is
 * watched for validation. The document is held weakly, so the window does not keep it alive.
 */
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommand.h"
#include "core/prefs/QKRecentOpenedMgr.h"
#include "core/prefs/QSColor.h"
#include "core/prefs/QSNamedColor.h"
#include "document/QSRozavDocument.h"
#include "text/qt/QKColorPill.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "views/zoom/QSZoomLadder.h"
#include "windows/qt/wrappers/QKFontMenuSource.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVariant>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using Window = QKQuillstoneDocumentWindow;

// Marks a row without a shortcut. It is itself a StandardKey, so it fits the same field as Open or
// Save, and BuildMenus compares against it before it asks for any key bindings.
constexpr auto kNoKey = QKeySequence::UnknownKey;

// The order here is the order on the menu bar. The tags have to be negative, because menuWithTag
// answers null for anything from 0 up and BuildMenus uses its answer without a check. The array's
// size is written out: a row more does not compile, while a row less leaves a zeroed entry with a
// null title, so change the 10 together with the rows.
constexpr std::array<Window::Menu, 10> kMenus = {{
    {Window::kFileMenuTag, "&File"},
    {Window::kEditMenuTag, "&Edit"},
    {Window::kViewMenuTag, "&View"},
    {Window::kReportsMenuTag, "&Reports"},
    {Window::kRevisionsMenuTag, "Rev&isions"},
    {Window::kFormatMenuTag, "F&ormat"},
    {Window::kScriptMenuTag, "&Script"},
    {Window::kBoardMenuTag, "&Board"},
    {Window::kProductionMenuTag, "&Production"},
    {Window::kHelpMenuTag, "&Help"},
}};

// The items of the colour menus: the named colours, each with its pill, in menu order.
constexpr int32_t kTextColorItem = 50061;
// BuildMenus gives a colour pill to rows with this number or the one above. The "Custom..." rows
// of both submenus have numbers of their own, 50062 and 50103, and so get no pill.
constexpr int32_t kHighlightItem = 50101;
// These strings do three jobs. They are the titles, they are the names BuildMenus passes to
// QSColor::FromName for the pill, and their positions are the indexes AddBoardItems passes to
// QSNamedColor::GetColorAtIndex. Reordering them would pair a connector title with another
// colour's number, and an ampersand added for a menu key would change the name that is looked up.
constexpr std::array<const char*, 13> kColorNames = {
    "None", "Pink", "Red",    "Orange", "Yellow", "Olive", "Green",
    "Mint", "Blue", "Violet", "Purple", "Brown",  "Gray",
};
// The rows made from these share one command number and one action, so the title is all that tells
// one size from another. The same holds for the line counts below.
constexpr std::array<const char*, 12> kSizes = {"9",  "10", "11", "12", "13", "14",
                                                "16", "18", "24", "36", "48", "72"};
constexpr std::array<const char*, 4> kSpacesBefore = {"0", "1", "2", "3"};
// Format ▸ Font's family items.
constexpr int32_t kFontNameItem = 50001;
// SubmenuOf looks for this exact text, ampersand included. The dialog item "F&ont…" in the same
// menu has a different text and no submenu, so the two are not confused.
constexpr const char* kFontMenuTitle = "&Font";
// Put on each font item after the source has filled the submenu, since the source is given a
// callback and a tag but no action name.
constexpr const char* kSetFontAction = "performSetFont";
constexpr const char* kOpenRecentAction = "openRecentDocument";

// The titles of the recent documents: each file's name, or its whole path where another of them
// has the same name.
std::vector<QString> RecentDocumentTitles(const std::vector<std::string>& files) {
    // Runs parallel to the files: names[i] is the bare name of files[i], which the loop below
    // relies on.
    std::vector<QString> names;
    for (const std::string& file : files)
        names.push_back(QString::fromStdString(std::filesystem::path(file).filename().string()));
    std::vector<QString> titles;
    for (size_t i = 0; i < files.size(); ++i) {
        // A name counts itself, so only a count above 1 means another file shares it. For
        // /a/Draft, /b/Draft and /b/Notes the counts are 2, 2 and 1, and the titles become
        // /a/Draft, /b/Draft and Notes.
        const bool shared = std::count(names.begin(), names.end(), names[i]) > 1;
        titles.push_back(shared ? QString::fromStdString(files[i]) : names[i]);
    }
    return titles;
}

// The Format menu: its submenus of sizes, styles, paragraph formats and colours, then the
// items on the selection.
void AddFormatItems(std::vector<Window::MenuItem>& items) {
    // Rows appear in the menu in the order they are pushed, and a submenu takes its place where
    // its first row stands. Moving a block of rows therefore moves its whole submenu.
    constexpr int32_t format = Window::kFormatMenuTag;
    items.push_back({format, "F&ont…", kQSFontDialogCommand, kNoKey, "showFontDialog"});
    for (const char* size : kSizes)
        items.push_back({format, size, 50011, kNoKey, "setSize", "&Size"});
    // Joins the sizes above because its submenu title matches theirs character for character. A
    // title that differed even in its ampersand would make SubmenuOf open a second submenu.
    items.push_back({format, "Other…", 1800, kNoKey, "setOtherSize", "&Size"});
    // Four submenus in one table: style, alignment, spacing and leading. The style rows share an
    // action and differ by command number, whereas the rows of the other three each name an action
    // of their own.
    const std::vector<Window::MenuItem> rows = {
        {format, "&Plain", 401, kNoKey, "setStyle", "S&tyle"},
        {format, "&Bold", 402, kNoKey, "setStyle", "S&tyle"},
        {format, "&Italic", 403, kNoKey, "setStyle", "S&tyle"},
        {format, "&Underline", 404, kNoKey, "setStyle", "S&tyle"},
        {format, "D&ouble Underline", 1900, kNoKey, "setStyle", "S&tyle"},
        {format, "&Word Underline", 1901, kNoKey, "setStyle", "S&tyle"},
        {format, "Do&tted Underline", 1902, kNoKey, "setStyle", "S&tyle"},
        {format, "&Strikethrough", 1903, kNoKey, "setStyle", "S&tyle"},
        {format, "Supe&rscript", 1904, kNoKey, "setStyle", "S&tyle"},
        {format, "Subs&cript", 1905, kNoKey, "setStyle", "S&tyle"},
        {format, "&All Caps", 1906, kNoKey, "setStyle", "S&tyle"},
        {format, "All &Lowercase", 1907, kNoKey, "setStyle", "S&tyle"},
        {format, "S&mall Caps", 1908, kNoKey, "setStyle", "S&tyle"},
        {format, "&Left", 412, kNoKey, "alignLeft", "&Alignment"},
        {format, "&Centre", 413, kNoKey, "alignCenter", "&Alignment"},
        {format, "&Right", 414, kNoKey, "alignRight", "&Alignment"},
        {format, "&Justified", 415, kNoKey, "alignFull", "&Alignment"},
        {format, "&Single", 2000, kNoKey, "singleSpace", "S&pacing"},
        {format, "One and a &Half", 2003, kNoKey, "oneAndOneHalfSpace", "S&pacing"},
        {format, "&Double", 2001, kNoKey, "doubleSpace", "S&pacing"},
        {format, "&Very Tight", 2615, kNoKey, "veryTightLeading", "&Leading"},
        {format, "&Tight", 2616, kNoKey, "tightLeading", "&Leading"},
        {format, "&Regular", 2617, kNoKey, "regularLeading", "&Leading"},
        {format, "L&oose", 2618, kNoKey, "looseLeading", "&Leading"},
    };
    items.insert(items.end(), rows.begin(), rows.end());
    for (const char* lines : kSpacesBefore)
        items.push_back({format, lines, 50051, kNoKey, "spaceBefore", "Space &Before"});
    items.push_back({format, "Other…", 2101, kNoKey, "spaceBeforeOther", "Space &Before"});
    // Unlike the connector colours of the Board menu, which get a number each, the named text
    // colours share kTextColorItem. The highlight rows do the same with their own number, so
    // within a submenu the title identifies the colour.
    for (const char* name : kColorNames)
        items.push_back({format, name, kTextColorItem, kNoKey, "setColor", "Te&xt Colour"});
    items.push_back({format, "Custom...", 50062, kNoKey, "setCustomColor", "Te&xt Colour"});
    for (const char* name : kColorNames)
        items.push_back(
            {format, name, kHighlightItem, kNoKey, "textBackgroundColor", "Hi&ghlight"});
    items.push_back(
        {format, "Custom...", 50103, kNoKey, "textCustomBackgroundColor", "Hi&ghlight"});
    // A null title makes a separator. BuildMenus skips the rest of such a row, so its command, key
    // and action have no effect.
    items.push_back({format, nullptr, 0, kNoKey, nullptr});
    items.push_back({format, "&Change Case", 1405, kNoKey, "toggleCase"});
    items.push_back({format, "Page Brea&k", 1413, kNoKey, "insertPageBreak"});
    items.push_back(
        {format, "Revert Paragraph", kQSRevertParagraphCommand, kNoKey, "revertParagraph"});
    items.push_back({format, "Show &Invisibles", 1102, kNoKey, "toggleTextInvisibles"});
    items.push_back({format, "Show O&utline in Script", 1470, kNoKey, "toggleHiddenTextRuns"});
    items.push_back({format, nullptr, 0, kNoKey, nullptr});
    items.push_back({format, "&Reformat…", 1481, kNoKey, "reformatDlg"});
    items.push_back({format, nullptr, 0, kNoKey, nullptr});
    // Rows with command 0 have no number to be found by; the action name is what tells them apart.
    // The 0 is still stored as their tag, the same value TagOf gives for an action without one.
    items.push_back({format, "&Elements…", 0, kNoKey, "elementsDialogue"});
    items.push_back({format, "Page La&yout…", kQSPageLayoutCommand, kNoKey, "pageLayout"});
    items.push_back({format, "&Header and Footer…", 0, kNoKey, "headerAndFooter"});
    items.push_back(
        {format, "Paragraph &Numbers…", 0, kNoKey, "paragraphNumberDialogue"});
    items.push_back({format, "MORE and CONT'D…", 0, kNoKey, "showMoresAndContinueds"});
    items.push_back({format, "&Watermark…", 0, kNoKey, "watermark"});
    items.push_back({format, nullptr, 0, kNoKey, nullptr});
    items.push_back({format, "&Macros…", 0, kNoKey, "editMacros"});
    items.push_back({format, "Ra&vuzAraz…", 0, kNoKey, "editRavuzAraz"});
    items.push_back({format, "Names &Database…", 0, kNoKey, "namesDatabase"});
}

// The Script menu: the title page, omitting a scene, scene numbers and labels, the locked pages,
// the alternates of a speech and the extensions of a cue.
void AddScriptItems(std::vector<Window::MenuItem>& items) {
    constexpr int32_t script = Window::kScriptMenuTag;
    // The pairs O.S. and o.s., and V.O. and v.o., have action names that differ only in the case
    // of their letters, as in processAddOSExtension and processAddosExtension. Keep the spelling
    // exact here and wherever these names are matched.
    const std::vector<Window::MenuItem> rows = {
        {script, "&Title Page…", kQSTitlePageCommand, kNoKey, "openTitlePage"},
        {script, "Target Scr&ipt Length…", kQSTargetScriptLengthCommand, kNoKey,
         "targetScriptLength"},
        {script, nullptr, 0, kNoKey, nullptr},
        {script, "Insert Script &Note", kQSInsertScriptNoteCommand, kNoKey, "addNewScriptnote"},
        {script, "Insert &General Note", kQSScriptNoteItem2450, kNoKey, "addGeneralNote"},
        {script, "Non-Spea&king Character", kQSInsertNonSpeakingCharacterCommand, kNoKey,
         "insertNonSpeakingCharacter"},
        {script, nullptr, 0, kNoKey, nullptr},
        {script, "&Omit Scene", kQSOmitSceneCommand, kNoKey, "omitScene"},
        {script, "Edit Scene Nu&mber…", kQSEditSceneNumberCommand, kNoKey, "editSceneNumber"},
        {script, "La&bel…", kQSLabelCommand, kNoKey, "label"},
        {script, nullptr, 0, kNoKey, nullptr},
        {script, "&Lock Pages", kQSLockPagesCommand, kNoKey, "lockPages"},
        {script, "Unlock '&A' Pages", kQSUnlockAPagesCommand, kNoKey, "unlockAPages"},
        {script, "&Unlock All Pages", kQSUnlockAllPagesCommand, kNoKey, "unlockAllPages"},
        {script, "&Relock Pages", kQSRelockPagesCommand, kNoKey, "relockPages"},
        {script, "A&djust Locked Page…", kQSAdjustLockedPageCommand, kNoKey,
         "adjustCurrentLockedPage"},
        {script, "Lock Ne&w Page", kQSAddLockedPageCommand, kNoKey, "addLockedPage"},
        {script, "Unlock &Page", kQSUnlockPageCommand, kNoKey, "unlockPage"},
        {script, "Edit Locked Page Number…", kQSEditLockedPageNumberCommand, kNoKey,
         "editLockedPageNumber"},
        {script, nullptr, 0, kNoKey, nullptr},
        {script, "Add Alternat&e", kQSDialogueAlternatesCommand, kNoKey, "AddAlt"},
        {script, "Remo&ve Alternate", kQSCycleAlternatesCommand, kNoKey, "RemoveAlt"},
        {script, nullptr, 0, kNoKey, nullptr},
        {script, "cont'd", kQSAddContinuedExtensionCommand, kNoKey, "processAddCONTExtension"},
        {script, "O.S.", kQSAddOSExtensionCommand, kNoKey, "processAddOSExtension"},
        {script, "o.s.", kQSAddLowerOSExtensionCommand, kNoKey, "processAddosExtension"},
        {script, "V.O.", kQSAddVOExtensionCommand, kNoKey, "processAddVOExtension"},
        {script, "v.o.", kQSAddLowerVOExtensionCommand, kNoKey, "processAddvoExtension"},
        {script, nullptr, 0, kNoKey, nullptr},
        {script, "&Highlight Characters…", kQSHighlightCharactersCommand, kNoKey,
         "highlightCharactersDialogue"},
        {script, "&Cast List…", kQSCastListDialogCommand, kNoKey, "castListDialogue"},
        {script, "Replace Character…", 0, kNoKey, "replaceCharacter"},
        {script, "A&ssign Voices…", 0, kNoKey, "editActors"},
    };
    items.insert(items.end(), rows.begin(), rows.end());
}

// The Board menu, which the Ruru Rired's pane answers: new cards, connectors and their colours,
// arranging, the grid and the zoom steps. Its items reach that pane's controller alone, so that
// with the script in front they are off rather than put a picture into the script or zoom it.
constexpr const char* kBoardResponder = "QKRuruRiredViewController";

// The limit to the board's controller is not written in these rows. BuildMenus adds it to each
// item whose menu tag is the Board menu's, so a board command placed in another menu would lose
// it, and a new row here gets it without further work.
void AddBoardItems(std::vector<Window::MenuItem>& items) {
    constexpr int32_t board = Window::kBoardMenuTag;
    constexpr const char* kConnectionColor = "Connection &Color";
    const std::vector<Window::MenuItem> rows = {
        {board, "New &Beat", 2800, kNoKey, "insertNewBeat"},
        {board, "New Beat from &Image…", 5013, kNoKey, "insertImage"},
        {board, nullptr, 0, kNoKey, nullptr},
        {board, "Connect", 50110, kNoKey, "connectorHandler", "Co&nnect"},
        {board, "Connect with Arrow", 50111, kNoKey, "connectorHandler", "Co&nnect"},
        {board, "Connect with Reverse Arrow", 50112, kNoKey, "connectorHandler", "Co&nnect"},
        {board, "Connect with Both Arrows", 50113, kNoKey, "connectorHandler", "Co&nnect"},
        {board, "&Disconnect", 50100, kNoKey, "connectorHandler"},
    };
    items.insert(items.end(), rows.begin(), rows.end());
    // The connectors' colours: each named colour's number beyond the connection colour base.
    constexpr int32_t kConnectionColorBase = 100000;
    // The index picks both the title and the colour, which keeps the two in step as long as
    // kColorNames follows the order of QSNamedColor. A colour with command number n becomes 100000
    // + n. The action is the same setColor that the Format menu uses, so the offset keeps a
    // connector's colour apart from a text colour.
    for (size_t index = 0; index < kColorNames.size(); ++index)
        items.push_back({board, kColorNames[index],
                         kConnectionColorBase + QSNamedColor::GetCommandIdForColor(
                                                    QSNamedColor::GetColorAtIndex(index)),
                         kNoKey, "setColor", kConnectionColor});
    // Follows the same rule as the named colours, with the custom colour's number added to the
    // base, and lands at the end of their submenu.
    items.push_back({board, "Custom...", kConnectionColorBase + QSNamedColor::kCustomColorCommandId,
                     kNoKey, "setCustomColor", kConnectionColor});
    // Kept apart from the first table because the colour rows, which are computed, come between
    // them. The separator at its head closes off the connector items.
    const std::vector<Window::MenuItem> arranging = {
        {board, nullptr, 0, kNoKey, nullptr},
        {board, "Align as &Row", 2862, kNoKey, "AlignItemsAsRow"},
        {board, "Align as Co&lumn", 2860, kNoKey, "AlignItemsAsColumn"},
        {board, "C&ascade", 2858, kNoKey, "cascadeItems"},
        {board, nullptr, 0, kNoKey, nullptr},
        {board, "&Snap to Grid", 2855, kNoKey, "toggleGridSnapping"},
        {board, "Align to &Grid", 2857, kNoKey, "alignToGrid"},
    };
    items.insert(items.end(), arranging.begin(), arranging.end());
    static constexpr std::array<const char*, 9> kZoomLabels = {
        "5%", "25%", "50%", "75%", "100%", "150%", "200%", "250%", "300%"};
    // Commands count up from 13121 by position: "5%" is 13121, "100%" at index 4 is 13125 and
    // "300%" at index 8 is 13129. The next number, 13130, already belongs to the 25% step of the
    // outline editor zoom in the View menu, so a tenth label would collide with it. A label
    // inserted in the middle shifts the numbers of those after it.
    for (size_t step = 0; step < kZoomLabels.size(); ++step)
        items.push_back({board, kZoomLabels[step], static_cast<int32_t>(13121 + step), kNoKey,
                         "changeZoomLevel", "&Zoom"});
}

// The Revisions menu: change tracking, the revision sets and revision mode.
void AddRevisionsItems(std::vector<Window::MenuItem>& items) {
    constexpr int32_t revisions = Window::kRevisionsMenuTag;
    // Accepting or rejecting one change and doing so for all of them are separate commands with
    // separate actions, so the rows do not depend on their titles to be told apart.
    const std::vector<Window::MenuItem> rows = {
        {revisions, "Tur&n On Tracking", kQSTrackChangesMenuCommand, kNoKey, "toggleTrackChanges"},
        {revisions, "&Accept Change", kQSAcceptChangeCommand, kNoKey, "acceptTrackedChange"},
        {revisions, "&Reject Change", kQSRejectChangeCommand, kNoKey, "rejectTrackedChange"},
        {revisions, "Accept A&ll Changes", kQSAcceptAllChangesCommand, kNoKey,
         "acceptAllTrackedChanges"},
        {revisions, "Reject All C&hanges", kQSRejectAllChangesCommand, kNoKey,
         "rejectAllTrackedChanges"},
        {revisions, nullptr, 0, kNoKey, nullptr},
        {revisions, "Revisions…", kQSRevisionsDialogCommand, kNoKey, "revisionsDialogue"},
        {revisions, "Revision &Mode", kQSRevisionModeCommand, kNoKey, "revisionMode"},
        {revisions, "Mark Re&vised", kQSMarkRevisedCommand, kNoKey, "markRevised"},
        {revisions, "&Clear Revised", kQSClearRevisedCommand, kNoKey, "clearRevision"},
    };
    items.insert(items.end(), rows.begin(), rows.end());
}

// The Reports menu: each report opens its dialog over the script window.
void AddReportsItems(std::vector<Window::MenuItem>& items) {
    constexpr int32_t reports = Window::kReportsMenuTag;
    // Each report has its own command and its own action, and none has a shortcut. A new report
    // needs a row here and something that answers its action name.
    const std::vector<Window::MenuItem> rows = {
        {reports, "&Scene Report…", kQSSceneReportCommand, kNoKey, "sceneReport"},
        {reports, "Script &Notes Report…", kQSScriptNoteReportCommand, kNoKey,
         "scriptnoteReport"},
        {reports, "Sc&ript Report…", kQSScriptReportCommand, kNoKey, "scriptReport"},
        {reports, "&Character Report…", kQSCharacterReportCommand, kNoKey, "characterReport"},
        {reports, "&Location Report…", kQSLocationReportCommand, kNoKey, "locationReport"},
        {reports, "C&ast Report…", kQSCastReportCommand, kNoKey, "castReport"},
        {reports, "S&tatistics Report…", kQSStatisticsReportCommand, kNoKey, "statisticsReport"},
        {reports, "Ta&gs Report…", kQSTagsReportCommand, kNoKey, "tagsReport"},
    };
    items.insert(items.end(), rows.begin(), rows.end());
}

// The view menu's zoom steps follow the two zoom items, in the ladder's order.
std::vector<Window::MenuItem> BuildMenuItems() {
    // Each row names its menu, so only the order among rows of the same menu matters. The "Clear
    // Menu" row also creates the recent documents submenu and thereby fixes its place after Open;
    // AddRecentMenu later finds that submenu by its title and puts the files above this item.
    std::vector<Window::MenuItem> items = {
        {Window::kFileMenuTag, "New from &Template…", 0, kNoKey, "newFromTemplate"},
        {Window::kFileMenuTag, "&Open…", 0, QKeySequence::Open, "openDocument"},
        {Window::kFileMenuTag, "Clear Menu", 0, kNoKey, "clearRecentDocuments",
         Window::kRecentMenuTitle},
        {Window::kFileMenuTag, "&Save", kQSSaveCommand, QKeySequence::Save, "saveDocument"},
        {Window::kFileMenuTag, "Save &As…", 0, QKeySequence::SaveAs, "saveDocumentAs"},
        {Window::kFileMenuTag, "Re&vert to Saved", kQSRevertCommand, kNoKey,
         "revertDocumentToSaved"},
        {Window::kFileMenuTag, "Save As Temp&late…", kQSSaveToTemplateCommand, kNoKey,
         "saveDocumentTo"},
        {Window::kFileMenuTag, "Save as P&DF…", kQSSaveAsPDFCommand, kNoKey, "saveAsPDF"},
        {Window::kFileMenuTag, "&Export…", kQSExportCommand, kNoKey, "saveDocumentTo"},
        {Window::kFileMenuTag, "&Print…", kQSPrintCommand, QKeySequence::Print, "printDocument"},
        {Window::kFileMenuTag, "Print Previe&w…", 0, kNoKey, "printPreviewDialogue"},
        {Window::kFileMenuTag, "Co&mpare Scripts…", 0, kNoKey, "scriptCompare"},
        {Window::kFileMenuTag, "Com&bine Files…", 0, kNoKey, "combineFiles"},
        {Window::kFileMenuTag, "Collabo&rate…", 0, kNoKey, "displayCollabDialog"},
        {Window::kFileMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kFileMenuTag, "&Close", 0, QKeySequence::Close, "performClose"},
        {Window::kFileMenuTag, "&Quit", 0, QKeySequence::Quit, "terminate"},
        {Window::kEditMenuTag, "&Undo", kQSUndoCommand, QKeySequence::Undo, "undo"},
        {Window::kEditMenuTag, "&Redo", kQSRedoCommand, QKeySequence::Redo, "redo"},
        {Window::kEditMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kEditMenuTag, "Cu&t", kQSCutCommand, QKeySequence::Cut, "cut"},
        {Window::kEditMenuTag, "&Copy", kQSCopyCommand, QKeySequence::Copy, "copy"},
        {Window::kEditMenuTag, "&Paste", kQSPasteCommand, QKeySequence::Paste, "paste"},
        // The Delete key belongs to the text view, which deletes by its own rules.
        {Window::kEditMenuTag, "&Delete", kQSClearCommand, kNoKey, "deleteSelection"},
        {Window::kEditMenuTag, "Select &All", kQSSelectAllCommand, QKeySequence::SelectAll,
         "selectAll"},
        {Window::kEditMenuTag, "Select Scene", kQSSelectSceneCommand, kNoKey,
         "processCommandFactoryCommand"},
        {Window::kEditMenuTag, "Convert Clip&board to Script", kQSConvertClipboardToScriptCommand,
         kNoKey, "convertClipboardToScript"},
        {Window::kEditMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kEditMenuTag, "&Find…", kQSFindCommand, QKeySequence::Find,
         "performFindPanelAction"},
        {Window::kEditMenuTag, "Find &Next", 0, QKeySequence::FindNext, "findNext"},
        {Window::kEditMenuTag, "Find &Selection", 0, kNoKey, "findSelection"},
        {Window::kEditMenuTag, "&Go To…", kQSGoToCommand, kNoKey, "performFindPanelAction"},
        {Window::kEditMenuTag, "Next Re&vision", kQSNextRevisionCommand, kNoKey,
         "toolbarRevisionButtons"},
        {Window::kEditMenuTag, "Previous Revisi&on", kQSPreviousRevisionCommand, kNoKey,
         "toolbarRevisionButtons"},
        {Window::kEditMenuTag, "Spe&lling…", 0, kNoKey, "spellcheckDialog"},
        {Window::kEditMenuTag, "T&hesaurus…", QKRozavTextView::kThesaurusCommand, kNoKey,
         "lookupWord"},
        {Window::kEditMenuTag, "For&mat Assistant…", 0, kNoKey, "formatAssistant"},
        {Window::kEditMenuTag, "Pr&eferences…", 0, QKeySequence::Preferences, "showPreferences"},
        {Window::kEditMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kEditMenuTag, "Insert &Image…", kQSInsertImageCommand, kNoKey, "insertImage"},
        {Window::kViewMenuTag, "&Page", kQSPageViewCommand, kNoKey, "processViewSegmentedControl"},
        {Window::kViewMenuTag, "&Speed", kQSSpeedViewCommand, kNoKey,
         "processViewSegmentedControl"},
        {Window::kViewMenuTag, "&Normal", kQSNormalViewCommand, kNoKey,
         "processViewSegmentedControl"},
        // The panes of a script window.
        {Window::kViewMenuTag, "Index &Cards", kQSIndexCardsViewCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, "Index Cards wit&h Script", kQSIndexCardsScriptViewCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, "Ou&tline", kQSOutlineViewCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kViewMenuTag, "Split Side b&y Side", kQSSplitSideBySideCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, "Split Stac&ked", kQSSplitStackedCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, "&Unsplit", kQSUnsplitCommand, kNoKey, "performSplitViewCommand"},
        {Window::kViewMenuTag, "S&wap Panes", kQSSwapPanelsCommand, kNoKey,
         "performSplitViewCommand"},
        {Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kViewMenuTag, "Show &Ruler", kQSToggleRulerCommand, kNoKey, "toggleRuler"},
        {Window::kViewMenuTag, "Hide &Images", kQSShowHideImagesCommand, kNoKey,
         "toggleShowHideImages"},
        {Window::kViewMenuTag, "Hide Script Notes", kQSScriptNoteItem2451, kNoKey,
         "toggleScriptNotes"},
        {Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr},
        {Window::kViewMenuTag, "&Zoom In", kQSZoomInCommand, QKeySequence::ZoomIn, "zoomIn"},
        {Window::kViewMenuTag, "Zoom &Out", kQSZoomOutCommand, QKeySequence::ZoomOut, "zoomOut"},
    };
    // Has to stay right after the list above, whose last rows are Zoom In and Zoom Out, because
    // everything is appended. Title and command come from the ladder, so a step added there
    // appears here by itself. The action changeZoomLevel is shared with the Board menu's zoom,
    // whose items are bound to the board's controller.
    for (const QSZoomStep& step : QSZoomLadder::kSteps)
        items.push_back(
            {Window::kViewMenuTag, step.label, step.commandTag, kNoKey, "changeZoomLevel"});
    items.push_back({Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr});
    items.push_back(
        {Window::kViewMenuTag, "Night &Mode", kQSNightModeCommand, kNoKey, "toggleNightMode"});
    items.push_back({Window::kViewMenuTag, "Hide Tool&bar", kQSToggleToolbarCommand, kNoKey,
                     "toggleToolbarShown"});
    items.push_back({Window::kViewMenuTag, "Hide Outline &Editor", kQSHideRozovEdoCommand, kNoKey,
                     "toggleRozovEdo"});
    // The strip's zoom, enabled while it is shown.
    for (const auto& [command, title] : {std::pair<int32_t, const char*>{13130, "25%"},
                                         {13131, "50%"},
                                         {13132, "100%"},
                                         {13133, "200%"},
                                         {13134, "300%"},
                                         {13135, "400%"}})
        items.push_back({Window::kViewMenuTag, title, command, kNoKey, "changeZoomRozovEdoLevel",
                         "Outline Editor Zoom"});
    items.push_back({Window::kViewMenuTag, "Distraction &Free", kQSDistractionFreeCommand,
                     kNoKey, "toggleDistractionFreeMode"});
    // The pane that shows the Ruru Rired.
    items.push_back({Window::kViewMenuTag, "Ruru Rire&d", kQSOtherViewCommand, kNoKey,
                     "performSplitViewCommand"});
    // The window that reads the active script aloud.
    items.push_back(
        {Window::kViewMenuTag, "Speech Contro&l…", 0, kNoKey, "speechControl"});
    // The window that times a writing sprint; every letter of its title is taken.
    items.push_back(
        {Window::kViewMenuTag, "Writing Sprint…", 0, kNoKey, "sprintTimer"});
    items.push_back({Window::kViewMenuTag, nullptr, 0, kNoKey, nullptr});
    items.push_back({Window::kViewMenuTag, "Show Na&vigator", kQSShowHideNavigatorCommand,
                     kNoKey, "toggleNavigator"});
    // The rows of this submenu each have their own command and action, unlike the card counts
    // further down, which share 17041 and changeCardsAcross and differ only by title.
    items.push_back({Window::kViewMenuTag, "&Scenes", kQSShowSceneNavigatorCommand, kNoKey,
                     "showSceneNavigator", "Navi&gator"});
    items.push_back({Window::kViewMenuTag, "Script &Notes", kQSShowNoteNavigatorCommand, kNoKey,
                     "showNoteNavigator", "Navi&gator"});
    items.push_back({Window::kViewMenuTag, "&Characters", kQSShowCharacterNavigatorCommand,
                     kNoKey, "showCharacterNavigator", "Navi&gator"});
    items.push_back({Window::kViewMenuTag, "&Tags", kQSShowTagsNavigatorCommand, kNoKey,
                     "showTagsNavigator", "Navi&gator"});
    // How many index cards a row holds, enabled while the cards have the focus.
    for (const char* count : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"})
        items.push_back(
            {Window::kViewMenuTag, count, 17041, kNoKey, "changeCardsAcross", "Cards &Across"});
    // Each of these five calls adds rows for a single menu that nothing else in this function
    // fills, so their order among themselves does not show. The order of the menus comes from
    // kMenus.
    AddReportsItems(items);
    AddRevisionsItems(items);
    AddFormatItems(items);
    AddScriptItems(items);
    AddBoardItems(items);
    // Tag mode, checked while on, and the tagging of every character's cues.
    items.push_back({Window::kProductionMenuTag, "&Tag Mode", 0, kNoKey, "toggleTagMode"});
    items.push_back({Window::kProductionMenuTag, "Tag &Characters", kQSTagAllCharactersCommand,
                     kNoKey, "tagAllCharacters"});
    items.push_back(
        {Window::kHelpMenuTag, "&About Quillstone", 0, kNoKey, "orderFrontStandardAboutPanel"});
    items.push_back(
        {Window::kHelpMenuTag, "A&cknowledgments", 0, kNoKey, "showAcknowledgments"});
    return items;
}

// The keys of a standard key; Save As, which Qt leaves without a key on desktops that name no
// keys of their own, takes Ctrl+Shift+S there.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey key) {
    // The platform may bind several keys to one standard key, and the item takes them all. With no
    // binding the list is empty and the item simply has no shortcut.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // The fallback applies only when the platform offers nothing, so a desktop's own Save As key
    // is left in force.
    if (keys.isEmpty() && key == QKeySequence::SaveAs)
        keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    return keys;
}

// The menu's submenu of the title, made at its end the first time it is asked for.
QMenu* SubmenuOf(QMenu& menu, const QString& title) {
    // Compares the raw text, ampersand included, and passes over plain items, so an action that
    // happens to have the same title is not taken for the submenu. Only direct children of the
    // menu are looked at; submenus are not searched in depth.
    for (QAction* item : menu.actions()) {
        if (item->menu() != nullptr && item->text() == title)
            return item->menu();
    }
    // The new submenu belongs to the parent menu and is deleted with it.
    return menu.addMenu(title);
}

// Gives 0 for an action that has no tag. The tags of the top menus are negative, so such an action
// can't be mistaken for one of them in menuWithTag.
int32_t TagOf(const QAction* action) {
    const QVariant tag = action->property(QKNSWindow::kTagProperty);
    return tag.isValid() ? tag.toInt() : 0;
}

} // namespace

std::span<const QKQuillstoneDocumentWindow::Menu> QKQuillstoneDocumentWindow::Menus() {
    return kMenus;
}

// The list is built on the first call and kept until the program ends, so the span and the rows
// behind it stay valid for every window. Since it is not built again, rows can't depend on a
// particular window or document; what changes at run time, such as fonts and recent files, is
// added when its submenu opens.
std::span<const QKQuillstoneDocumentWindow::MenuItem> QKQuillstoneDocumentWindow::MenuItems() {
    static const std::vector<MenuItem> items = BuildMenuItems();
    return items;
}

// The document must already be held by a shared_ptr when the window is made. Otherwise
// weak_from_this gives an empty pointer and document() answers null from the start.
QKQuillstoneDocumentWindow::QKQuillstoneDocumentWindow(QSRozavDocument& document, QWidget* parent)
    : QMainWindow(parent), mDocument(document.weak_from_this()) {
    // The menus act on the view the writer works in, also while the menu bar or a placard has the
    // focus for the moment.
    QKResponderChain::TrackFirstResponder(*this);
    BuildMenus();
}

QKQuillstoneDocumentWindow::~QKQuillstoneDocumentWindow() = default;

// Null once the document is gone, so callers have to check. The cast is needed because the weak
// pointer is kept as a base type. Holding on to the result keeps the document alive, so long-lived
// callbacks should ask again instead of storing it.
std::shared_ptr<QSRozavDocument> QKQuillstoneDocumentWindow::document() const {
    return std::dynamic_pointer_cast<QSRozavDocument>(mDocument.lock());
}

// Runs once, from the constructor; a second run would add each menu again. The steps depend on
// each other: the top menus must exist before menuWithTag can find them, the rows before the
// recent files can be placed above "Clear Menu", and the watching comes last.
void QKQuillstoneDocumentWindow::BuildMenus() {
    for (const Menu& entry : Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(entry.title));
        // The tag goes on the action that stands for the menu in the bar, which is where
        // menuWithTag reads it.
        menu->menuAction()->setProperty(QKNSWindow::kTagProperty, entry.tag);
    }
    // Done before the rows, so that the Font submenu is the first entry of the Format menu, above
    // the font dialog's item.
    AddFontMenu();
    for (const MenuItem& entry : MenuItems()) {
        // Null for a tag that is not in kMenus, and the result is used unchecked below. A new menu
        // therefore needs its entry in kMenus before rows may refer to it.
        QMenu* menu = menuWithTag(entry.menuTag);
        if (entry.submenu != nullptr)
            menu = SubmenuOf(*menu, QString::fromUtf8(entry.submenu));
        // Tested after the submenu is resolved, so a row with a submenu title but no title of its
        // own would put the separator inside that submenu.
        if (entry.title == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(QString::fromUtf8(entry.title));
        // The title doubles as the colour's name here, which is why these rows carry no menu key.
        if (entry.command == kTextColorItem || entry.command == kHighlightItem)
            item->setIcon(QKColorPill::PillWithColor(QSColor::FromName(entry.title)));
        // The two properties set here are what the rest of the code goes by: the number for
        // finding the item, the action name for performing and validating it. The visible title
        // can change without affecting either.
        item->setProperty(QKNSWindow::kTagProperty, entry.command);
        item->setProperty(QKMenuValidation::kActionProperty, QString::fromUtf8(entry.action));
        // Narrows who may answer the item. Without it, actions such as insertImage and
        // changeZoomLevel, which the Edit and View menus use too, could be taken by the script's
        // view.
        if (entry.menuTag == kBoardMenuTag)
            item->setProperty(QKMenuValidation::kResponderClassProperty, kBoardResponder);
        if (entry.key != kNoKey)
            item->setShortcuts(KeysOf(entry.key));
        // The item is passed along because performItem needs the properties it carries. With the
        // window as context, Qt drops the connection when the window is destroyed.
        connect(item, &QAction::triggered, this, [this, item] { performItem(item); });
    }
    // Needs the rows in place: the "Clear Menu" row has made the submenu and is its first item,
    // before which the files are inserted.
    AddRecentMenu();
    // Qt calls the slots of a signal in the order they were connected. Being last, validation sees
    // the font and recent items after the two handlers have refreshed them; moved up, it would
    // judge the items of the previous opening.
    QKMenuValidation::WatchMenuBar(*menuBar());
}

void QKQuillstoneDocumentWindow::AddFontMenu() {
    QMenu* fonts = SubmenuOf(*menuWithTag(kFormatMenuTag), QString::fromUtf8(kFontMenuTitle));
    // Connected before the menu bar's validation, which then validates the fresh items.
    connect(fonts, &QMenu::aboutToShow, this, [this, fonts] {
        // Looked up at each opening and not when the window is made, so the application may
        // install the source after the window exists.
        QKFontMenuSource* source = QSAbstractSingleton<QKFontMenuSource>::Instance();
        if (source == nullptr)
            return;
        // The source replaces the submenu's items, so repeated openings do not pile them up. It
        // also connects each item to the callback, so no triggered connection is made here.
        source->Fill(
            *fonts, [this](QAction* item) { performItem(item); }, kFontNameItem);
        // Every family has the same tag and action, and its title says which font is meant.
        // Without the action name the items would have nothing for performItem to carry out.
        for (QAction* item : fonts->actions())
            item->setProperty(QKMenuValidation::kActionProperty, QString::fromUtf8(kSetFontAction));
    });
}

void QKQuillstoneDocumentWindow::AddRecentMenu() {
    QMenu* recent = SubmenuOf(*menuWithTag(kFileMenuTag), QString::fromUtf8(kRecentMenuTitle));
    // Connected before the menu bar's validation, which then validates the fresh items.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        // The loop runs over the list that actions() returned by value, so deleting an item, which
        // also takes it out of the menu, does not disturb it.
        for (QAction* item : recent->actions()) {
            // The path property marks what this handler added at an earlier opening, its separator
            // included. "Clear Menu" does not have it and so stays.
            if (item->property(kRecentPathProperty).isValid())
                delete item;
        }
        // With the old files gone, this is "Clear Menu". On an empty list value(0) gives null
        // instead of failing, and insertAction with null appends at the end.
        QAction* clear = recent->actions().value(0);
        // Read again at each opening, so the submenu shows the list as it is now, including
        // documents opened from another window.
        const std::vector<std::string> files = QKRecentOpenedMgr().GetFiles();
        const std::vector<QString> titles = RecentDocumentTitles(files);
        // Inserting each file before the same item keeps their order: files A and B give A, B,
        // then "Clear Menu".
        for (size_t i = 0; i < files.size(); ++i) {
            auto* item = new QAction(titles[i], recent);
            // The title may be just the file's name, so the full path travels with the item.
            item->setProperty(kRecentPathProperty, QString::fromStdString(files[i]));
            item->setProperty(QKMenuValidation::kActionProperty,
                              QString::fromUtf8(kOpenRecentAction));
            connect(item, &QAction::triggered, this, [this, item] { performItem(item); });
            recent->insertAction(clear, item);
        }
        // The separator gets an empty path, which is still a valid property value, so the next
        // opening deletes it with the files. Left unmarked, one more separator would stay behind
        // each time. With no files there is none, and "Clear Menu" stands alone.
        if (!files.empty())
            recent->insertSeparator(clear)->setProperty(kRecentPathProperty, QString());
    });
}

// Finds top menus only; submenus have no tag and are reached through SubmenuOf. A tag of 0 or more
// is a command number, not a menu, and is turned away before the search.
QMenu* QKQuillstoneDocumentWindow::menuWithTag(int32_t tag) const {
    if (tag >= 0)
        return nullptr;
    for (QAction* top : menuBar()->actions()) {
        if (top->menu() != nullptr && TagOf(top) == tag)
            return top->menu();
    }
    return nullptr;
}

// Searches by the command number stored as the item's tag. Several items can share one number, as
// the font sizes do with 50011, so it suits commands that have a single item.
QAction* QKQuillstoneDocumentWindow::itemWithTag(int32_t command) const {
    return QKMenuValidation::FindCommandItem(*menuBar(), command);
}

// The common way in for table rows, fonts and recent files. A null item gives false, so the result
// of itemWithTag can be passed straight on; otherwise the answer is that of PerformItem.
bool QKQuillstoneDocumentWindow::performItem(QAction* item) {
    return item != nullptr && QKMenuValidation::PerformItem(*item, this);
}

// Goes through close() and so through closeEvent, which means that the menu's Close asks the guard
// just as the window's own close button does.
void QKQuillstoneDocumentWindow::performClose() {
    close();
}

// The guard is asked first, before anything changes. If it refuses, the event is ignored, the
// window stays open, windowWillClose is not emitted and a later attempt asks again. A window
// without a guard closes at once.
void QKQuillstoneDocumentWindow::closeEvent(QCloseEvent* event) {
    if (mCloseGuard && !mCloseGuard()) {
        event->ignore();
        return;
    }
    if (!mClosing) {
        // Set before the signal, so that a slot which closes the window again does not cause a
        // second windowWillClose. The flag is not reset here, so the signal comes at most once in
        // the window's life, even if the window is shown and closed again.
        mClosing = true;
        emit windowWillClose();
    }
    QMainWindow::closeEvent(event);
}
