// The headless backend's host: a set language, and addresses and log lines
// kept for tests and scripts to read (nothing is opened, nothing is printed
// unless asked).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/host.h"

namespace velquor::engine {

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(std::string language = "en") : language_(std::move(language)) {}

  std::string systemLanguage() const override { return language_; }
  void openAddress(std::string_view address) override { opened.emplace_back(address); }
  void log(std::string_view line) override {
    logLines.emplace_back(line);
    if (echo) echo(line);
  }

  bool reducedMotion() const override { return reduceMotion; }
  bool canQuit() const override { return quits; }
  void quit() override { quitAsked = true; }
  void announce(std::string_view text) override {
    announced.emplace_back(text);
    if (announced.size() > kAnnouncementsKept) announced.pop_front();
  }
  void nameStage(std::string_view text) override { stageName = text; }

  std::vector<std::string> opened;
  std::vector<std::string> logLines;
  std::function<void(std::string_view)> echo;  // also show log lines, e.g. on stderr
  bool reduceMotion = false;
  bool quits = false;  // stands in for a program that may end itself, as the desktop's
  bool quitAsked = false;
  // What a screen reader was told, in order: the latest lines, so that a
  // long run keeps its memory level.
  static constexpr std::size_t kAnnouncementsKept = 64;
  std::deque<std::string> announced;
  std::string stageName;

 private:
  std::string language_;
};

}  // namespace velquor::engine
