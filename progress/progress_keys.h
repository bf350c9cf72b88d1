// The keys of everything the game remembers between runs. Indexed keys are
// the fixed prefix followed directly by the index in decimal digits.
#pragma once

#include <string>

namespace velquor::keys {

inline constexpr const char* kSpelkeus = "Spelkeus";
inline constexpr const char* kAantalUitgespeeld = "AantalUitgespeeld";

// Entry i of the finished list: "UitgespeeldeSpellen" + i.
inline std::string uitgespeeldeSpellen(int i) { return "UitgespeeldeSpellen" + std::to_string(i); }
// Level L's to-play count: "speellijstG" + L.
inline std::string speellijstG(int level) { return "speellijstG" + std::to_string(level); }
// Entry j of level L's to-play list: "speellijstW" + L + "_" + j.
inline std::string speellijstW(int level, int j) {
  return "speellijstW" + std::to_string(level) + "_" + std::to_string(j);
}
// Level L's all-picked flag: "Niveau" + L + "Gespeeld".
inline std::string niveauGespeeld(int level) { return "Niveau" + std::to_string(level) + "Gespeeld"; }

// Value i (0..3) of puzzle p's kept board: "Bord" + p + "_" + i (progress/kept_boards.h).
inline std::string bord(int puzzle, int i) {
  return "Bord" + std::to_string(puzzle) + "_" + std::to_string(i);
}
// The steps of the current puzzle that can be undone (progress/move_history.h):
// the puzzle they belong to, how many are kept, where the oldest sits in the
// ring of packed steps, the board before the oldest, and the packed steps.
inline constexpr const char* kZetSpel = "ZetSpel";
inline constexpr const char* kZetAantal = "ZetAantal";
inline constexpr const char* kZetBegin = "ZetBegin";
inline std::string zetBasis(int i) { return "ZetBasis" + std::to_string(i); }
inline std::string zetten(int k) { return "Zetten" + std::to_string(k); }

// Largest valid counts: loops over stored counts stop there, so a damaged
// store cannot make them run for ever or past the lists they fill.
inline constexpr int kMaxFinished = 1000;
inline constexpr int kMaxToPlay = 249;

}  // namespace velquor::keys
