// The responder-chain protocols of command validation: an object that updates a command's
// element (enables, checks and titles it), and one that validates a menu or toolbar action.
#pragma once

class QAction;
class QSCommandUIObject;

class QKCommandValidator {
public:
    virtual ~QKCommandValidator() = default;

    // True when the object handled the element.
    virtual bool updateCommand(QSCommandUIObject& command) = 0;
    // Told when the application barred the command of an item it was asked to validate, so
    // that it keeps that answer.
    virtual void commandWasValidated() {}
};

// Menus and toolbars share their actions on Qt, so one validation serves both.
class QKUserInterfaceValidations {
public:
    virtual ~QKUserInterfaceValidations() = default;

    // Whether the action is enabled now; the validation may check and retitle it.
    virtual bool validateUserInterfaceItem(QAction& item) = 0;
};
