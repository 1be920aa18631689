// An object that a platform timer calls now and then, and the rule that keeps it from
// competing with typing.
#pragma once

class QSPeriodicAction {
public:
    virtual ~QSPeriodicAction() = default;

    // The work of one turn.
    virtual void Perform() = 0;
    // True for work that must go on while the user types.
    virtual bool RunsWhileTyping() const { return false; }
    virtual bool HasWork() const { return true; }

    // One timer turn, as the platform's timers take it: performs the action when it runs while
    // typing, or when the user is not typing and periodic actions are switched on; otherwise
    // the turn is skipped. Answers whether the action performed, so that a timer that fires
    // only once can try again after a skipped turn.
    bool TakeTurn();

    // The user is typing while the last input was a key and the idle measure is not reached.
    static bool IsUserTyping();
    // The switch that the script text view turns off while a key is held down; on at start-up.
    static void SetActionsEnabled(bool enabled);
    static bool AreActionsEnabled();
};
