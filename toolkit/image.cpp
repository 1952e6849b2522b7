/*
 * Keeps an image's box in step with its picture. Both load methods end in setPicture, which stores
 * the picture and then takes its size; the constructors that take props do the same with their
 * first picture. A click is raised inside the game's dispatch.
 */
#include "toolkit/image.h"

#include "toolkit/game.h"

namespace tk {

Image::Image(Window& window, std::string name, const Rect& rect, ImageProps props)
    : Boxed(window, std::move(name), rect, props.visible), p_(std::move(props))
{
    takePictureSize();
}

Image::Image(ArrayBase& array, int index, const Rect& rect, ImageProps props)
    : Boxed(array, index, rect, props.visible), p_(std::move(props))
{
    takePictureSize();
}

Image::Image(ArrayBase& array, int index, const Image& prototype)
    : Boxed(array, index, prototype.rect(), false, &prototype), p_(prototype.p_)
{
    copyBoxedFrom(prototype);
    // The base is built hidden, but the copied props still carry the prototype's flag, so it is
    // cleared to agree.
    p_.visible = false;
}

void Image::setPicture(PicturePtr picture)
{
    // Pictures are cached by name, so the same file is the same picture.
    assign(p_.picture, std::move(picture));
    takePictureSize();
}

void Image::loadPicture(std::string_view gamePath) { setPicture(game().loadPicture(gamePath)); }

bool Image::tryLoadPicture(std::string_view gamePath)
{
    PicturePtr picture = game().tryLoadPicture(gamePath);
    // Returning before setPicture leaves the old picture and the old size in place.
    if (!picture) return false;
    setPicture(std::move(picture));
    return true;
}

void Image::takePictureSize()
{
    // Without a picture there is no size to take, so the box stays as it was. Otherwise, at 15
    // twips a pixel, a picture 100 pixels wide makes the image 1500 twips wide.
    if (p_.stretch || !p_.picture) return;
    setWidth(qb::fromPixels(p_.picture->width()));
    setHeight(qb::fromPixels(p_.picture->height()));
}

void Image::click()
{
    game().dispatch([this] { raiseClick(onClick); });
}

}  // namespace tk
