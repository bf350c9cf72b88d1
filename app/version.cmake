# velquor_version: the version line of every program. Its header is written
# at every build, and touched only when the commit changed, so a new commit
# reaches --version without configuring again and rebuilds one file.
if(EMSCRIPTEN)
  return()
endif()
find_package(Git QUIET)
set(version_dir ${CMAKE_BINARY_DIR}/generated)
add_custom_target(velquor_version_header
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DGIT=${GIT_EXECUTABLE}
          -DVERSION=${PROJECT_VERSION} -DOUTPUT=${version_dir}/velquor_build_version.h
          -P ${CMAKE_CURRENT_LIST_DIR}/write_version.cmake
  BYPRODUCTS ${version_dir}/velquor_build_version.h
  COMMENT "" VERBATIM)
add_library(velquor_version STATIC ${CMAKE_CURRENT_LIST_DIR}/version.cpp)
add_dependencies(velquor_version velquor_version_header)
target_include_directories(velquor_version PRIVATE ${version_dir})
target_link_libraries(velquor_version PUBLIC velquor_options)
