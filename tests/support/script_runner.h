// velquor-script processes on one store file, fed one line at a time, and
// the script lines that start and solve a puzzle: for the tests and the
// store's soak.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver/headless_game.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {

// The script lines that start `puzzle` as a resumed game and solve it with taps.
inline std::vector<std::string> solveLines(int puzzle) {
  driver::HeadlessGame game;
  game.startPuzzle(puzzle);
  game.finishReveal();
  const Basisspel::Givens givens = game.givens();
  const Klikkleur::Board solution = solutionOf(givens);
  std::vector<std::string> lines;
  for (int cube = 1; cube <= kCubeCount; ++cube)
    for (int tap = 0; givens[cube] == 0 && tap < solution[cube]; ++tap)
      lines.push_back("press-cube " + std::to_string(cube));
  return lines;
}

// velquor-script on a store file, its standard input and output as pipes.
class Runner {
 public:
  struct Setting {
    std::string errors = "/dev/null";   // the file standard error goes to
    std::optional<rlim_t> largestFile;  // in bytes: a disk that fills at once
  };
  explicit Runner(const std::string& store) : Runner(store, Setting{}) {}
  Runner(const std::string& store, const Setting& setting) {
    // Close-on-exec, so that a second runner does not hold this one's input open.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
      throw std::runtime_error("no pipe for a runner");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      if (const int errors = open(setting.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); errors >= 0)
        dup2(errors, 2);
      if (setting.largestFile) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails as on a full disk
        const rlimit limit{*setting.largestFile, *setting.largestFile};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      execl(VELQUOR_SCRIPT, VELQUOR_SCRIPT, "--store", store.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input_ = fdopen(in[1], "w");
    output_ = fdopen(out[0], "r");
  }
  ~Runner() {
    if (input_) fclose(input_);
    if (output_) fclose(output_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void send(const std::string& line) {
    std::fputs((line + "\n").c_str(), input_);
    std::fflush(input_);
  }
  // Sends the lines and a dump, and waits for the dump: every line has run.
  std::string run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) send(line);
    send("dump");
    return readLine();
  }
  // The next line of standard output (a dump); empty when the runner ended.
  std::string readLine() {
    std::string line;
    for (int c; (c = std::fgetc(output_)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
    return line;
  }
  // Ends the input; the exit status.
  int finish() {
    std::fclose(input_);
    input_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void killNow() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
};

inline std::vector<std::string> startLines(int puzzle) {
  return {"set Spelkeus " + std::to_string(puzzle), "start", "wait 3",
          "expect Keuze " + std::to_string(puzzle)};
}

}  // namespace velquor::testing
