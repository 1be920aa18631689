#include "printing/QSPrintScript.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSPrintedPageDrawer.h"
#include "printing/QSPrintingStrings.h"
#include "script/continueds/QSContinuedsParts.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphSpec.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <memory>
#include <vector>

namespace {

// The notes manager of a script text; null for any other text.
std::shared_ptr<QSScriptNoteMgr> NotesOf(QSMultiPageText& text) {
    auto* script = dynamic_cast<QSSPText*>(&text);
    return script ? script->ScriptNotes().GetScriptNoteMgr() : nullptr;
}

constexpr int kOddPagesOnly = 1;
constexpr int kEvenPagesOnly = 2;
constexpr int kSidesNameSize = 12;
constexpr int kSidesNameBottom = 36;
constexpr int kSidesNameHeaderGap = 31;
constexpr int kAlignLeft = 0;

void PrintPageOf(QSMultiPageText& text, QSPrintContext& context, int page) {
    QSPrintedPageDrawer().DrawPage(text, context, page);
}

// Whether a cue or a speech on the page belongs to the character, named as the sides name it:
// letter case, an extension in parentheses and the blanks around the name do not count.
bool SpeaksOnPage(QSSPText& script, int page, const std::string& character) {
    QSScript* owner = script.GetScript();
    if (!owner)
        return false;
    bool speaks = false;
    script.Elements().VisitElements(
        QSDirection::kForward, script.GetPageRange(page),
        [&](const QSGenericRange<int>& range, int32_t type, const QSElement&) {
            if (type != QSElement::kCharacter && type != QSElement::kDialogue)
                return kVisitContinue;
            const std::string name =
                QSStringUtils::Trim(owner->FindSpeaker(QSPositionSpec(range.start), true).mName);
            speaks = !name.empty() && QSStringUtils::EqualsNoCase(name, character);
            return speaks ? kVisitStop : kVisitContinue;
        });
    return speaks;
}
// The pages the print's revision choice keeps: all, those whose collated set is the named set
// (the active one when no set has the name), the revised pages or the unrevised ones.
class RevisionSelection {
public:
    explicit RevisionSelection(QSSPText* script)
        : mScript(script), mChoice(script ? QSPrintingPrefs::The().mRevisionSet : kAllRevisions) {
        if (mChoice != kNamedRevision)
            return;
        QSRevisionMgr& revisions = script->GetTextData().GetRevisionMgr();
        const QSRevisionObject* named =
            revisions.FindRevisionByName(QSPrintingPrefs::The().mSelectedRevision);
        mNamedIndex = named ? revisions.FindRevisionIndex(named->GetID())
                            : revisions.GetActiveRevisionIndex();
    }

    bool Keeps(int page) const {
        switch (mChoice) {
        case kNamedRevision:
            return mScript->RevisionMarks().GetCollatedRevisionIndex(page) == mNamedIndex;
        case kRevisedPages:
            return mScript->RevisionMarks().IsPageRevised(page);
        case kUnrevisedPages:
            return !mScript->RevisionMarks().IsPageRevised(page);
        default:
            return true;
        }
    }

private:
    static constexpr int kAllRevisions = 0;
    static constexpr int kNamedRevision = 1;
    static constexpr int kRevisedPages = 2;
    static constexpr int kUnrevisedPages = 3;

    QSSPText* mScript;
    int mChoice;
    int mNamedIndex = -1;
};
} // namespace

QSPrintScript::QSPrintScript(const QSPrintContext& context, QSMultiPageText& scriptText,
                             const std::string& name, QSMultiPageText* titlePageText,
                             const std::string& rangeText, bool printTitlePage)
    : QSPrintObject(context, name), mScriptText(scriptText), mTitlePageText(titlePageText),
      mTallDualDialogues(scriptText),
      mNavigator(scriptText.Pages().GetPageCount(true), QSPrintingPrefs::The().mPrintBackwards,
                 rangeText, scriptText),
      mBackwards(QSPrintingPrefs::The().mPrintBackwards),
      mPrintTitlePage(printTitlePage && titlePageText) {}

bool QSPrintScript::PrintScript() {
    ChoosePages();
    // The idle passes keep the marks of the visible scenes only, so the pages printed would
    // show marks that later edits have made stale.
    if (auto* script = dynamic_cast<QSSPText*>(&mScriptText); script && script->GetScript())
        if (QSAutoContinueds* continueds = script->GetScript()->GetAutoContinueds())
            continueds->ProcessWholeText();
    if (!mNavigator.HasPage())
        return true;
    return PrintDocument();
}

