#pragma once
// What the program does before anything else, shared with the benchmarks that
// measure it: the heap kept to one arena, the toolkit's own event loop chosen,
// and the audio loader started, waiting for the first window (the game's owner
// lets it begin). Call first in main, before the application object.
namespace kel {

void beginProcess();

} // namespace kel
