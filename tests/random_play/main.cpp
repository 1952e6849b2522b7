// Random play of the whole game from a seed, for a simulated time:
//
//   random_player --seed N [--minutes M] [--trace]
//
// Exits 0 when no step found a fault. A fault prints the seed, the step and
// the actions before it; the same seed plays the same game again.

#include "random_player.h"

#include "toolkit/testing/test_game.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    double minutes = 5;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--minutes") && i + 1 < argc)
            minutes = std::strtod(argv[++i], nullptr);
        else if (!std::strcmp(argv[i], "--trace"))
            trace = true;
        else {
            std::cerr << "usage: " << argv[0] << " --seed N [--minutes M] [--trace]\n";
            return 2;
        }
    }

    const std::filesystem::path work = tk::testing::makeTempFolder("quibbo-random-play");
    int status = 0;
    {
        randomplay::RandomPlayer player(seed, QB_ASSET_DIR, work);
        player.trace = trace;
        const auto began = std::chrono::steady_clock::now();
        const auto until = static_cast<std::int64_t>(minutes * 60000);
        while (player.simulatedMs() < until) {
            if (const auto fault = player.step()) {
                std::cout << "random play failed: seed " << seed << ", step " << player.steps() << ": " << *fault
                          << "\nthe last actions:\n";
                for (const std::string& a : player.recent()) std::cout << "  " << a << "\n";
                status = 1;
                break;
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::cout << "seed " << seed << ": " << player.steps() << " steps, " << player.simulatedMs() / 60000.0
                  << " simulated minutes, " << player.restarts() << " restarts, " << seconds << " s ("
                  << static_cast<long long>(player.steps() / std::max(seconds, 1e-9)) << " steps per second)\nwindows:";
        for (const std::string& name : player.windowsSeen()) std::cout << " " << name;
        std::cout << "\n";
    }
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    return status;
}
