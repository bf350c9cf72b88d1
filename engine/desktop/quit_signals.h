// SIGTERM and SIGINT ask the game to quit; the handler only sets a flag that
// the frame loop reads, so the quit (and its save) runs on the main thread.
#pragma once

namespace velquor::desktop {

void catchQuitSignals();
bool quitSignalled();

}  // namespace velquor::desktop
