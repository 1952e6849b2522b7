/*
 * Sorts action codes by their opening characters and cuts out a delay or a file name by position,
 * keeping no state between calls.
 */
#include "shindig/action_code.h"

#include <algorithm>

namespace shindig {

namespace {

constexpr std::string_view kAssets = "c:\\quibboimg\\";
constexpr std::string_view kDelayMark = "Delay";
constexpr std::size_t kDelayDigitsAt = 7;
constexpr std::size_t kDelayDigits = 4;
constexpr int kShortestDelayMs = 1;

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

CodeKind kindOf(std::string_view code)
{
    // A code of blanks alone is not empty, so it is a pose, not the end.
    if (code.starts_with(kDelayMark)) return CodeKind::Delay;
    if (code.starts_with('<')) return CodeKind::Sound;
    if (code.empty()) return CodeKind::End;
    return CodeKind::Pose;
}

int delayMs(std::string_view code)
{
    // "Delay: 1000" has its digits from offset 7. The min keeps substr from throwing on a shorter
    // code, and four digits cap the result at 9999.
    std::string_view digits = code.substr(std::min(kDelayDigitsAt, code.size()), kDelayDigits);
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    int ms = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        ms = ms * 10 + (c - '0');
    }
    return std::max(ms, kShortestDelayMs);
}

std::string soundFile(std::string_view code)
{
    // "<Step>" gives substr(1, 4), "Step"; below two characters, size() - 2 would wrap round.
    const std::string_view name = code.size() < 2 ? std::string_view{} : trimmed(code.substr(1, code.size() - 2));
    return std::string(kAssets) + std::string(name) + ".wav";
}

std::string poseFile(std::string_view code) { return std::string(kAssets) + std::string(trimmed(code)) + ".bmp"; }

}  // namespace shindig
