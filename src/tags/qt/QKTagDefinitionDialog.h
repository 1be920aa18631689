// The dialog that edits one tag: its name, its category and the tags it links to. Its links
// popover, a frame inside the dialog, lists the script's other tags with a search field and a
// check box each; the boxes change the dialog's working set of links, and OK hands name,
// category and links to the Tags pane, which may offer to merge with a tag of that name.
#pragma once

#include "core/base/QSUUID.h"
#include "script/tags/QSTagDefinition.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QKTagDisplayMgr;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTableView;

class QKTagDefinitionDialog : public QDialog {
    Q_OBJECT

public:
    // False keeps the dialog open (the pane has said why, or the writer declined the merge).
    using Submit = std::function<bool(const QSUUID& id, const std::string& name,
                                      const QSUUID& categoryID,
                                      const QSTagDefinition::Links& links)>;

    QKTagDefinitionDialog(QKTagDisplayMgr& manager, const QSTagDefinition& tag, Submit submit,
                          QWidget* parent);

    void onOk();
    void showLinksPopover();
    // The script's other tags whose names hold the text, ignoring case, in list order.
    void filterPotentialLinks(const QString& text);
    void setLinked(const QSUUID& id, bool linked);
    bool isLinked(const QSUUID& id) const { return mLinks.count(id) != 0; }
    void updateLinks();

    const QSTagDefinition::Links& getLinksToAdd() const { return mLinks; }
    const std::vector<QSUUID>& potentialLinks() const { return mPotentialLinks; }
    int myCategoryIndex() const { return mCategoryIndex; }
    QLineEdit* labelField() const { return mLabelField; }
    QComboBox* categoryChooser() const { return mCategoryChooser; }
    QTableView* linkedDefTable() const { return mLinkedTable; }
    QPushButton* okBtn() const { return mOk; }
    QFrame* linksPopover() const { return mPopover; }
    QLineEdit* searchBox() const { return mSearch; }
    QListWidget* addLinksTable() const { return mAddLinks; }

private:
    void ReloadPotentialLinks();

    QKTagDisplayMgr& mManager;
    QSUUID mID;
    QSUUID mCategoryID;
    QSTagDefinition::Links mLinks;
    Submit mSubmit;
    int mCategoryIndex = 0;
    std::vector<QSUUID> mPotentialLinks;
    QLineEdit* mLabelField;
    QComboBox* mCategoryChooser;
    QTableView* mLinkedTable;
    QStandardItemModel* mLinkedModel;
    QPushButton* mAddLink;
    QPushButton* mOk;
    QFrame* mPopover;
    QLineEdit* mSearch;
    QListWidget* mAddLinks;
};