void QSPrintScript::ChoosePages() {
    const int whichPages = QSPrintingPrefs::The().mWhichPages;
    const int count = mScriptText.Pages().GetPageCount(true);
    auto* script = dynamic_cast<QSSPText*>(&mScriptText);
    const RevisionSelection revisions(script);
    for (int page = 0; page < count; ++page) {
        if (!mNavigator.IsSelected(page))
            continue;
        if (!revisions.Keeps(page)) {
            mNavigator.Deselect(page);
            continue;
        }
        const bool odd = (page + 1) % 2 == 1;
        if ((whichPages == kOddPagesOnly && !odd) || (whichPages == kEvenPagesOnly && odd))
            mNavigator.Deselect(page);
    }
    const std::string sides = QSStringUtils::Trim(QSPrintingPrefs::The().GetCharacterSides());
    if (!sides.empty() && script) {
        std::vector<int> silent;
        for (mNavigator.Start(); mNavigator.HasPage(); mNavigator.Next())
            if (!SpeaksOnPage(*script, mNavigator.GetCurrentPage(), sides))
                silent.push_back(mNavigator.GetCurrentPage());
        for (int page : silent)
            mNavigator.Deselect(page);
    }
    mNavigator.Start();
}

void QSPrintScript::Print() {
    // The title page belongs before the script's first page, so it comes out first when the
    // pages run front to back and last when they run back to front.
    RunPrinting([this] {
        if (mPrintTitlePage && !mBackwards)
            PrintTitlePage();
        PrintPagesUntilLast();
        if (mPrintTitlePage && mBackwards)
            PrintTitlePage();
    });
}

void QSPrintScript::PrintTitlePage() {
    QSPageNavigator pages(mTitlePageText->Pages().GetPageCount(true), false, std::string(),
                          *mTitlePageText);
    for (; pages.HasPage(); pages.Next()) {
        GetContext().BeginPage();
        PrintPageOf(*mTitlePageText, GetContext(), pages.GetCurrentPage());
        GetContext().EndPage();
    }
    Advance();
}

void QSPrintScript::BeginPrint() {
    mHiddenNotes.emplace(NotesOf(mScriptText));
    mHiddenOmittedScenes.emplace(NotesOf(mScriptText));
    QSAppPrefs& app = QSAppPrefs::The();
    mSavedShowAlts = app.GetShowAlts();
    app.SetShowAlts(false);
    // Hidden alternates change the layout everywhere; otherwise what changed since the pages
    // were counted (the marks of the whole-text pass, a dual dialogue closed) is laid out again.
    if (mSavedShowAlts)
        mScriptText.RecalcAllPages();
    else
        mScriptText.Pages().GetPageCount(true);
}

void QSPrintScript::EndPrint() {
    mHiddenNotes.reset();
    mHiddenOmittedScenes.reset();
    // The pages printed are laid out as the script shows them unless alternates were shown.
    if (!mSavedShowAlts)
        return;
    QSAppPrefs::The().SetShowAlts(true);
    mScriptText.RecalcAllPages();
}

bool QSPrintScript::PrintPage(int) {
    if (mNavigator.HasPage()) {
        PrintPageOf(mScriptText, GetContext(), mNavigator.GetCurrentPage());
        const QSPrintingPrefs& prefs = QSPrintingPrefs::The();
        if (prefs.mTopOfPage && !QSStringUtils::Trim(prefs.GetCharacterSides()).empty())
            DrawSidesName(QSStringUtils::Trim(prefs.GetCharacterSides()));
        mNavigator.Next();
    }
    return !mNavigator.HasPage();
}

void QSPrintScript::DrawSidesName(const std::string& name) {
    auto* script = dynamic_cast<QSSPText*>(&mScriptText);
    const QSElement* heading = script && script->GetScript()
                                   ? script->GetScript()->GetElementList().GetSceneHeading()
                                   : nullptr;
    QSFontSpec font = heading ? heading->GetFontSpec() : QSFontSpec::MakeApplicationFont();
    font.SetStyle(QSFontSpec::kUnderline);
    font.SetSize(kSidesNameSize);
    const int indent = heading ? heading->GetParagraphSpec().GetLeftIndent() : 0;
    const QSGenericRect<int> page = GetContext().GetPageBounds();
    QSGraphics graphics = GetGraphics();
    const int nameHeight = graphics.GetTextExtent(name, font).height;
    // The name's box rises from half an inch above the paper's bottom edge to just above the
    // header; measured from the top that puts the name a few points above the header margin.
    const int height =
        page.height + nameHeight - mScriptText.GetHeaderMargin() - kSidesNameHeaderGap;
    const QSGenericRect<int> box{indent, page.height - (kSidesNameBottom + height),
                                 page.width - indent, height};
    graphics.DrawTextInRect(name, box, kAlignLeft, font, false);
}

std::string QSPrintScript::GetName() {
    return QSStringResourceMgr::GetString(QSPrintingStrings::kScriptPrintName);
}

int QSPrintScript::GetPageCount() {
    return mNavigator.CountSelected() + (mPrintTitlePage ? 1 : 0);
}
