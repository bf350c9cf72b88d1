/*
 * Keeps the undo steps as a ring in the settings store, together with the board from before the
 * oldest step. Recording appends at the ring's end; once it is full, the oldest step is first
 * played into that base board. Undo drops the newest step and replays the rest from the base. No
 * state lives in memory: each call reads the ring afresh and writes back what changed.
 */
#include "progress/move_history.h"

#include <algorithm>

#include "progress/progress_keys.h"

namespace velquor {

namespace {
constexpr int kStepBits = 6;
constexpr std::int32_t kStepMask = (1 << kStepBits) - 1;
// The bits of a value's five steps; a damaged value's others (its sign) go.
constexpr std::int32_t kValueMask = (1 << (kStepBits * kStepsPerValue)) - 1;

// Writes only a value that differs from the store's, so that a key the game
// never needed stays away.
void put(platform::SettingsStore& store, const std::string& key, std::int32_t value) {
  if (store.read(key) != value) store.write(key, value);
}

struct Ring {
  int begin = 0;
  int count = 0;
};

// Damaged numbers are forced into range here, so the places computed from them stay within 0..199.
Ring ringIn(const platform::SettingsStore& store) {
  const auto begin = store.read(keys::kZetBegin);
  return {begin >= 0 && begin < kStepCapacity ? begin : 0,
          std::clamp(store.read(keys::kZetAantal), 0, kStepCapacity)};
}

void writeRing(platform::SettingsStore& store, Ring ring) {
  put(store, keys::kZetBegin, ring.begin);
  put(store, keys::kZetAantal, ring.count);
}

int stepAt(const platform::SettingsStore& store, int place) {
  const std::int32_t value = store.read(keys::zetten(place / kStepsPerValue));
  return static_cast<int>((value >> (kStepBits * (place % kStepsPerValue))) & kStepMask);
}

// Place 7 is bits 12 to 17 of value 1. The old step there is cleared first, since places are
// reused; `step` must fit in six bits.
void setStepAt(platform::SettingsStore& store, int place, int step) {
  const std::string key = keys::zetten(place / kStepsPerValue);
  const int shift = kStepBits * (place % kStepsPerValue);
  const std::int32_t value = store.read(key) & ~(kStepMask << shift) & kValueMask;
  put(store, key, value | (step << shift));
}

CubeColours readBase(const platform::SettingsStore& store, const CubeColours& givens) {
  KeptValues values{};
  for (int v = 0; v < kKeptValues; ++v) values[v] = store.read(keys::zetBasis(v));
  return unpackBoard(values, givens).colours;
}

void writeBase(platform::SettingsStore& store, const CubeColours& givens, const CubeColours& board) {
  const KeptValues values = packBoard(board, givens);
  for (int v = 0; v < kKeptValues; ++v) put(store, keys::zetBasis(v), values[v]);
}
}  // namespace

CubeColours afterStep(CubeColours board, int step, const CubeColours& givens) {
  if (step == kRestartStep) return {};
  // Colour 4 goes on to (4 + 1) % 5 = 0, grey again.
  if (step >= 1 && step <= kCubeCount && givens[step] == 0) board[step] = (board[step] + 1) % kColourCount;
  return board;
}

void recordStep(platform::SettingsStore& store, int puzzle, const CubeColours& givens,
                const CubeColours& before, int step) {
  Ring ring = ringIn(store);
  if (!hasSteps(store, puzzle)) {
    put(store, keys::kZetSpel, puzzle);
    // Old packed steps may stay in the store: with a count of 0 they are not read, and each place
    // is cleared before reuse.
    ring = {};
    writeBase(store, givens, before);
  }
  if (ring.count == kStepCapacity) {
    // This must come before the new step is stored, which takes the oldest one's place: with begin
    // 0 and count 200, begin becomes 1, count 199, and the step goes to (1 + 199) % 200 = 0.
    writeBase(store, givens, afterStep(readBase(store, givens), stepAt(store, ring.begin), givens));
    ring.begin = (ring.begin + 1) % kStepCapacity;
    --ring.count;
  }
  setStepAt(store, (ring.begin + ring.count) % kStepCapacity, step);
  ++ring.count;
  writeRing(store, ring);
}

std::optional<CubeColours> takeBackStep(platform::SettingsStore& store, int puzzle,
                                        const CubeColours& givens) {
  if (!hasSteps(store, puzzle)) return std::nullopt;
  Ring ring = ringIn(store);
  --ring.count;
  CubeColours board = readBase(store, givens);
  // Replayed forwards because a restart does not tell which colours it wiped.
  for (int j = 0; j < ring.count; ++j)
    board = afterStep(board, stepAt(store, (ring.begin + j) % kStepCapacity), givens);
  writeRing(store, ring);
  return board;
}

bool hasSteps(const platform::SettingsStore& store, int puzzle) {
  return store.read(keys::kZetSpel) == puzzle && ringIn(store).count > 0;
}

void forgetSteps(platform::SettingsStore& store) { put(store, keys::kZetAantal, 0); }

}  // namespace velquor
