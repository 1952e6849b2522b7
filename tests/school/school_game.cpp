/*
 * Builds a game on generated pictures and plays the school walk through its windows. The
 * constructor writes numbered frames to the asset folder, and shown() maps a displayed picture
 * back to one of their names. answerTheBully() expects the meeting to have happened.
 */
#include "school_game.h"

#include "assets/layout_pictures.h"

#include <vector>

namespace schooltest {

namespace {

std::vector<std::string> frames(const std::string& prefix, int n)
{
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i) r.push_back(prefix + std::to_string(i) + ".bmp");
    return r;
}

// The names must match the files the constructor writes, since shown() loads them in turn and a
// missing frame ends the game.
const std::vector<std::string>& allFrames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> r;
        for (const char* prefix : {"RaceQuibbo", "bully"})
            for (std::string& f : frames(prefix, 3)) r.push_back(std::move(f));
        for (std::string& f : frames("Spell", 9)) r.push_back(std::move(f));
        for (std::string& f : frames("Smokin", 16)) r.push_back(std::move(f));
        return r;
    }();
    return names;
}

}  // namespace

SchoolGame::SchoolGame(int walkFrameWidthPx)
{
    for (const assets::LayoutPicture& p : assets::layout::all)
        fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
    for (const std::string& f : frames("RaceQuibbo", 3)) tk::testing::writeBmp(assetDir() / f, walkFrameWidthPx, 45);
    for (const std::string& f : frames("bully", 3)) tk::testing::writeBmp(assetDir() / f, 41, 50);
    for (const std::string& f : frames("Spell", 9)) tk::testing::writeBmp(assetDir() / f, 52, 45);
    for (const std::string& f : frames("Smokin", 16)) tk::testing::writeBmp(assetDir() / f, 231, 126);
}

std::string SchoolGame::shown(const tk::Image& image)
{
    // The fake pictures know no names, so the name is read back from the cache.
    for (const std::string& name : allFrames())
        if (game.loadPicture("c:\\quibboimg\\" + name) == image.picture()) return name;
    return image.picture() ? "(layout picture)" : "(none)";
}

void SchoolGame::walkToTheBully()
{
    // Advancing one tick at a time stops the loop on the tick of the meeting; the 10000 ms limit
    // ends it if no bully appears.
    game.show<school::Form7>();
    while (!game.existing<school::Form8>() && clock.nowMs() < 10000) advance(kTickMs);
}

void SchoolGame::answerTheBully(tk::OptionButton school::Form8::*answer)
{
    school::Form8& bully = game.window<school::Form8>();
    if (answer) (bully.*answer).choose();
    // The OK is queued before the click, because the reply box is asked for while the click runs.
    dialogs.answerNext(tk::MsgAnswer::Ok);
    bully.Command1.click();
}

}  // namespace schooltest
