#pragma once
// How the player reads one action code: a delay ("Delay: 500"), a sound
// ("<Step>"), the end mark (empty) or, for anything else, a pose picture's name.

#include <string>
#include <string_view>

namespace shindig {

enum class CodeKind { Delay, Sound, End, Pose };

CodeKind kindOf(std::string_view code);

// The milliseconds of a delay code: the decimal digits leading characters 8 to 11
// (blanks before them skipped). No digits, or 0, gives 1 ms, so a hand-written
// file can never stop the timer.
int delayMs(std::string_view code);

// The sound file a sound code names: the text between its first and last
// character, without blanks around it, in the asset folder. A code too short
// to hold a name names no file, so it plays the default sound.
std::string soundFile(std::string_view code);

// The picture file a pose code names, in the asset folder.
std::string poseFile(std::string_view code);

}  // namespace shindig
