// The find window: a Find tab that finds and replaces through the active script or the Ruru
// Rired, with its find and replace histories and the elements to search, and a Go To tab that
// goes to a page, scene, paragraph, bookmark, revision or header label and steps to the next or
// previous one. It owns the find engine and the go-to finders; the pages of the find dialog
// give it their logic.
#pragma once

#include "find/QSDocFindReplace.h"
#include "find/QSPageFinder.h"
#include "find/QSParagraphFinder.h"
#include "find/QSSceneFinder.h"
#include "views/find/QSParDataFinder.h"
#include "views/find/QSRevisionFinder.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QKFindReplacePage;
class QKGotoPage;

class QKFindController : public QWidget {
    Q_OBJECT

public:
    // The tabs.
    enum Tab { kFindTab = 0, kGoToTab = 1 };
    // An element of the list and whether its paragraphs are searched.
    using Element = std::pair<std::string, bool>;

    explicit QKFindController(QWidget* parent = nullptr);
    ~QKFindController() override;

    // The pages whose logic the buttons run; not owned.
    void setPages(QKFindReplacePage* findPage, QKGotoPage* gotoPage);

    // --- The Find tab's choices.
    std::string findStdString() const;
    std::string replaceStdString() const;
    void setFindText(const std::string& text);
    void setReplaceText(const std::string& text);
    bool matchCase() const;
    bool wholeWords() const;
    bool findBackwards() const;
    void setResultsLabel(const std::string& text);
    std::string resultText() const;
    // The buttons of the Find tab.
    void enableButtons(bool on);
    bool isTextPane() const { return mIsTextPane; }

    // Each text once, the most recent first; an empty text is not kept.
    void addToFindHistory(const std::string& text);
    void addToReplaceHistory(const std::string& text);
    void updateFindHistory() { addToFindHistory(findStdString()); }
    void updateReplaceHistory() { addToReplaceHistory(replaceStdString()); }
    std::vector<std::string> findHistory() const;
    std::vector<std::string> replaceHistory() const;

    void setElements(const std::vector<Element>& elements);
    std::vector<Element> elements() const;

    // --- The Go To tab.
    int goToType() const;
    // A type the list does not hold becomes 0.
    void setGoToType(int type);
    void setGoToTypes(const std::vector<std::string>& names);
    std::vector<std::string> goToTypes() const;
    void setGoToPage(const std::string& page);
    void setGoToScene(const std::string& scene);
    void setGoToParStart(const std::string& text);
    // The element of a paragraph go-to, by its place in the element list.
    void setGoToParElement(int index);
    void setBookmarks(const std::vector<std::string>& names);
    void setLabels(const std::vector<std::string>& names);
    void setRevisions(const std::vector<std::string>& names);
    // The row chosen in the list of the current type; -1 for none.
    void selectItem(int row);
    void setTextPaneActive(bool active);
    bool isTextPaneActive() const { return mTextPaneActive; }
    // Whether Go has a target for the current type.
    bool canGo() const;
    // Go is the default button while it can go, otherwise Next.
    void updateDefaultButton();
    void updateCanGo();

    void selectFind();
    void selectGoto();
    void selectGotoPane(int type);
    int currentTab() const;
    // The find engine and the paragraph finder start again from the selection.
    void setupFindReplace();

    QSDocFindReplace& findReplace() { return mFindReplace; }
    QSParDataFinder& parDataFinder() { return mParDataFinder; }
    QPushButton& goButton() const { return *mGoButton; }
    QPushButton& nextButton() const { return *mNextButton; }
    QPushButton& findButton() const { return *mFindButton; }
    QPushButton& replaceAllButton() const { return *mReplaceAllButton; }

public slots:
    void find();
    void replace();
    void replaceAll();
    void next() { nextWithDirection(0); }
    void previous() { nextWithDirection(1); }
    void go();
    void selectAll() { setAllElements(true); }
    void deselectAll() { setAllElements(false); }

signals:
    // The writer switched an element of the list on or off.
    void elementsChanged();

protected:
    // Return and Enter press the shown page's default button, from any field.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* DefaultButton() const;
    void Layout();
    QWidget* MakeFindTab();
    QWidget* MakeGoToTab();
    void nextWithDirection(int direction);
    void setAllElements(bool on);
    void GoToTypeChanged();
    QListWidget* CurrentItemList() const;
    std::string SelectedDescription() const;
    // The element list's name at the paragraph go-to's choice; empty for none.
    std::string ParagraphElement() const;

    QSDocFindReplace mFindReplace{nullptr};
    QSParagraphFinder mParagraphFinder;
    QSParDataFinder mParDataFinder;
    QSPageFinder mPageFinder;
    QSRevisionFinder mRevisionFinder;
    QSSceneFinder mSceneFinder;
    QKFindReplacePage* mFindPage = nullptr;
    QKGotoPage* mGotoPage = nullptr;
    bool mIsTextPane = false;
    bool mTextPaneActive = false;

    QTabWidget* mTabs;
    QComboBox* mFindField;
    QComboBox* mReplaceField;
    QCheckBox* mMatchCase;
    QCheckBox* mWholeWords;
    QCheckBox* mFindBackwards;
    QListWidget* mElements;
    QLabel* mResult;
    QPushButton* mFindButton;
    QPushButton* mReplaceButton;
    QPushButton* mReplaceAllButton;
    QComboBox* mGoToTypeCombo;
    QStackedWidget* mTargets;
    QLineEdit* mPageField;
    QLineEdit* mSceneField;
    QComboBox* mElementsCombo;
    QLineEdit* mParStartField;
    QListWidget* mBookmarks;
    QListWidget* mRevisions;
    QListWidget* mLabels;
    QPushButton* mPreviousButton;
    QPushButton* mNextButton;
    QPushButton* mGoButton;
};
