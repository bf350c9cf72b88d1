# Writes the version header (cmake -P): VERSION, and the commit of the
# checkout at SOURCE_DIR when GIT can tell it; rewritten only on a change.
cmake_minimum_required(VERSION 3.25)
set(commit "")
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(commit "")
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT
     "// Written by app/write_version.cmake at every build.\n#define VELQUOR_VERSION \"@VERSION@\"\n#define VELQUOR_COMMIT \"@commit@\"\n"
     @ONLY)
