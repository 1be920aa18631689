#include "core/ui/QSCollabJoinSessionDialog.h"

bool QSCollabJoinSessionDialog::Run() {
    return !GetFirstText().empty() && !GetSecondText().empty() && !GetThirdText().empty();
}
