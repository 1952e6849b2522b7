// The player's tick: one cell of the dance each time.

#include "shindig/action_code.h"
#include "shindig/form13.h"

namespace shindig {

void Form13::playNext()
{
    const int frame = vars_.Frame.toInt32();
    const std::string code =
        frame >= 0 && frame < kCells ? codes_.ActionCodes[static_cast<std::size_t>(frame)].str() : std::string();
    switch (kindOf(code)) {
    case CodeKind::Delay:
        Timer1.setInterval(delayMs(code));
        break;
    case CodeKind::Sound:
        game().playSound(soundFile(code));
        break;
    case CodeKind::End:
        vars_.Frame = 0;
        return;
    case CodeKind::Pose:
        // The code may come from a player's file: a pose that cannot be shown is
        // skipped, and the dance goes on.
        Image1.tryLoadPicture(poseFile(code));
        Timer1.setInterval(kPoseMs);
        break;
    }
    // A row past the end of the copied list (the dance grew since) keeps the selection.
    List1.setListIndex(frame);
    vars_.Frame = vars_.Frame + 1;
}

}  // namespace shindig
