// varnock-rules: a command-line checker of the board's rules.
#include "RulesCli.h"

#include <iostream>

int main(int argc, char** argv) {
    return RunRulesCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
