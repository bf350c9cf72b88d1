/*
 * Builds the version line from build-time macros; an empty commit drops the whole parenthesis.
 */
#include "app/version.h"

#include "velquor_build_version.h"

namespace velquor {

std::string versionLine(const std::string& program) {
  const std::string commit = VELQUOR_COMMIT;
  return program + " " + VELQUOR_VERSION + (commit.empty() ? "" : " (commit " + commit + ")") + "\n";
}

}  // namespace velquor
