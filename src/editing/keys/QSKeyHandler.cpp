#include "editing/keys/QSKeyHandler.h"

// Out of line so that the handlers' type information lives in one object file.
QSKeyHandler::~QSKeyHandler() = default;
