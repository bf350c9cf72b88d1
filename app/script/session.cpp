/*
 * Keeps one game process at a time, made of an engine and its clock, on top of a host and a store
 * that outlive it. The constructor and restart both build the process through beginProcess.
 */
#include "app/script/session.h"

#include "app/script/failure.h"
#include "engine/sqlite_store_file.h"
#include "scene/spel1.h"

namespace velquor::script {

namespace {
std::unique_ptr<engine::StoreFile> openStoreFile(const Options& options, engine::HeadlessHost& host) {
  if (!options.storePath) return nullptr;
  auto file = engine::openSqliteStore(*options.storePath, [&host](std::string_view line) { host.log(line); });
  if (!file) throw Malformed("--store " + *options.storePath + ": no settings store can be made there");
  return file;
}
}  // namespace

// Members are initialised in declared order, so host_ already exists when openStoreFile is given
// it for logging.
Session::Session(const Options& options)
    : options_(options),
      host_(options.language),
      store_(openStoreFile(options, host_), [this](std::string_view line) { host_.log(line); }) {
  beginProcess();
}

void Session::beginProcess() {
  // Class-wide fields live outside the engine, so a new engine alone would not bring back their
  // start values.
  resetClassWideFields();
  engine_ = std::make_unique<engine::Engine>(host_, store_, options_.seed);
  engine_->addScene(std::string(kSpel1), buildSpel1);
  engine_->resize(options_.screenSize);
  clock_ = std::make_unique<engine::VirtualClock>(*engine_);
}

void Session::restart() {
  // The clock is built on the engine and goes first. The store is reopened only after the old
  // engine is gone.
  clock_.reset();
  engine_.reset();  // the scene and every routine in it go with the old process
  store_.reopen();
  beginProcess();
}

engine::Scene& Session::scene() const {
  if (!engine_->scene()) throw CommandFailed("no scene is loaded (start loads one)");
  return *engine_->scene();
}

std::span<const std::string> Session::logSinceDump() const {
  // With 5 lines at the last dump and 7 now, this is the last 2. A restart keeps both the host and
  // the mark, so lines from before it that were not dumped still appear.
  return std::span(host_.logLines).subspan(logDumped_);
}

std::span<const std::string> Session::openedSinceDump() const {
  return std::span(host_.opened).subspan(openedDumped_);
}

void Session::markDumped() {
  logDumped_ = host_.logLines.size();
  openedDumped_ = host_.opened.size();
}

}  // namespace velquor::script
