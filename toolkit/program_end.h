#pragma once
// Thrown by Game::end() to unwind every handler at once; only Game::dispatch
// catches it. Nothing after the end of the program runs.

namespace tk {

struct ProgramEnd {};

}  // namespace tk
