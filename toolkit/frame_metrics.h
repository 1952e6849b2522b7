#pragma once
// The sizes the toolkit adds around a window's client area. They are fixed here,
// whatever the real window manager draws, so that code reading a window's outer
// width and height sees the same numbers on every machine.

#include "common/twips.h"

namespace tk {

inline constexpr qb::Twips kCaptionHeight = 285;  // 19 px
inline constexpr qb::Twips kMenuBarHeight = 285;  // 19 px
inline constexpr qb::Twips kFixedFrame = 45;      // 3 px on each side: fixed single, fixed dialog
inline constexpr qb::Twips kSizableFrame = 60;    // 4 px on each side

}  // namespace tk
