/*
 * Starts a game on fake pictures and plays it through the menu command, option, scroll bar and
 * keys a player would use. The constructor puts pictures, sounds and the bet window in place
 * before it shows the first window. startRace goes through openBet, and runningRace and type then
 * work on the race window this opens.
 */
#include "race_game.h"

#include "assets/layout_pictures.h"
#include "assets/runtime_assets.h"

#include <fstream>

namespace racetest {

namespace {

// A picture the race newly needs must match here, both to be written into the asset folder and to
// be recognised by pictureOf.
bool usedByTheRace(std::string_view file)
{
    return file.starts_with("Race") || file.starts_with("Born") || file == "normal.bmp";
}

}  // namespace

RaceGame::RaceGame(std::int64_t behindBoxMs)
{
    for (const assets::LayoutPicture& p : assets::layout::all)
        fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
    for (const assets::RuntimeAsset& a : assets::runtimeAssets())
        if (a.kind == assets::AssetKind::picture && usedByTheRace(a.file))
            tk::testing::writeBmp(assetDir() / a.file, a.width, a.height);
    for (const char* sound : {"step.wav", "beep.wav"}) std::ofstream(assetDir() / sound) << "RIFF";

    if (behindBoxMs > 0) dialogs.whileAnyBoxOpen = [this, behindBoxMs] { advance(behindBoxMs); };
    game.registerWindow<race::Form5>();
    game.show<pet::Form1>();
    advance(3000);
}

race::Form5& RaceGame::openBet()
{
    game.window<pet::Form1>().menurace.click();
    race::Form5* bet = game.existing<race::Form5>();
    if (!bet) throw std::logic_error("the Race command opened no bet window");
    return *bet;
}

race::Form4& RaceGame::runningRace()
{
    if (!race()) throw std::logic_error("no race window");
    return *race();
}

void RaceGame::startRace(int option, int bet)
{
    race::Form5& w = openBet();
    // Index 0 is the null entry for kNone, which leaves the options untouched. The option indexes
    // the array directly, so it must be 0 to 3.
    tk::OptionButton* options[] = {nullptr, &w.Option1, &w.Option2, &w.Option3};
    if (options[option]) options[option]->choose();
    w.HScroll1.scrollByPlayer(bet);
    w.Command1.click();
}

void RaceGame::rivalAtLine()
{
    race::Form4& r = runningRace();
    r.Image2.setLeft(r.FinishLine.left() - r.Image2.width());
}

void RaceGame::type(const std::string& keys)
{
    // The window is looked up again for each key because a key can win the race and close it; the
    // keys left over are then dropped.
    for (char c : keys)
        if (race::Form4* r = race()) r->typeChar(c);
}

std::string RaceGame::pictureOf(const tk::Image& runner)
{
    for (const assets::LayoutPicture& p : assets::layout::all)
        if (game.layoutPicture(p.name) == runner.picture()) return std::string(p.name);
    // The fake pictures know no names: read them back from the game's cache.
    for (const assets::RuntimeAsset& a : assets::runtimeAssets())
        if (a.kind == assets::AssetKind::picture && usedByTheRace(a.file) &&
            game.loadPicture("c:\\quibboimg\\" + std::string(a.file)) == runner.picture())
            return std::string(a.file);
    return "(none)";
}

}  // namespace racetest
