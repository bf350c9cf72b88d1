// The end of a puzzle: `Feest` records a solved puzzle in the stored finished
// list and hands over to the board's EindProcedure; the dance `Eindespeldansje`
// jiggles, bursts and lifts the cubes, then shows the end screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "play/cube_table.h"

namespace velquor {

class Basisspel;

class Eindespel : public platform::Component {
 public:
  platform::Object* Kubusspel = nullptr;   // the big cube, hidden when the dance ends
  platform::Object* Eindscherm = nullptr;  // the end screen, shown when the dance ends
  // Elements 1..56 dance; element 0 is never touched. Set in the scene.
  std::array<platform::Object*, kCubeCount + 1> feestArray{};

 private:
  const float tijdA = 0.03f;  // the beat pause
  const float tijdB = 0.01f;  // the lift-off pause

 public:
  std::vector<std::int32_t> UitGespeeldLijst;  // finished puzzles, read and new

 private:
  std::int32_t AantalUit = 0;
  std::int32_t UitgespeeldSpel = 0;
  std::int32_t HuidigeSpel = 0;
  bool AlUitGespeeld = false;

 public:
  Basisspel* SpelBasis = nullptr;  // set in the scene

  // The board is solved: record the puzzle if it is new, then celebrate.
  void Feest();
  // A new run of the dance, not yet started; its owner starts it.
  platform::Routine Eindespeldansje();
  // Bound to a control in the scene: starts one more run of the dance.
  void DansSpelEinde();
  // True once a run of the dance has ended in this scene: the cubes have flown
  // away and the end screen is the way on.
  bool celebrated() const { return celebrated_; }

 private:
  bool celebrated_ = false;

  static constexpr int kDancersPerBeat = 6;
  // One beat's draw: dancer k is element kubusje[k] with step size danspas[k].
  struct Beat {
    std::array<std::int32_t, kDancersPerBeat> danspas{};
    std::array<std::int32_t, kDancersPerBeat> kubusje{};
  };
  Beat drawSixDancers();
  // Moves dancer k away from the origin by danspas/8 of `from`, its position.
  void outwardStep(const Beat& beat, int k, platform::Vec3 from);
};

}  // namespace velquor
