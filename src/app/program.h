#pragma once
// The program from start to end: start-up in its fixed order, the event loop until
// cmQuit, shutdown. Returns the exit code.

namespace sora {

int RunProgram(int argc, char* argv[]);

}  // namespace sora
