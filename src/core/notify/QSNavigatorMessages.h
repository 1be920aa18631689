// The messages between the navigator and the script views: scenes, paragraphs, character arcs
// and act elements.
#pragma once

#include "core/notify/QSMessage.h"
#include "core/notify/QSSceneTableRow.h"

#include <cstdint>
#include <string>

class QSNavigateSceneMessage : public QSMessage {
public:
    static constexpr const char* kName = "navigate scene";
    explicit QSNavigateSceneMessage(int scene) : mScene(scene) {}
    std::string GetName() const override { return kName; }
    // The number is handed over as given, with no range check here.
    int GetScene() const { return mScene; }

private:
    std::int32_t mScene;
};

// Registered under a different name from the navigate scene message, so a handler that lists only
// one of the two does not receive the other.
class QSSelectSceneMessage : public QSMessage {
public:
    static constexpr const char* kName = "Navigator Selected Scene";
    // -1 selects no scene.
    explicit QSSelectSceneMessage(int scene) : mScene(scene) {}
    std::string GetName() const override { return kName; }
    int GetScene() const { return mScene; }

private:
    std::int32_t mScene;
};

class QSSelectCharacterArcMessage : public QSMessage {
public:
    static constexpr const char* kName = "Select Character Arc";
    explicit QSSelectCharacterArcMessage(std::string character)
        : mCharacter(std::move(character)) {}
    std::string GetName() const override { return kName; }
    std::string GetCharacter() const { return mCharacter; }

private:
    std::string mCharacter;
};

// Carries no payload: the name alone is the signal, and a receiver has to learn from elsewhere
// which element is selected.
class QSSelectActElementMessage : public QSMessage {
public:
    static constexpr const char* kName = "Act Element Selected In Navigator";
    std::string GetName() const override { return kName; }
};

// A message about one row of the scene table; the row kind is its first byte.
class QSParagraphDataMessage : public QSMessage {
public:
    // Copies the row, so the message does not depend on the caller's object staying alive or
    // unchanged while handlers run.
    explicit QSParagraphDataMessage(const QSSceneTableRow& row) : mRow(row) {}
    const QSSceneTableRow& GetRow() const { return mRow; }

private:
    QSSceneTableRow mRow;
};

// Adds only a name to the row payload; the base leaves GetName pure virtual and cannot be sent by
// itself.
class QSNavigateParagraphMessage : public QSParagraphDataMessage {
public:
    static constexpr const char* kName = "navigate paragraph";
    using QSParagraphDataMessage::QSParagraphDataMessage;
    std::string GetName() const override { return kName; }
};

// Has the same payload as the navigate paragraph message, so a handler listed for both must tell
// them apart by name or type.
class QSSelectParagraphMessage : public QSParagraphDataMessage {
public:
    static constexpr const char* kName = "select paragraph";
    using QSParagraphDataMessage::QSParagraphDataMessage;
    std::string GetName() const override { return kName; }
};
