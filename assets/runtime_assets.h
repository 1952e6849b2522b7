#pragma once
// The files the game loads from its asset folder at run time, by the name the
// game gives them. The game matches file names without regard to case, so each
// file is listed once. The build makes every one of them (the generator in
// generator/), and a test checks that each exists and decodes.

#include <span>
#include <string_view>

namespace assets {

enum class AssetKind { picture, sound, music };

struct RuntimeAsset {
    std::string_view file;  // name inside the asset folder, with its extension
    AssetKind kind;
    int width = 0;          // pictures only, in pixels
    int height = 0;
};

// Every run-time file, in a fixed order (the order of the contact sheet).
std::span<const RuntimeAsset> runtimeAssets();

// The name without its extension ("Born1" for "Born1.bmp").
std::string_view baseName(const RuntimeAsset& asset);

}  // namespace assets
