// The pet's running: "q" and "w" in turn, each accepted key a stride.

#include "race/form4.h"

namespace race {

void Form4::KeyPress(char c)
{
    if (state_ != RaceState::Running) return;
    // Exact characters: "Q" and "W" never count.
    if (c == 'q' && race_.Step == 0)
        race_.Step = 1;
    else if (c == 'w' && race_.Step == 1)
        race_.Step = 0;
    else
        return;

    game().playSound("c:\\quibboimg\\step.wav");
    // The test comes before the move: the stride that reaches the line only
    // brings the runner there, the next key wins.
    if (atFinish(Image1)) {
        decide("You Win, $" + race_.Bet.str() + " rewarded", +1);
        return;
    }
    race_.Runn = race_.Runn + 1;
    if (race_.Runn == kPetFrames + 1) race_.Runn = 1;
    const qb::Value stride = qb::Int((pet_.Energy + pet_.Strength) / 2);
    Image1.setLeft(Image1.left() + stride.num());
    Image1.loadPicture("c:\\QuibboImg\\RaceQuibbo" + race_.Runn.str() + ".bmp");
}

}  // namespace race
