// The canvas's WebGL2 context, and the renderer's GL loader on the web: the
// WebGL2 functions linked into the program, looked up by name.
#pragma once

#include <string>

namespace velquor::engine {

// Creates a WebGL2 context on the canvas named by `selector` and makes it
// current; false when the browser has no WebGL2.
bool makeWebGl2Context(const std::string& selector);

// The linked function of that name ("glClear") among those the renderer
// uses; null for any other.
void* webGlFunction(const char* name);

}  // namespace velquor::engine
