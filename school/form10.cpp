#include "school/form10.h"

namespace school {

namespace {
constexpr int kSmokeFrames = 16;
}  // namespace

Form10::Form10(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Kickin' It Out Back...",
              .client = {1320, 3015, 5700, 2910},
              .border = tk::Border::FixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .backColor = qb::colors::cyan}),
      vars_(game.vars<Form10Vars>())
{
    // A tick during the frames finds Timer1 running and leaves its count alone.
    Timer2.onTimer = [this] { Timer1.setEnabled(true); };
    Timer1.onTimer = [this] { smokeTick(); };
}

void Form10::smokeTick()
{
    vars_.Smoke = vars_.Smoke + 1;
    if (vars_.Smoke != kSmokeFrames + 1) {
        Image1.loadPicture("c:\\quibboimg\\Smokin" + vars_.Smoke.str() + ".bmp");
        return;
    }
    Timer1.setEnabled(false);
    // Ticks go on behind the box: a tick of Timer2 would start the frames
    // again past the last one, so it stops too.
    Timer2.setEnabled(false);
    game().msgBox("Game Over!");
    game().end();
}

}  // namespace school
