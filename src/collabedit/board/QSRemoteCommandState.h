// One command received from another writer while it is applied: its arguments as a stream, the
// script text of the session document it belongs to, the board it names (board commands), who
// sent it and on whose behalf, and the selection and history position it was issued at.
#pragma once

#include "core/bytestreams/QSMemObject.h"
#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSIStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSBaseToken;
class QSDisplayBoard;
class QSSPText;

class QSRemoteCommandState {
public:
    // The payload of a "command" packet: the author's selection, start and end (32 bits each),
    // the author and the history position the command is based on (64 bits each, most
    // significant byte first), the token's length (32 bits)
    // and the token, which opens with the command name. The state's stream holds the token alone,
    // read up to the name. Throws QSException when the header, the token or its name do not fit
    // in the bytes.
    [[nodiscard]] static std::unique_ptr<QSRemoteCommandState>
    FromCommandPayload(const std::vector<std::uint8_t>& payload, std::uint64_t sender,
                       std::shared_ptr<QSSPText> text);
    // Such a payload: the token written after the author's selection, the author and the base
    // position.
    [[nodiscard]] static std::vector<std::uint8_t> CommandPayload(const QSGenericRange<int>& range,
                                                                  std::uint64_t author,
                                                                  std::uint64_t basePosition,
                                                                  const QSBaseToken& token);

    QSRemoteCommandState(const QSRemoteCommandState&) = delete;
    QSRemoteCommandState& operator=(const QSRemoteCommandState&) = delete;

    QSIStream& GetStream() { return *mStream; }
    const std::shared_ptr<QSSPText>& GetText() const { return mText; }
    QSDisplayBoard* GetBoard() const { return mBoard; }
    void SetBoard(QSDisplayBoard* board) { mBoard = board; }
    std::uint64_t GetSender() const { return mSender; }
    std::uint64_t GetAuthor() const { return mAuthor; }
    const std::string& GetName() const { return mName; }
    // The selection the author issued the command at, as received; set again once it was put
    // in order and into the text.
    const QSGenericRange<int>& GetRange() const { return mRange; }
    void SetRange(const QSGenericRange<int>& range) { mRange = range; }
    std::uint64_t GetBasePosition() const { return mBasePosition; }
    // The collaboration controller's key of the document: 0, the main script.
    std::uint32_t GetDocumentKey() const { return 0; }
    // "" for the main script.
    const std::string& GetDocumentName() const { return mDocumentName; }

private:
    QSRemoteCommandState() = default;

    std::unique_ptr<QSMemObject> mToken;
    std::unique_ptr<QSIStream> mStream;
    std::shared_ptr<QSSPText> mText;
    QSDisplayBoard* mBoard = nullptr; // the script's; set while the command is applied
    std::uint64_t mSender = 0;
    std::uint64_t mAuthor = 0;
    std::uint64_t mBasePosition = 0;
    QSGenericRange<int> mRange;
    std::string mName;
    std::string mDocumentName;
};
