// The script document: a script with its script text, the text of its title page and the
// writers whose changes its texts mark. The document is its script text's change tracker.
#pragma once

#include "core/documents/QSWriterManager.h"
#include "core/notify/QSObserver.h"
#include "document/QSRozavDocument.h"
#include "document/QSSPCommandHndlr.h"
#include "document/QSSPWindowPanes.h"
#include "script/notes/StHideScriptNotes.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QSElement;
class QSElementList;
class QSIDataStream;
class QSMultiPageText;
class QSScript;
class QSSPText;

// One paragraph of a title page: the line it starts on (counted from 1), its font size, its
// alignment (0 left, 1 centre, 2 right, 3 justified) and its text, lines broken by "\r".
struct QSTitlePageItem {
    int32_t mLine = 1;
    int32_t mFontSize = 12;
    int32_t mAlignment = 0;
    std::string mText;
};

class QSSPDocument : public QSRozavDocument, public QSSPCommandHndlr {
public:
    // A new script with the elements of a new script. The platform document is not owned; it
    // owns this document.
    explicit QSSPDocument(QSPlatformDocument* platformDocument);
    ~QSSPDocument() override;

    QSScript& GetScript() const { return *mScript; }
    QSSPText* GetSPText() const override;
    QSMultiPageText& GetTitlePageText() const { return *mTitlePage; }
    // The title page held by whoever shows it, as the script text is.
    const std::shared_ptr<QSMultiPageText>& GetSharedTitlePageText() const { return mTitlePage; }
    // The script text or the title page.
    bool ShowsPagedText(const QSMultiPageText& text) const override;
    // The script text's element types become the list's: paragraphs of removed elements move to
    // the default element, new elements get style sheets of their own.
    void ReplaceElements(QSElementList& elements);

    // Numbers the element's paragraphs from the first paragraph, or from the heading of the
    // caret's scene, through the scene-number manager. Without keep existing, a script that has
    // numbers asks first, and any answer but Yes changes nothing. Answers whether it numbered;
    // the document is then marked changed. No undo step is made.
    bool RenumberSceneNumbers(const QSElement& element, bool keepExisting,
                              const std::string& startNumber, bool fromCurrentScene, bool restart,
                              const QSElement* restartElement);
    // After a question that names the element, the numbers of its paragraphs go.
    bool DeleteSceneNumbers(const QSElement& element);

    // The preview counts its use, and shows the script without its notes and omitted scenes
    // until it ends.
    void BeginPrintPreview() override;
    void EndPrintPreview() override;

    QSWriterManager* GetWriterManager() override { return &mWriters; }
    // Through the script text, dual dialogues' columns and alternates included.
    void AcceptOrRejectAll(bool accept) override;
    // The tracking switch of the script text (0 off, accepting or rejecting every change first,
    // 1 on); the caret is set again at its place. Answers whether the state changed: a switch
    // the text's delegate refused changes nothing.
    bool SetTrackingChanges(uint8_t state, bool accept);
    // Also in dual dialogues' columns and in alternates: turning tracking off would resolve
    // those too.
    bool HasTrackedChanges() const;

    // A report command (2600 to 2608): records its usage event, then opens its dialog through
    // the installed report runner. Any other number does nothing.
    void RunReport(int command);

    // The status bar's captions. The keys are named as this platform's keyboards label them:
    // Command is "Ctrl", Control is "Meta" and Option is "Alt". The element shortcuts, up to the
    // first kCommandKeyShortcuts of them, and a hint to hold Command and Control for the others.
    static constexpr int kCommandKeyShortcuts = 13;
    std::string GetCommandKeyCaption() const;
    // The element shortcuts after the first kCommandKeyShortcuts; empty when there are none.
    std::string GetMoreElementsCaption() const;
    // The macros the held keys would play, each as "[key] name ", with the states of Shift,
    // Command and Option.
    std::string GetOptionKeyCaption(bool shift, bool command, bool option) const;
    // The element of the selection's paragraph and a hint to hold Command for the elements.
    std::string GetStatusHint() const;

    // The panes the file asked for, kept while the document has no script window: the window
    // shows them once it is made.
    void KeepSavedPanes(const QSSavedPanes& panes) { mKeptPanes = panes; }
    const QSSavedPanes& GetKeptPanes() const { return mKeptPanes; }
    QSSavedPanes TakeKeptPanes() { return std::exchange(mKeptPanes, QSSavedPanes()); }

    // Reads a script or template file of the older binary formats, meant for a new document.
    // The keyed binary layout is refused with its reason; anything else must be of the older
    // layout, or QSNotAQuillstoneFileException is raised. Both leave the stream rewound.
    void Read(QSIDataStream& stream);

    // The script takes the elements of the multi-camera template.
    void ApplyMultiCameraElements();

    // The six entries a new title page starts from.
    static const std::vector<QSTitlePageItem>& GetDefaultTitlePageTemplate();
    // The default title page with its first, second and sixth entries replaced by the texts
    // that are not empty.
    void ApplyTitlePageTemplate(const std::string& first, const std::string& second,
                                const std::string& sixth);
    // The title page becomes the items, each on its line, in the default script font.
    void SetTitlePageFromItems(const std::vector<QSTitlePageItem>& items);

private:
    // Hears "Doc Modified" about the script and its text. A change the undo history does not
    // hold (an ignored spelling, a card's text, a note's data) marks the document edited, so
    // that closing it asks to save the change; the history's own steps, and the undo objects
    // replayed by them, leave the edited state to the history.
    class ChangeObserver : public QSObserver {
    public:
        explicit ChangeObserver(QSSPDocument& document);
        ~ChangeObserver() override;
        void Notify(const QSNotification& notification) override;

    private:
        QSSPDocument& mDocument;
    };

    QSSPDocument(QSPlatformDocument* platformDocument, std::unique_ptr<QSScript> script);

    std::unique_ptr<QSScript> mScript;
    std::shared_ptr<QSMultiPageText> mTitlePage;
    QSWriterManager mWriters;
    QSSavedPanes mKeptPanes;
    std::optional<StHideScriptNotes> mPreviewHidesNotes;
    std::optional<StHideOmittedScenes> mPreviewHidesOmittedScenes;
    // Last: it goes first, before the script it hears.
    ChangeObserver mChangeObserver{*this};
};
