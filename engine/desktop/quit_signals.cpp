/*
 * Latches SIGTERM or SIGINT in a flag for polling; nothing clears it, so repeated signals change
 * nothing more.
 */
#include "engine/desktop/quit_signals.h"

#include <csignal>

namespace velquor::desktop {

namespace {
volatile std::sig_atomic_t quitAsked = 0;
void onQuitSignal(int) { quitAsked = 1; }
}  // namespace

void catchQuitSignals() {
  std::signal(SIGTERM, onQuitSignal);
  std::signal(SIGINT, onQuitSignal);
}

bool quitSignalled() { return quitAsked != 0; }

}  // namespace velquor::desktop
