// A script-text command received from another writer of a collaboration session: the payload of
// a "command" packet from its header on, applied to a short script once by the host and once by
// a writer who joined. A command may change the text as it says or be dropped; it never crashes,
// and it leaves the selection inside the text.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzScriptDocument.h"
#include "support/collabedit/SilentCollabClient.h"
#include "support/xml/HeadlessDocuments.h"

#include "collabedit/QSQuillstoneCollabDelegate.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "core/collab/QSCollabController.h"
#include "core/commands/QSCommandNames.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/streams/QSIStream.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"

#include <memory>
#include <string>

namespace {

// Builds a fresh SharedScript, wraps the input in a "command" packet from the opposite writer,
// hands it to the session's delegate and checks the selection against the text that remains. Apply
// does this as the host and then as the joiner, so the second pass starts from the typed script
// and not from what the first pass left. The seeds are written against a separate document, with
// offsets meant for the shared script. Both entry points call Ensure before they make a document.
constexpr const char* kTarget = "CollabCommand";
constexpr std::uint64_t kHost = 1;
constexpr std::uint64_t kJoiner = 2;

// The shared script is made from the script template, as every new script is.
void Ensure() {
    static const bool installed = [] {
        QSFuzzEnvironment::EnsureEngineText();
        QSInstallHeadlessDocuments();
        return true;
    }();
    (void)installed;
}

class TakingDelegate : public QSQuillstoneCollabDelegate {
public:
    using QSQuillstoneCollabDelegate::QSQuillstoneCollabDelegate;
    // Answers true without opening the received XML, so the document that SharedScript built and
    // typed into stays the one under test.
    bool DidReceiveDocument(QSCollabController&, std::uint32_t, const QSXMLDocument&) override {
        return true;
    }
};

// One writer's copy of the shared script, "INT. HOUSE - DAY" and a line of action.
struct SharedScript {
    explicit SharedScript(std::uint64_t id)
        : controller(std::make_shared<QSCollabControllerWAMP>([id](QSCollabControllerWAMP& c) {
              return std::make_shared<SilentCollabClient>(&c, id);
          })) {
        // The delegate takes the shared pointer to its controller, which exists only after
        // make_shared has returned, so it is set here and not while the controller is being built.
        controller->SetDelegate(std::make_unique<TakingDelegate>(controller));
        QSSPText& text = Text();
        // The heading fills offsets 0 to 15, the "\r" is at 16 and the action runs from 17 to 26,
        // which makes 27 characters. It is typed before the controller is put in session.
        text.TypeText("INT. HOUSE - DAY\rShe waits.");
        controller->SetUser(id == kHost ? "Host" : "Joiner", QSColor(0, 0, 65535), "w-me");
        // Each copy adds the opposite writer under the session ID that ApplyAs later sets as the
        // packet's sender.
        controller->AddUser(id == kHost ? kJoiner : kHost, "Other", QSColor(65535, 0, 0),
                            "w-other");
        controller->SetState(QSCollabControllerWAMP::kInSession);
        controller->SetWelcomed(true);
        QSCollabDocumentInfo info;
        // The info shares ownership of the document, so the document must already be held by a
        // shared_ptr; shared_from_this throws otherwise.
        info.document = document.Get().shared_from_this();
        info.hostSessionID = kHost;
        info.controlSessionID = kHost;
        controller->AddDocumentInfo(0, info);
        if (id == kHost) {
            controller->HandlePacket(QSCollabPacket(QSCollabPacketType::kSessionStart, 2));
        } else {
            // The joiner is started by a file from the host. It holds an empty script, which does
            // no harm to the typed text because TakingDelegate does not open it.
            QSCollabPacket file(QSCollabPacketType::kFile, SavedXML(), 2);
            file.SetSender(kHost);
            controller->ProcessPacket(file);
        }
        controller->GetDelegate()->DidStartSession(*controller, true);
    }
    // Closes what DidStartSession opened in the constructor, while the document and the controller
    // are both still alive.
    ~SharedScript() { controller->GetDelegate()->WillEndSession(*controller, false, true); }

    QSSPText& Text() { return *document.Get().GetScript().GetSPText(); }
    static std::string SavedXML() {
        static const std::string xml = [] {
            QSFuzzScriptDocument empty;
            return QSFuzzSavedScript(empty.Get());
        }();
        return xml;
    }

