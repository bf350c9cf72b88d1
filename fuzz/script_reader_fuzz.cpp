// The script reader against any text: it either reads the script or reports
// why it cannot (Malformed); nothing else may escape, and nothing may crash.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/script/failure.h"
#include "app/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  try {
    velquor::script::readScript(text);
  } catch (const velquor::script::Malformed&) {
  }
  return 0;
}
