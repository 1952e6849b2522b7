#pragma once
// A test game with the dance windows: the layout pictures at their sizes and an
// asset folder with every pose and sound the editor's buttons name.

#include "shindig/form12.h"
#include "shindig/form13.h"
#include "toolkit/testing/test_game.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dancetest {

// Stands in for the pet's window, which stays open behind the dance windows.
class Device : public tk::Window {
public:
    static constexpr std::string_view kName = "Device";
    explicit Device(tk::Game& g) : Window(g, std::string(kName), {.caption = "Device"}) {}
};

class DanceGame : public tk::testing::TestGame {
public:
    // With the editor shown beside the device, as the Shin Dig command leaves it.
    DanceGame();

    shindig::Form12& editor() { return game.window<shindig::Form12>(); }
    shindig::Form13& player() { return game.window<shindig::Form13>(); }
    qb::Value& cell(int i) { return game.vars<shindig::DanceCodes>().ActionCodes[static_cast<std::size_t>(i)]; }
    qb::Value& frame() { return game.vars<shindig::Form13Vars>().Frame; }

    // The pose file an image shows ("QDLO.bmp"), or "(layout picture)".
    std::string poseOf(const tk::Image& image);
    // The editor's rows, and its cells 0 to 50 as texts.
    std::vector<std::string> rows() { return editor().List1.items(); }
    std::vector<std::string> cells();
    // Presses buttons of the editor: "a3" is Command1(3), "d1" Command3(1), "l2" Command2(2).
    void press(const std::string& buttons);
    // n presses of "Normal" (entries "Normal." / "BWQuibbo").
    void addNormals(int n);
    // Runs the Save or Load command with this file chosen in the dialog.
    void save(const std::filesystem::path& file);
    void load(const std::filesystem::path& file);
    std::string lastMessage() const;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace dancetest
