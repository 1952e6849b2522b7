#pragma once
// The shrinking picture: the pet's outline twice, one of the two losing 50
// twips of width and of height every tick until nothing is left of it.

#include "assets/layout_pictures.h"
#include "toolkit/toolkit.h"

namespace scenes {

class Form14 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form14";
    static constexpr qb::Twips kShrinkStep = 50;

    explicit Form14(tk::Game& game);

    tk::Timer Timer1{*this, "Timer1", {.interval = 10, .enabled = true}};
    tk::Image Image2{*this, "Image2", {0, 0, 780, 675}, outline()};
    tk::Image Image1{*this, "Image1", {840, 840, 780, 675}, outline()};  // this one shrinks

private:
    tk::ImageProps outline() const
    {
        return {.picture = layoutPicture(assets::layout::outlinePet.name), .stretch = true};
    }

    void shrink();
};

}  // namespace scenes
