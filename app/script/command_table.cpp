/*
 * Maps each script command's name to a small handler that passes already parsed arguments to the
 * headless game. The table at the end joins name, argument kinds, usage text and handler, and
 * findCommand() searches it. Handlers do not check how many arguments came: they rely on the kinds
 * in their table row, so a row and its handler must change together. A command's words and numbers
 * sit in separate lists, each counted from 0. Failures leave as exceptions, either from the driver
 * or as CommandFailed from `expect`.
 */
#include "app/script/command_table.h"

#include <array>

#include "app/driver/game_state.h"
#include "app/script/expectation.h"
#include "app/script/failure.h"
#include "app/script/script.h"

namespace velquor::script {

namespace {
using driver::HeadlessGame;
using platform::Vec2;

// The cast drops any fraction, so this is meant for the kinds i, c and p. A missing number throws
// std::out_of_range through at().
int whole(const Command& command, std::size_t i) { return static_cast<int>(command.numbers.at(i)); }
float decimal(const Command& command, std::size_t i) { return static_cast<float>(command.numbers.at(i)); }
// Takes two neighbouring numbers, so in a drag index 0 gives X1 Y1 and index 2 gives X2 Y2.
Vec2 point(const Command& command, std::size_t i) { return {decimal(command, i), decimal(command, i + 1)}; }
// The optional frame count that ends a drag or a pinch.
int stepsOf(const Command& command) { return command.numbers.size() > 4 ? whole(command, 4) : 10; }

void start(HeadlessGame& game, const Command&, std::ostream&) { game.start(); }

// The number goes to the clock directly, without the narrowing to float that decimal() does.
void wait(HeadlessGame& game, const Command& command, std::ostream&) {
  game.clock().wait(command.numbers[0]);
}

void frames(HeadlessGame& game, const Command& command, std::ostream&) {
  game.clock().frames(whole(command, 0));
}

// VALUE is the second argument but the first number, hence index 0. Saving is left to the `save`
// command.
void set(HeadlessGame& game, const Command& command, std::ostream&) {
  game.store().write(command.words[0], whole(command, 0));
}

void save(HeadlessGame& game, const Command&, std::ostream&) { game.store().save(); }

void pressCubeCommand(HeadlessGame& game, const Command& command, std::ostream&) {
  // Optional arguments come together, so a second number means that both DX and DY are there.
  const Vec2 moved = command.numbers.size() > 1 ? point(command, 1) : Vec2{0, 0};
  game.pressCube(whole(command, 0), moved);
}

void tapCommand(HeadlessGame& game, const Command& command, std::ostream&) { game.tap(point(command, 0)); }

void dragCommand(HeadlessGame& game, const Command& command, std::ostream&) {
  game.drag(point(command, 0), point(command, 2), stepsOf(command));
}

void pinchCommand(HeadlessGame& game, const Command& command, std::ostream&) {
  game.pinch(point(command, 0), decimal(command, 2), decimal(command, 3), stepsOf(command));
}

void click(HeadlessGame& game, const Command& command, std::ostream&) {
  std::string target = command.words[0];
  // Rebuilds the form in which buttons name their target: the word KleurSpel and the number 3
  // become "KleurSpel 3".
  if (!command.numbers.empty()) target += " " + std::to_string(whole(command, 0));
  game.clickButton(target);
}

void clickCaption(HeadlessGame& game, const Command& command, std::ostream&) {
  game.clickCaption(command.words[0]);
}

void wheel(HeadlessGame& game, const Command& command, std::ostream&) { game.wheel(decimal(command, 0)); }

void keyCommand(HeadlessGame& game, const Command& command, std::ostream&) { game.key(command.words[0]); }

// Goes through the button like a click, so it is refused when that button cannot be reached.
void undo(HeadlessGame& game, const Command&, std::ostream&) { game.clickButton("ZetTerug"); }

void restart(HeadlessGame& game, const Command&, std::ostream&) { game.restart(); }

void dump(HeadlessGame& game, const Command&, std::ostream& out) {
  // Flushed, so that a program driving the runner line by line sees it now.
  out << driver::captureState(game).dump() << std::endl;
  // Comes after the capture, so each dump shows the log lines and opened addresses since the
  // previous one. `expect` does not mark, and can look at the same lines repeatedly.
  game.markRead();
}

void expect(HeadlessGame& game, const Command& command, std::ostream&) {
  // An engaged result is the reason for the failure; an empty one means that the state agrees.
  if (const auto why = unmetExpectation(driver::captureState(game), command.words[0], command.value))
    throw CommandFailed(*why);
}

constexpr std::array kCommands{
    CommandDefinition{"start", "", "", "", start},
    CommandDefinition{"wait", "s", "", "S", wait},
    CommandDefinition{"frames", "c", "", "N", frames},
    CommandDefinition{"set", "wi", "", "KEY VALUE", set},
    CommandDefinition{"save", "", "", "", save},
    CommandDefinition{"press-cube", "i", "nn", "N [DX DY]", pressCubeCommand},
    CommandDefinition{"tap", "nn", "", "X Y", tapCommand},
    CommandDefinition{"drag", "nnnn", "p", "X1 Y1 X2 Y2 [FRAMES]", dragCommand},
    CommandDefinition{"pinch", "nnnn", "p", "X Y D1 D2 [FRAMES]", pinchCommand},
    CommandDefinition{"click", "w", "i", "TARGET [ARG]", click},
    CommandDefinition{"click-caption", "t", "", "TEXT", clickCaption},
    CommandDefinition{"wheel", "i", "", "N", wheel},
    CommandDefinition{"key", "w", "", "NAME", keyCommand},
    CommandDefinition{"undo", "", "", "", undo},
    CommandDefinition{"restart", "", "", "", restart},
    CommandDefinition{"dump", "", "", "", dump},
    CommandDefinition{"expect", "wj", "", "PATH VALUE", expect},
};
}  // namespace

// The pointer refers to the constant table, so it stays valid for the whole run. The first match
// wins, so names must be unique.
const CommandDefinition* findCommand(std::string_view name) {
  for (const CommandDefinition& definition : kCommands)
    if (definition.name == name) return &definition;
  return nullptr;
}

}  // namespace velquor::script
