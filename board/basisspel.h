// The board set-up: at every scene start the loaded record becomes the table
// of givens `hetSpel`, every cube gets its start look (its kept colour, on a
// free cube the player coloured) and is hidden, and the reveal `Kubusloop`
// shows the cubes one by one along a path over the surface.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "play/cube_table.h"

namespace velquor {

class Eindespel;

class Basisspel : public platform::Component {
 public:
  // Indexed by cube number; entry 0 belongs to no cube.
  using Givens = std::array<std::int32_t, kCubeCount + 1>;
  static constexpr int kLookCount = 5;  // grey, then colour indices 1..4

  // Element n is the object of cube n, set in the scene.
  std::array<platform::Object*, kCubeCount + 1> kubusArray{};
  // Element c is the start look of colour index c, set in the scene.
  std::array<const platform::Material*, kLookCount> aanvangKleur{};

 private:
  platform::Renderer* grijp = nullptr;
  std::int32_t Spelarraylengte = 0;

 public:
  // Given colour index by cube number, 0 for a free cube; empty until the
  // first set-up of the process, then replaced at every set-up.
  static std::optional<Givens> hetSpel;

 private:
  const float korteTijd = 0.04f;

 public:
  Eindespel* SpelEinde = nullptr;  // set in the scene

  void start() override;  // the set-up
  // The set-up found the puzzle's kept board solved.
  bool solvedAtStart() const { return solvedAtStart_; }
  // Hands a solved board over to the celebration; each call starts one run.
  void EindProcedure();

 private:
  platform::Routine Kubusloop();

  bool solvedAtStart_ = false;
};

}  // namespace velquor
