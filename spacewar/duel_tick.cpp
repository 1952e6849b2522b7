// The duel's tick: lasers, hits, the computer's flight and fire, the ending.

#include "spacewar/duel_constants.h"
#include "spacewar/form6.h"

namespace spacewar {

namespace {

// Strictly inside on both axes: a laser that only touches an edge, or overlaps
// with its right part alone, is no hit yet.
bool hits(const tk::Shape& laser, const tk::Image& jet)
{
    return laser.left() > jet.left() && laser.left() < jet.left() + jet.width() &&
           laser.top() + laser.height() > jet.top() && laser.top() < jet.top() + jet.height();
}

}  // namespace

void Form6::tick()
{
    game().randomize();
    if (fly(BlueLaser, vars_.BlueInFlight, kLaserStep, Image2, "You Win!")) return;
    if (fly(RedLaser, vars_.RedInFlight, -kLaserStep, Image1, "You Lose!")) return;
    chase();
    if (nearTarget()) newTarget();
    fireRed();
}

// Moves every laser of one side in slot order. The first hit ends the duel; a
// laser past the edge it flies toward leaves, and its slot is free again.
bool Form6::fly(tk::ControlArray<tk::Shape>& lasers, InFlight& inFlight, qb::Twips step, tk::Image& target,
                const char* message)
{
    for (int i = 1; i <= vars_.MaxLasers.num(); ++i) {
        if (inFlight[i] != 1) continue;
        tk::Shape& laser = lasers[i];
        laser.setLeft(laser.left() + step);
        if (hits(laser, target)) {
            fall(target, message);
            return true;
        }
        if (step > 0 ? laser.left() > width() : laser.left() < 0) {
            inFlight[i] = 0;
            lasers.unload(i);
        }
    }
    return false;
}

// Each step reads the jet anew, so a target less than a step above or left of
// it makes the jet go there and back again in one tick.
void Form6::chase()
{
    const double gx = vars_.GoingX.num();
    const double gy = vars_.GoingY.num();
    if (gy < Image2.top()) Image2.setTop(Image2.top() - kComputerStep);
    if (gy > Image2.top()) Image2.setTop(Image2.top() + kComputerStep);
    if (gx < Image2.left()) Image2.setLeft(Image2.left() - kComputerStep);
    if (gx > Image2.left()) Image2.setLeft(Image2.left() + kComputerStep);
}

bool Form6::nearTarget() const
{
    const double gx = vars_.GoingX.num();
    const double gy = vars_.GoingY.num();
    const double l = Image2.left();
    const double t = Image2.top();
    return l - kNear < gx && l + kNear > gx && t - kNear < gy && t + kNear > gy;
}

void Form6::fireRed()
{
    if (qb::Int(game().rnd() * kFireDraw) != kFireHit) return;
    const int slot = firstFreeSlot(vars_.RedInFlight, vars_.MaxLasers);
    if (slot == 0) return;
    vars_.RedInFlight[slot] = 1;
    tk::Shape& laser = RedLaser.load(slot);
    laser.setLeft(Image2.left());
    laser.setTop(Image2.top() + kRedLaserDrop);
    laser.setVisible(true);
}

// The hit jet falls through every top up to the window's height without
// yielding. The window is drawn only when the jet has moved a whole pixel: the
// player sees the same fall for a few hundred draws instead of thousands.
void Form6::fall(tk::Image& jet, const char* message)
{
    game().beep();
    Timer1.setEnabled(false);
    const qb::Twips bottom = height();
    int drawnAt = qb::toPixels(jet.top());
    for (qb::Twips top = jet.top(); top <= bottom; top += kFallStep) {
        jet.setTop(top);
        if (qb::toPixels(top) != drawnAt) {
            drawnAt = qb::toPixels(top);
            refresh();
        }
    }
    game().msgBox(message);
    // This duel's window, not Form6 by name: the player may have closed it
    // behind the box, and a lookup would build a new duel.
    close();
}

}  // namespace spacewar
