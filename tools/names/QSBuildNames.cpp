// Builds the names database from its plain list at build time:
//     qs_build_names LIST DATABASE
#include "completion/QSNameDatabase.h"

#include "core/base/QSException.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qs_build_names LIST DATABASE\n");
        return 2;
    }
    try {
        QSNameDatabase::Build(QSFile(QSFileSpec(argv[1])), QSFile(QSFileSpec(argv[2])));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qs_build_names: %s\n", e.what());
        return 1;
    }
    return 0;
}
