#include "board/opslag_spellen.h"

#include <string>

#include "board/catalogue.h"
#include "menu/menu.h"
#include "platform/platform.h"

namespace velquor {

namespace {
// Loaded while no puzzle number is set yet.
constexpr std::int32_t kFallbackPuzzle = 17;

std::shared_ptr<const OpslagSpellen::Record> copyOfRecord(std::int32_t number) {
  const auto record = catalogueRecord(number);
  return std::make_shared<const OpslagSpellen::Record>(record.begin(), record.end());
}
}  // namespace

std::shared_ptr<const OpslagSpellen::Record> OpslagSpellen::Spelwaarden;

void OpslagSpellen::start() {
  Spelnr = Menu::Keuze > 0 ? Menu::Keuze : kFallbackPuzzle;
  if (!catalogueRecord(Spelnr).empty()) {
    Spelwaarden = copyOfRecord(Spelnr);
  } else if (!Spelwaarden) {
    // A damaged stored choice on the first start of a process: there is no
    // earlier record to keep, and the board needs one.
    platform().log("puzzle " + std::to_string(Spelnr) + " does not exist; puzzle " +
                   std::to_string(kFallbackPuzzle) + " is loaded instead");
    Spelnr = kFallbackPuzzle;
    Spelwaarden = copyOfRecord(Spelnr);
  }
}

}  // namespace velquor
