#include <iostream>

#include "vfg30697/limits_file.h"

// The limits are read before anything else: a missing or unreadable limits file ends
// the program with its error number before the screen is taken over.
int main() {
    static sora::BandLimits limits;
    return sora::LoadLimitsAtStartup(limits, std::cout);
}
