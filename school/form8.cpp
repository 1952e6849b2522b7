/*
 * Turns the player's answer into a change to the walk window, which stopped its Timer1 before
 * opening this one. The reply box comes first; then Timer2 starts the spell or Timer1 resumes the
 * walk, and this window closes.
 */
#include "school/form8.h"

#include "school/form7.h"

namespace school {

namespace {
constexpr const char* kShupReply =
    "So ya want me to shup, a? Well I'll show you, I'm gonna use my patented 'Mana Death Satan Blast-Master 2000 "
    "Spell!'";
constexpr const char* kMoneyReply = "Well I don't want you stinkin' money no more, now you must not live.";
constexpr const char* kApology =
    "Now that you put it that way I guess it is asking alot, sorry for the inconvenience.";
}  // namespace

Form8::Form8(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Bully McGub",
              .client = {7125, 1710, 2445, 3870},
              .border = tk::Border::FixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false})
{
    Command1.onClick = [this] { speakTheTruth(); };
}

void Form8::speakTheTruth()
{
    // The walk's timers are all off while the bully talks: each change to the
    // walk comes after his reply has been closed.
    if (Option1.value()) {
        // Option1 is selected in the layout, so a press without a choice lands here.
        game().msgBox(kShupReply);
        game().window<Form7>().Timer2.setEnabled(true);
    }
    if (Option2.value()) {
        game().msgBox(kMoneyReply);
        game().window<Form7>().Timer2.setEnabled(true);
    }
    if (Option3.value()) {
        game().msgBox(kApology);
        Form7& walk = game().window<Form7>();
        walk.Timer1.setEnabled(true);
        // The walk set bull to 1 at the meeting, so the resumed steps do not stop here again.
        walk.Image3.setVisible(false);
    }
    close();
}

}  // namespace school
