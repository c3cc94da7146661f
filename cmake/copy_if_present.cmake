# cmake -DSOURCE=<file> -DDESTINATION=<file> -P copy_if_present.cmake
# Copies SOURCE to DESTINATION when SOURCE exists and the copy differs; otherwise does nothing.
if(EXISTS "${SOURCE}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}" ONLY_IF_DIFFERENT)
endif()
