/*
 * Sets up the class window and binds each of its timers to one step of the conversation. Only
 * Timer1 is enabled in the layout, so the first step comes by itself after three seconds, while
 * the others wait for their timers to be switched on.
 */
#include "school/form9.h"

namespace school {

Form9::Form9(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Class in Session...",
              .client = {1140, 1515, 6645, 2775},
              .border = tk::Border::FixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .backColor = qb::colors::white,
              .listed = tk::Listed::FrontToBack}),
      vars_(game.vars<Form9Vars>())
{
    // Binding in the constructor body is early enough: no timer can be missing, as members are
    // built before it.
    Timer1.onTimer = [this] { spunkyWhispers(); };
    Timer2.onTimer = [this] { hopscotchAnswers(); };
    Timer3.onTimer = [this] { spunkyCallsSomeoneAWuss(); };
    Timer4.onTimer = [this] { spunkyPraisesHimself(); };
    Timer5.onTimer = [this] { spunkyOffers(); };
    Timer6.onTimer = [this] { spunkyNamesIt(); };
    Timer7.onTimer = [this] { hopscotchHesitates(); };
    Timer8.onTimer = [this] { spunkyPresses(); };
    Timer9.onTimer = [this] { spunkyPointsToTheCoolKids(); };
    Timer10.onTimer = [this] { hopscotchNamesQuibbo(); };
    Timer11.onTimer = [this] { askQuibbo(); };
    Timer12.onTimer = [this] { spunkyReplies(); };
    Timer13.onTimer = [this] { classEnds(); };
}

}  // namespace school
