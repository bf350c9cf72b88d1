# The web game: velquor.js and velquor.wasm, the game on engine/web's backend
# with the shared renderer and the font compiled in. tools/web-build.sh
# builds it with emcmake and assembles the page around it (web/).
if(EMSCRIPTEN)
  add_executable(velquor-web ${CMAKE_CURRENT_LIST_DIR}/web_main.cpp)
  target_link_libraries(velquor-web PRIVATE velquor_game velquor_web)
  set_target_properties(velquor-web PROPERTIES OUTPUT_NAME velquor RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web)
  target_link_options(velquor-web PRIVATE
    # Built for speed: code compiled for size runs the start-up's loops
    # several times slower in the browser's first-tier compiler, for 6 KB.
    $<$<CONFIG:Release>:-O3>
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    # The page's content security policy allows no eval.
    -sDYNAMIC_EXECUTION=0
    -sFILESYSTEM=0
    -sMALLOC=emmalloc
    -sSUPPORT_LONGJMP=0
    -sALLOW_MEMORY_GROWTH=1
    -sTEXTDECODER=2
    -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
    # WebGL2 only, no extensions, no GLES emulation: a smaller GL layer.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0
    -sGL_EMULATE_GLES_VERSION_STRING_FORMAT=0 -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0
    -sGL_TRACK_ERRORS=0 -sGL_POOL_TEMP_BUFFERS=0 -sGL_WORKAROUND_SAFARI_GETCONTEXT_BUG=0
    -sINCOMING_MODULE_JS_API=[instantiateWasm] -sSUPPORT_ERRNO=0
    # The script minified, keeping the names the page shares with it.
    --closure=1 --closure-args=--externs=${PROJECT_SOURCE_DIR}/engine/web/closure_externs.js
    # velquor.js.symbols beside it, the wasm's functions by name, for the
    # build's check that no printf came in (tools/web-build.sh).
    --emit-symbol-map)
  # The minifier from npm (tools/setup.sh installs it), the version that reads
  # this Emscripten's output.
  set_target_properties(velquor-web PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;EM_CLOSURE_COMPILER=${PROJECT_SOURCE_DIR}/tools/closure/node_modules/.bin/google-closure-compiler"
    LINK_DEPENDS ${PROJECT_SOURCE_DIR}/engine/web/closure_externs.js)
endif()
