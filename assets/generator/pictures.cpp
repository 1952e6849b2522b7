/*
 * Finds a picture's width and height by its exact file name in the run-time list, and throws if
 * absent.
 */
#include "assets/generator/pictures.h"

#include "assets/runtime_assets.h"

#include <stdexcept>

namespace gen {

QSize listedSize(std::string_view file)
{
    for (const auto& a : assets::runtimeAssets())
        if (a.file == file) return {a.width, a.height};
    throw std::runtime_error(std::string(file) + " is not in the run-time list");
}

}  // namespace gen
