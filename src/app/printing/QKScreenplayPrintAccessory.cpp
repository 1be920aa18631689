/*
 * Builds the script's print tab, fills it from the lists it was given and the shared printing
 * preferences, and writes the user's choices back. The constructor makes the controls first and
 * loads them second; after that, signals keep the two range fields exclusive and grey out controls
 * that do not apply. CheckRanges judges the range of the chosen radio without storing anything,
 * and Save then turns that range into a page range for the spec and stores the rest as
 * preferences. Popups are read by index, so the order of their items is part of the stored format.
 */
#include "app/printing/QKScreenplayPrintAccessory.h"

#include "core/prefs/QSPrintingPrefs.h"
#include "printing/QSPageNavigator.h"
#include "printing/ranges/QSSceneRangeList.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr const char* kTitle = "Quillstone";
constexpr const char* kNoCharacter = "None (the whole script)";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Text(const QString& text) {
    return text.toStdString();
}
} // namespace

QKScreenplayPrintAccessory::QKScreenplayPrintAccessory(std::vector<std::string> characters,
                                                       std::vector<std::string> revisions,
                                                       std::string selectedRevision,
                                                       QWidget* parent)
    : QWidget(parent),
      mCharacters(std::move(characters)),
      mRevisions(std::move(revisions)),
      mInitialSelectedRevision(std::move(selectedRevision)) {
    setWindowTitle(kTitle);
    // Must come before LoadFromPrefs, which uses the controls without checking that they exist.
    BuildControls();
    LoadFromPrefs();
}

