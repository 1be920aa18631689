// The questions that start a collaboration session, as modal dialogs over the front window:
// hosting (a name), joining (a name and a session ID) and the combined one that lists the open
// documents to host or takes a session ID to join. Each shows the collaboration server's host,
// which the factory stores back when the writer confirms. A confirming button waits for a name
// that is not empty once trimmed (and, to join, for a session ID).
#pragma once

#include "core/files/QSFileSpec.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

// One entry of the combined question's list of documents.
struct QKCollabSheetDocument {
    std::string name;
    QSFileSpec file;
    // Rich-text documents are listed but never chosen for the writer.
    bool richText = false;
    bool current = false;
};


class QKCollabHostSheet : public QDialog {
public:
    QKCollabHostSheet(const QString& server, QWidget* parent);
    QLineEdit* NameField() const { return mName; }
    QLineEdit* ServerField() const { return mServer; }
    QPushButton* ConfirmButton() const { return mConfirm; }
    // The trimmed name.
    std::string GetName() const;

private:
    void UpdateButton();
    QLineEdit* mName;
    QLineEdit* mServer;
    QPushButton* mConfirm;
};

class QKCollabJoinSheet : public QDialog {
public:
    QKCollabJoinSheet(const QString& server, const QString& name, QWidget* parent);
    QLineEdit* NameField() const { return mName; }
    QLineEdit* RoomField() const { return mRoom; }
    QLineEdit* ServerField() const { return mServer; }
    QPushButton* ConfirmButton() const { return mConfirm; }
    std::string GetName() const;
    std::string GetRoomID() const;

private:
    void UpdateButton();
    QLineEdit* mName;
    QLineEdit* mRoom;
    QLineEdit* mServer;
    QPushButton* mConfirm;
};

class QKCollabSessionSheet : public QDialog {
public:
    // What the writer chose; the dialog's result is one of these.
    enum Choice { kCancelled = 0, kHost = 1, kJoin = 2 };
    using ListDocuments = std::function<std::vector<QKCollabSheetDocument>()>;

    // openDocument runs the open panel, newFromTemplate the new-from-template command (no
    // button without it); the list is asked again after either.
    QKCollabSessionSheet(const QString& server, const QString& name, ListDocuments list,
                         std::function<void()> openDocument,
                         std::function<void()> newFromTemplate, QWidget* parent);
    QLineEdit* NameField() const { return mName; }
    QLineEdit* RoomField() const { return mRoom; }
    QLineEdit* ServerField() const { return mServer; }
    QListWidget* DocumentList() const { return mDocuments; }
    QPushButton* HostButton() const { return mHost; }
    QPushButton* JoinButton() const { return mJoin; }
    QPushButton* NewFromTemplateButton() const { return mNewFromTemplate; }
    std::string GetName() const;
    std::string GetRoomID() const;
    // The selected document's file; empty without a selection.
    QSFileSpec GetScript() const;
    void UpdateDocuments();

private:
    void UpdateButtons();
    ListDocuments mList;
    std::vector<QKCollabSheetDocument> mShown;
    QLineEdit* mName;
    QLineEdit* mRoom;
    QLineEdit* mServer;
    QListWidget* mDocuments;
    QPushButton* mHost;
    QPushButton* mJoin;
    QPushButton* mNewFromTemplate = nullptr;
};
