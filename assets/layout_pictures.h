#pragma once
// The pictures of the window layouts, compiled into the game. Each is found by
// its name (the picture service reads the resource ":/layout/<name>.png") and
// has the size the layouts rely on, in pixels.

#include <string_view>

namespace assets {

struct LayoutPicture {
    std::string_view name;
    int width;
    int height;
};

namespace layout {

// The title window and the pet's main window.
inline constexpr LayoutPicture title{"title", 504, 360};
inline constexpr LayoutPicture casing{"casing", 164, 126};
inline constexpr LayoutPicture pet{"pet", 31, 31};
inline constexpr LayoutPicture dropping{"dropping", 10, 10};
inline constexpr LayoutPicture icon{"icon", 32, 32};
// The bet window and the race.
inline constexpr LayoutPicture hopscotch{"hopscotch", 52, 45};
inline constexpr LayoutPicture chubs{"chubs", 52, 45};
inline constexpr LayoutPicture spunky{"spunky", 52, 45};
inline constexpr LayoutPicture racePet{"race_pet", 52, 45};
// The winning window; the outline figure also stands in the dance editor, the
// dance player and the shrinking-picture window.
inline constexpr LayoutPicture tnt{"tnt", 320, 140};
inline constexpr LayoutPicture outlinePet{"outline_pet", 52, 45};
inline constexpr LayoutPicture rainbow{"rainbow", 500, 320};
// The Killing Ground and Space War.
inline constexpr LayoutPicture killingPet{"killing_pet", 52, 45};
inline constexpr LayoutPicture jetPet{"jet_pet", 57, 43};
inline constexpr LayoutPicture jetEnemy{"jet_enemy", 57, 43};
// The school day.
inline constexpr LayoutPicture bully{"bully", 41, 50};
inline constexpr LayoutPicture capPet{"cap_pet", 52, 45};
inline constexpr LayoutPicture school{"school", 300, 225};
inline constexpr LayoutPicture classPet{"class_pet", 65, 50};
inline constexpr LayoutPicture classChubs{"class_chubs", 65, 50};
inline constexpr LayoutPicture classHopscotch{"class_hopscotch", 65, 50};
inline constexpr LayoutPicture classSpunky{"class_spunky", 65, 50};
inline constexpr LayoutPicture classTeacher{"class_teacher", 65, 50};
inline constexpr LayoutPicture afterSchool{"after_school", 231, 126};
// The car ride.
inline constexpr LayoutPicture car{"car", 47, 23};

inline constexpr LayoutPicture all[] = {
    title,      casing,   pet,      dropping,    icon,       hopscotch,   chubs,          spunky,
    racePet,    tnt,      outlinePet, rainbow,   killingPet, jetPet,      jetEnemy,       bully,
    capPet,     school,   classPet, classChubs,  classHopscotch, classSpunky, classTeacher, afterSchool,
    car,
};

}  // namespace layout
}  // namespace assets