void QKScreenplayPrintAccessory::BuildControls() {
    auto* layout = new QVBoxLayout(this);

    auto* ranges = new QGridLayout;
    mPagesOrScenes = new QButtonGroup(this);
    auto* pages = new QRadioButton("Pages:", this);
    auto* scenes = new QRadioButton("Scenes:", this);
    // The ids are given explicitly because checkedId() is compared with kPages and kScenes when
    // the ranges are checked and saved.
    mPagesOrScenes->addButton(pages, kPages);
    mPagesOrScenes->addButton(scenes, kScenes);
    pages->setChecked(true);
    mCustomPageRange = new QLineEdit(this);
    mCustomPageRange->setPlaceholderText("all pages, or a list such as 1-5, 7");
    mCustomSceneRange = new QLineEdit(this);
    mCustomSceneRange->setPlaceholderText("a list such as 1-5, 12A");
    ranges->addWidget(pages, 0, 0);
    ranges->addWidget(mCustomPageRange, 0, 1);
    ranges->addWidget(scenes, 1, 0);
    ranges->addWidget(mCustomSceneRange, 1, 1);
    layout->addLayout(ranges);
    // textEdited reports the user's typing only, not clear() or setText(), so emptying the other
    // field in RangeEdited does not set off a second round.
    connect(mCustomPageRange, &QLineEdit::textEdited, this, [this] { RangeEdited(kPages); });
    connect(mCustomSceneRange, &QLineEdit::textEdited, this, [this] { RangeEdited(kScenes); });
    // idClicked comes from the user's clicks, not from setChecked(), so choosing a radio while the
    // user types does not move the focus. A click leaves the text of both fields as it was.
    connect(mPagesOrScenes, &QButtonGroup::idClicked, this, [this](int id) {
        (id == kScenes ? mCustomSceneRange : mCustomPageRange)->setFocus();
    });

    auto* choices = new QFormLayout;
    mOddOrEvenPages = new QComboBox(this);
    mOddOrEvenPages->addItems({"All Pages", "Odd Pages Only", "Even Pages Only"});
    choices->addRow("Print:", mOddOrEvenPages);
    mCharacterPopup = new QComboBox(this);
    // Entry 0 stands for no character. UpdateEnabling and GetCharacterSideCharacter rely on it
    // being first, with the script's names from index 1 on.
    mCharacterPopup->addItem(kNoCharacter);
    choices->addRow("Character sides:", mCharacterPopup);
    mTopOfPage = new QCheckBox("Character's name at the top of each page", this);
    choices->addRow(QString(), mTopOfPage);
    mPrintOptionPopup = new QComboBox(this);
    // The index is stored as mRevisionSet, and "Pages of Revision" must stay at index 1 to match
    // kPagesOfRevision. Moving an entry would change what a stored preference means.
    mPrintOptionPopup->addItems(
        {"All Pages", "Pages of Revision", "Revised Pages Only", "Unrevised Pages Only"});
    choices->addRow("Revisions:", mPrintOptionPopup);
    mRevisionPopup = new QComboBox(this);
    choices->addRow("Revision:", mRevisionPopup);
    layout->addLayout(choices);
    // Connected only now because UpdateEnabling reads both popups and sets mTopOfPage and
    // mRevisionPopup, so all four must exist before a signal can arrive.
    connect(mCharacterPopup, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    connect(mPrintOptionPopup, &QComboBox::currentIndexChanged, this,
            [this] { UpdateEnabling(); });

    mTitlePage = new QCheckBox("Title page", this);
    mRevisionInColor = new QCheckBox("Revisions in colour", this);
    mTextInColor = new QCheckBox("Coloured text in colour", this);
    mBackToFront = new QCheckBox("Back to front", this);
    mFormatScan = new QCheckBox("Check the script's format before printing", this);
    for (QCheckBox* box : {mTitlePage, mRevisionInColor, mTextInColor, mBackToFront, mFormatScan})
        layout->addWidget(box);
    layout->addStretch();
}

void QKScreenplayPrintAccessory::LoadFromPrefs() {
    for (const std::string& name : mCharacters)
        mCharacterPopup->addItem(Text(name));
    // The tab opens with no character chosen, even if the preferences hold one from an earlier
    // print. The range fields are not filled from the preferences either.
    mCharacterPopup->setCurrentIndex(0);
    for (const std::string& name : mRevisions)
        mRevisionPopup->addItem(Text(name));
    // A name that is not in the list gives -1, which leaves the popup without a choice and makes
    // GetSelectedRevisionName return an empty string.
    mRevisionPopup->setCurrentIndex(mRevisionPopup->findText(Text(mInitialSelectedRevision)));

    QSPrintingPrefs& prefs = QSPrintingPrefs::The();
    mRevisionInColor->setChecked(prefs.mPrintColoredRevisions);
    mTitlePage->setChecked(prefs.mPrintTitlePage);
    mTextInColor->setChecked(prefs.mPrintColoredText);
    mBackToFront->setChecked(prefs.mPrintBackwards);
    mFormatScan->setChecked(QSPrintingPrefs::GetRunFormatAssistant());
    mTopOfPage->setChecked(prefs.mTopOfPage);
    mOddOrEvenPages->setCurrentIndex(QSPrintingPrefs::ToWhichPages(prefs.mWhichPages));
    // A stored index outside the popup falls back to entry 0: with four entries, 3 is kept, while
    // 4 or -1 becomes 0.
    const int option = prefs.mRevisionSet;
    mPrintOptionPopup->setCurrentIndex(option >= 0 && option < mPrintOptionPopup->count() ? option
                                                                                          : 0);
    // Called directly because setCurrentIndex() sends no signal when the index stays the same, as
    // when the stored option is already 0.
    UpdateEnabling();
    prefs.Save();
}

// A disabled control keeps its value, and Save still stores it.
void QKScreenplayPrintAccessory::UpdateEnabling() {
    mRevisionPopup->setEnabled(mPrintOptionPopup->currentIndex() == kPagesOfRevision);
    mTopOfPage->setEnabled(mCharacterPopup->currentIndex() != 0);
}

// At most one field keeps text after typing: with "1-5" under pages, typing "7" under scenes
// selects Scenes and empties the page field.
void QKScreenplayPrintAccessory::RangeEdited(int tag) {
    if (tag == kPages) {
        mPagesOrScenes->button(kPages)->setChecked(true);
        mCustomSceneRange->clear();
    } else if (tag == kScenes) {
        mPagesOrScenes->button(kScenes)->setChecked(true);
        mCustomPageRange->clear();
    }
}

std::string QKScreenplayPrintAccessory::GetCharacterSideCharacter() const {
    if (mCharacterPopup->currentIndex() <= 0)
        return {};
    return Text(mCharacterPopup->currentText());
}

std::string QKScreenplayPrintAccessory::GetSelectedRevisionName() const {
    return mRevisionPopup->currentIndex() < 0 ? std::string()
                                              : Text(mRevisionPopup->currentText());
}

// Only the field of the chosen radio is looked at, so text left in the other one cannot stop the
// print.
std::string QKScreenplayPrintAccessory::CheckRanges(QSScript& script) const {
    if (mPagesOrScenes->checkedId() == kScenes) {
        const std::string scenes = Text(mCustomSceneRange->text());
        // A scene list with no entries passes here and is not reported as matching nothing.
        if (QSSceneRangeList::SplitRangeList(scenes, ", ").empty())
            return {};
        // The converted range is used only to see whether it is empty; Save converts the list
        // again for the spec.
        if (ConvertSceneRangeToPageRange(scenes, script).empty())
            return "No scene of the script matches “" + scenes + "”.";
        return {};
    }
    const std::string pages = Text(mCustomPageRange->text());
    QSSPText* text = script.GetSPText().get();
    if (pages.empty() || text == nullptr)
        return {};
    // The navigator is made only to parse the list against the script's page count and report its
    // error. An empty page field never gets this far.
    const QSPageNavigator navigator(text->Pages().GetPageCount(true), false, pages, *text);
    return navigator.GetError();
}

void QKScreenplayPrintAccessory::Save(QSScript& script, const QSPrintSpec& spec) const {
    // The spec arrives const, so the page range is set through a copy. The caller sees it only
    // because the copy refers to the same print record.
    QSPrintSpec target = spec;
    if (mPagesOrScenes->checkedId() != kPages)
        target.SetPageRange(
            ConvertSceneRangeToPageRange(Text(mCustomSceneRange->text()), script));
    else
        target.SetPageRange(Text(mCustomPageRange->text()));

    QSPrintingPrefs& prefs = QSPrintingPrefs::The();
    prefs.mPrintColoredRevisions = mRevisionInColor->isChecked();
    prefs.mPrintTitlePage = mTitlePage->isChecked();
    prefs.mPrintColoredText = mTextInColor->isChecked();
    prefs.mPrintBackwards = mBackToFront->isChecked();
    QSPrintingPrefs::SetRunFormatAssistant(mFormatScan->isChecked());
    prefs.mTopOfPage = mTopOfPage->isChecked();
    prefs.SetCharacterSides(GetCharacterSideCharacter());
    prefs.mSelectedRevision = GetSelectedRevisionName();
    prefs.mWhichPages = QSPrintingPrefs::ToWhichPages(mOddOrEvenPages->currentIndex());
    prefs.mRevisionSet = mPrintOptionPopup->currentIndex();
    // The spec now holds pages in either case, so this flag is what records that the user chose
    // scenes.
    prefs.SetSceneRange(mPagesOrScenes->checkedId() == kScenes);
    prefs.Save();
}
