/*
 * Reads the default screen's depth before closing the connection, since DefaultDepth looks into
 * the Display that XCloseDisplay frees.
 */
#include "sysinfo/screen_depth.h"

#include "sysinfo/constants.h"

#include <X11/Xlib.h>

namespace sysinfo {

std::int32_t screenDepth()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return kFallbackScreenDepth;
    const std::int32_t depth = DefaultDepth(display, DefaultScreen(display));
    XCloseDisplay(display);
    return depth;
}

}  // namespace sysinfo
