// The celebration: 34 beats of jiggling out and back, 49 beats of bursting
// outward, then every cube flies up; the end screen follows.
#include "game_end/eindespel.h"
#include "platform/platform.h"

namespace velquor {

namespace {
constexpr int kJiggleBeats = 34;
constexpr int kBurstBeats = 49;
constexpr float kStepFraction = 0.125f;  // an outward step is danspas eighths of the distance
const platform::Vec3 kLiftOff{0, 60, 0};
// Element 56 is left out of the draw, so it never jiggles or bursts.
constexpr int kLastDrawnDancer = kCubeCount - 1;
constexpr int kLargestStep = 4;
}  // namespace

Eindespel::Beat Eindespel::drawSixDancers() {
  Beat beat;
  for (int k = 0; k < kDancersPerBeat; ++k) {
    beat.danspas[k] = platform().randomRange(1, kLargestStep + 1);
    beat.kubusje[k] = platform().randomRange(1, kLastDrawnDancer + 1);
  }
  return beat;
}

void Eindespel::outwardStep(const Beat& beat, int k, platform::Vec3 from) {
  feestArray[beat.kubusje[k]]->translate(from * static_cast<float>(beat.danspas[k]) * kStepFraction);
}

platform::Routine Eindespel::Eindespeldansje() {
  for (std::int32_t b = 1; b <= kJiggleBeats; ++b) {
    const Beat beat = drawSixDancers();
    std::array<platform::Vec3, kDancersPerBeat> huidigeplek;
    for (int k = 0; k < kDancersPerBeat; ++k) {
      huidigeplek[k] = feestArray[beat.kubusje[k]]->position();
      outwardStep(beat, k, huidigeplek[k]);
    }
    co_await platform::wait(tijdA);
    for (int k = 0; k < kDancersPerBeat; ++k)
      feestArray[beat.kubusje[k]]->translate(huidigeplek[k] * static_cast<float>(beat.danspas[k]) *
                                             -kStepFraction);
  }
  co_await platform::wait(tijdA);

  for (std::int32_t b = 1; b <= kBurstBeats; ++b) {
    const Beat beat = drawSixDancers();
    for (int k = 0; k < kDancersPerBeat; ++k) outwardStep(beat, k, feestArray[beat.kubusje[k]]->position());
    co_await platform::wait(tijdA);
  }
  co_await platform::wait(tijdA);

  for (std::int32_t b = 1; b <= kCubeCount; ++b) {
    feestArray[b]->translate(kLiftOff);
    co_await platform::wait(tijdB);
  }
  co_await platform::wait(tijdA);

  // The end screen leads on from the cube. A player who left it for another
  // screen meanwhile (the menu hides it) finds the end screen on the way back.
  const bool cubeShown = Kubusspel->activeSelf();
  Kubusspel->setActive(false);
  if (cubeShown) Eindscherm->setActive(true);
  celebrated_ = true;
}

void Eindespel::DansSpelEinde() { startRoutine(Eindespeldansje()); }

}  // namespace velquor
