#pragma once
#include <string>

namespace sora {

// The full path of the running program's own file; empty when the system does not tell.
std::string ProgramPath();

}  // namespace sora
