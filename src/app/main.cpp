#include "app/program.h"

int main(int argc, char* argv[]) { return sora::RunProgram(argc, argv); }
