#pragma once
// A test game with the duel open: the layout pictures at their sizes, and a
// random source that gives 0 unless a test pushes other numbers, so the
// computer never fires and its target is (W / 2, 0).

#include "spacewar/form6.h"
#include "toolkit/testing/test_game.h"

#include <string_view>
#include <vector>

namespace spacewartest {

enum class Side { Blue, Red };

// A window that keeps the program running while the duel closes.
class Keeper : public tk::Window {
public:
    static constexpr std::string_view kName = "Keeper";
    explicit Keeper(tk::Game& g) : Window(g, std::string(kName), {.caption = "Keeper"}) {}
};

class DuelGame : public tk::testing::TestGame {
public:
    // The duel is built and shown at 0 ms; its ticks come every 55 ms from then.
    DuelGame();

    spacewar::Form6& f() { return game.window<spacewar::Form6>(); }
    spacewar::Form6Vars& vars() { return game.vars<spacewar::Form6Vars>(); }
    static constexpr qb::Twips kW = 6225;  // the outer size as laid out
    static constexpr qb::Twips kH = 4005;

    void tick(int n = 1) { advance(55 * n); }
    void type(std::string_view keys);
    int beeps() const;

    // A laser in flight in `slot` at (x, y), as if it had been fired there.
    tk::Shape& launch(Side side, int slot, qb::Twips x, qb::Twips y);
    // The slots whose laser element exists.
    std::vector<int> flying(Side side);
};

}  // namespace spacewartest
