// Writes the synthetic script written like a real one, of the pages asked for, to a file: what
// tools/time-conversion converts.
// usage: qs_write_realistic_script PAGES FILE
#include "support/xml/RealisticScript.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    const int pages = argc == 3 ? std::atoi(argv[1]) : 0;
    if (pages <= 0) {
        std::cerr << "usage: qs_write_realistic_script PAGES FILE\n";
        return 2;
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << qs::bench::RealisticScriptXML(pages);
    file.close();
    if (!file) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
