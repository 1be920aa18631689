#include "script/tags/QSTagServices.h"

QSTagServices& QSTagServices::The() {
    static QSTagServices services;
    return services;
}
