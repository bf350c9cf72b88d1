// The puzzle load: at every scene start the record of the current puzzle is
// copied out of the catalogue into the class-wide `Spelwaarden`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace velquor {

class OpslagSpellen : public platform::Component {
 public:
  using Record = std::vector<std::int32_t>;

  // The record loaded last; null until the first load of the process. Each
  // load puts a new array here, and nobody writes into one afterwards.
  static std::shared_ptr<const Record> Spelwaarden;

  void start() override;  // the load

  std::int32_t spelnr() const { return Spelnr; }

 private:
  std::int32_t Spelnr = 0;
};

}  // namespace velquor
