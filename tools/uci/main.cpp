// varnock-uci: the engine behind the Universal Chess Interface on standard
// input and output. "varnock-uci bench" (or any command) runs that command,
// waits for it and exits.

#include "UciEngine.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    TUciEngine engine(std::cout);
    if (argc > 1) {
        std::string line;
        for (int i = 1; i < argc; ++i)
            line += std::string(i > 1 ? " " : "") + argv[i];
        engine.Command(line);
        engine.WaitForSearch();
        return 0;
    }
    engine.Run(std::cin);
    return 0;
}
