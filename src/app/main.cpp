/*
 * Exits with the command line's code when it gives one; otherwise runs the program.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char* argv[]) {
    if (const auto exitCode = sora::AnswerCommandLine(argc, argv, std::cout, std::cerr)) {
        return *exitCode;
    }
    return sora::RunProgram(argc, argv);
}
