#pragma once
// A picture on the window. A stretched image keeps its size and scales its
// picture to it; one that is not stretched takes the size of every picture it
// is given (15 twips a pixel), keeping its left and top.

#include "toolkit/control.h"
#include "toolkit/services.h"

#include <functional>
#include <string_view>

namespace tk {

struct ImageProps {
    PicturePtr picture{};
    bool stretch = false;
    bool visible = true;
};

class Image : public Boxed {
public:
    Image(Window& window, std::string name, const Rect& rect, ImageProps props = {});
    Image(ArrayBase& array, int index, const Rect& rect, ImageProps props = {});
    Image(ArrayBase& array, int index, const Image& prototype);
    Kind kind() const override { return Kind::Image; }

    const PicturePtr& picture() const { return p_.picture; }
    void setPicture(PicturePtr picture);
    // Loads a picture file named in the game's form ("c:\quibboimg\normal.bmp");
    // a missing file ends the program with a message that names it.
    void loadPicture(std::string_view gamePath);
    // The same for a name from the player's input: false, and the picture kept,
    // when the file is missing, refused or broken.
    bool tryLoadPicture(std::string_view gamePath);
    bool stretch() const { return p_.stretch; }

    std::function<void()> onClick;
    void click();

private:
    void takePictureSize();
    ImageProps p_;
};

}  // namespace tk
