#pragma once
// The shipped copies of the data files the program opens by bare name in the current
// directory. An installed program keeps them in its data directory, ../share/sora from
// the directory of its own file (where the help file is looked for too); a program run in
// the directory it was built in takes the data/ directory of its source tree instead.
#include <filesystem>
#include <ostream>

namespace sora {

// The data directory of the program file at programPath, or an empty path when there is
// none. buildDir and sourceDataDir are where this program was built and the data/
// directory of its source; only a program whose directory is buildDir uses the latter.
std::filesystem::path LocateDataDir(const std::filesystem::path& programPath,
                                    const std::filesystem::path& buildDir,
                                    const std::filesystem::path& sourceDataDir);

// LocateDataDir for the running program.
std::filesystem::path ProgramDataDir();

// Copies the shipped data files ("grenzw.txt", "VDE.RES" and "info.txt", those of them
// that dataDir holds) into workDir, never over a file or link that is already there. A
// copy is removed again when it cannot be completed. Names each file on out: copied or
// kept; errors go to err. Returns 0, or 1 when the data directory is unknown or a copy
// failed.
int CopyShippedDataFiles(const std::filesystem::path& dataDir, const std::filesystem::path& workDir,
                         std::ostream& out, std::ostream& err);

// After the report that "grenzw.txt" cannot be read (loadError, an errno): when the file
// is missing and dataDir holds the shipped one, one more line that says where it is and
// how to copy it.
void ReportLimitsFileTemplate(int loadError, const std::filesystem::path& dataDir,
                              std::ostream& out);

}  // namespace sora
