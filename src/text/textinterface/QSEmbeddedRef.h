// The embedded-object record that a style run of a text may hold: a dual dialogue, an
// image and the other objects that sit in the text as one character.
#pragma once

class QSEmbeddedRef {
public:
    static constexpr int kNone = 0;
    static constexpr int kDualDialogue = 3;

    virtual ~QSEmbeddedRef() = default;

    virtual int GetKind() const = 0;
};