    // Declared before the controller, so it is built first and destroyed last.
    QSFuzzScriptDocument document;
    std::shared_ptr<QSCollabControllerWAMP> controller;
};

void ApplyAs(std::uint64_t id, const std::string& payload) {
    SharedScript shared(id);
    QSCollabPacket packet("command", std::vector<std::uint8_t>(payload.begin(), payload.end()), 2);
    packet.SetSender(id == kHost ? kJoiner : kHost);
    // Goes straight to the delegate, past the controller's own ProcessPacket.
    shared.controller->GetDelegate()->HandlePacket(packet);
    // Read after the command, since the command may have changed the length: with "HOUSE" deleted
    // the limit falls from 27 to 22. A caret at the very end, such as 22 to 22, still passes.
    const int length = shared.Text().GetTextLength();
    const QSGenericRange<int> selection = shared.Text().GetSelection();
    QSFuzzRequire(selection.start >= 0 && selection.start <= selection.end &&
                      selection.end <= length,
                  kTarget, "the selection left the text");
}

void Apply(const std::string& payload) {
    ApplyAs(kHost, payload);
    ApplyAs(kJoiner, payload);
}

template <typename... Args>
std::string Seed(QSSPText& text, QSGenericRange<int> selection, std::string_view name,
                 const Args&... args) {
    // The token's argument types are references, so the arguments must outlive it; they do, as
    // temporaries in the seed list last until the call to Seed has returned.
    const QSObjectDelegateToken<QSSPText, const Args&...> token(&text, std::string(name), true,
                                                                 args...);
    QSSPTextCollabCommandDelegate::SendInfo info;
    info.selection = selection;
    // The payload names the joiner as author in both runs, while ApplyAs picks the sender by who
    // receives. In the joiner's own run the author and the sender therefore differ.
    info.author = kJoiner;
    const std::vector<std::uint8_t> bytes =
        QSSPTextCollabCommandDelegate::WriteCommandPayload(info, 0, token);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

int QSFuzzCollabCommand(const uint8_t* data, size_t size) {
    Ensure();
    return QSFuzzRun(kTarget, data, size, Apply);
}

std::vector<QSFuzzSeed> QSFuzzCollabCommandSeeds() {
    Ensure();
    using namespace QSCommandNames;
    QSFuzzScriptDocument document;
    QSSPText& text = *document.Get().GetScript().GetSPText();
    // The "apply-element" seed dereferences this, so the element list must hold an action element.
    const QSElement* action = text.GetElementList()->FindElementByType(QSElement::kAction);
    const QSFontDesc font;
    // Offsets follow the shared script: 5 to 10 is "HOUSE", 0 to 3 is "INT", and 17 to 20 is
    // "She". The "absurd-range" seed has a start above its end and values within 647 of the
    // largest int, where adding a length can overflow.
    return {
        {"type-text", Seed(text, {4, 4}, kTypeText, std::string("NIGHT "))},
        {"delete-text", Seed(text, {0, 0}, kDeleteText, QSGenericRange<int>(5, 10))},
        {"set-text", Seed(text, {2, 2}, kSetText, std::u16string(u"ext"),
                          QSGenericRange<int>(0, 3), false)},
        {"char-typed", Seed(text, {17, 17}, kCharTyped, false, false, false,
                            QSString(std::string("Enter")), font, QSString(std::string()))},
        {"apply-element",
         Seed(text, {17, 20}, kApplyElement, *action, QSGenericRange<int>(17, 20), false)},
        {"background-color", Seed(text, {0, 0}, kBackgroundColor, QSColor(65535, 60000, 50000))},
        {"selection-changed",
         Seed(text, {3, 3}, kSelectionChanged, QSGenericRange<int>(3, 8))},
        {"absurd-range", Seed(text, {-5, 2147483000}, kDeleteText,
                              QSGenericRange<int>(2147483000, -7))},
        {"insert-script-note", Seed(text, {5, 10}, kInsertScriptNote, true, std::int32_t{40})},
        {"lock-script-note",
         Seed(text, {0, 0}, kLockScriptNote, std::int32_t{40}, std::string("w-other"))},
        {"add-alt", Seed(text, {18, 18}, kAddAlt, 1)},
        {"choose-alt", Seed(text, {18, 18}, kChooseAlt, 3)},
        {"expand-dual-dialogue", Seed(text, {0, 0}, kExpandDualDialogue, std::int32_t{17})},
        {"begin-edit-dual-dialogue", Seed(text, {0, 0}, kBeginEditDualDialogue,
                                          std::int32_t{17}, QSGenericRange<int>(0, 4))},
    };
}
