/*
 * Hands the linked file to the game's playMusic for verb 0; the base is built visible, as the
 * props have no such flag.
 */
#include "toolkit/media_object.h"

#include "toolkit/game.h"

namespace tk {

MediaObject::MediaObject(Window& window, std::string name, const Rect& rect, MediaProps props)
    : Boxed(window, std::move(name), rect, true), p_(std::move(props))
{
}

void MediaObject::doVerb(int verb)
{
    if (verb == 0) game().playMusic(p_.link);
}

}  // namespace tk
