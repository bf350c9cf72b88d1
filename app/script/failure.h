// The two ways a script run stops before its end: a script or command line
// that cannot be read (exit status 2), and a command that fails or an
// expectation that does not hold (exit status 1).
#pragma once

#include <stdexcept>

namespace velquor::script {

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace velquor::script
