# What --version says, and where the program finds its shipped files: installed, beside it
# in ../share/sora; run from the build directory, in the source's data/.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/command_line.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SORA_VERSION="${PROJECT_VERSION}")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/data_files.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SORA_BUILD_DIR="$<TARGET_FILE_DIR:sora>"
                      SORA_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")

