// The asset generator: draws every picture, makes every sound and writes the
// tune, deterministically, into the folders the build names.
//
//   asset_generator [--runtime DIR] [--layout DIR] [--contact-sheet FILE]
//
// --runtime writes the run-time files of assets/runtime_assets.h, --layout the
// layout pictures of assets/layout_pictures.h as PNG (each folder is made if
// missing), --contact-sheet one PNG
// of every picture. A listed file without a maker, a maker whose picture has the
// wrong size, or one that no list names, fails the run: every such fault is
// reported, after all the rest has been written.

#include "assets/generator/bmp_file.h"
#include "assets/generator/contact_sheet.h"
#include "assets/generator/layout_png.h"
#include "assets/generator/pictures.h"
#include "assets/generator/sounds.h"
#include "assets/generator/tune.h"
#include "assets/generator/wav_file.h"
#include "assets/layout_pictures.h"
#include "assets/runtime_assets.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An option left unset skips that output only; the pictures are still drawn and checked.
struct Options {
    std::optional<fs::path> runtime, layout, contactSheet;
};

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so this is tested before the name is looked at: a lone
        // unknown word at the end is reported as missing its value. If an option is given twice,
        // the later value wins.
        if (i + 1 >= argc) throw std::runtime_error("missing value after " + arg);
        const fs::path value = argv[++i];
        if (arg == "--runtime") o.runtime = value;
        else if (arg == "--layout") o.layout = value;
        else if (arg == "--contact-sheet") o.contactSheet = value;
        else throw std::runtime_error("unknown option " + arg);
    }
    return o;
}

using Faults = std::vector<std::string>;

// Finds the maker, runs it and compares the result with the listed size. On a mismatch or a
// missing maker it records a fault and returns nothing, so the caller can skip that picture and
// carry on with the rest.
std::optional<QImage> draw(const gen::PictureTable& table, std::string_view name, int width, int height, Faults& faults)
{
    const auto it = table.find(name);
    if (it == table.end()) {
        faults.push_back("no picture is drawn for " + std::string(name));
        return std::nullopt;
    }
    QImage picture = it->second();
    if (picture.width() != width || picture.height() != height) {
        faults.push_back(std::string(name) + " is drawn " + std::to_string(picture.width()) + " x " +
                         std::to_string(picture.height()) + ", listed " + std::to_string(width) + " x " +
                         std::to_string(height));
        return std::nullopt;
    }
    return picture;
}

// Every maker must be one that a list names: a stray one is a misspelt name.
template <typename Table, typename Names>
void checkAllNamed(const Table& table, const Names& names, const char* what, Faults& faults)
{
    for (const auto& [name, maker] : table)
        if (!names.contains(name)) faults.push_back(std::string(what) + " " + name + " is in no list");
}

// Collects the makers, compares their names with the lists, then walks the lists to draw and
// write. Faults in the tables are gathered and returned so that one run reports them all, while a
// failure to create a folder or save the contact sheet throws and ends the run at once.
Faults run(const Options& o)
{
    Faults faults;
    // The folders must exist before the loops below open files in them.
    for (const auto& folder : {o.runtime, o.layout})
        if (folder) fs::create_directories(*folder);
    gen::Pictures pictures;
    gen::addMainWindowPictures(pictures);
    gen::addPetFrames(pictures);
    gen::addRacePictures(pictures);
    gen::addEndingPictures(pictures);
    gen::addKillingPictures(pictures);
    gen::addSpaceWarPictures(pictures);
    gen::addSchoolPictures(pictures);
    gen::addClassPictures(pictures);
    gen::addAfterSchoolPictures(pictures);
    gen::addDancePictures(pictures);
    gen::addCarPicture(pictures);
    gen::addTitlePicture(pictures);
    const gen::SoundTable sounds = gen::soundTable();

    std::set<std::string, std::less<>> layoutNames, runtimePictureNames, soundNames;
    for (const auto& l : assets::layout::all) layoutNames.emplace(l.name);
    for (const auto& a : assets::runtimeAssets()) {
        if (a.kind == assets::AssetKind::picture) runtimePictureNames.emplace(assets::baseName(a));
        if (a.kind == assets::AssetKind::sound) soundNames.emplace(assets::baseName(a));
    }
    // These checks catch makers that no list names. The opposite case, a listed name without a
    // maker, comes to light in the loops below when the lookup fails.
    checkAllNamed(pictures.layout, layoutNames, "layout picture", faults);
    checkAllNamed(pictures.runtime, runtimePictureNames, "run-time picture", faults);
    checkAllNamed(sounds, soundNames, "sound", faults);

    std::vector<gen::NamedPicture> sheet;
    for (const auto& l : assets::layout::all) {
        const auto picture = draw(pictures.layout, l.name, l.width, l.height, faults);
        // A faulty picture is neither written nor put on the contact sheet.
        if (!picture) continue;
        if (o.layout) gen::writeLayoutPng(*o.layout / (std::string(l.name) + ".png"), *picture);
        sheet.push_back({std::string(l.name), *picture});
    }
    for (const auto& a : assets::runtimeAssets()) {
        // Without a run-time folder the path stays empty; each writer below is called only when
        // the folder was given, so the empty path is never used.
        const fs::path file = o.runtime ? *o.runtime / a.file : fs::path();
        switch (a.kind) {
        case assets::AssetKind::picture: {
            const auto picture = draw(pictures.runtime, assets::baseName(a), a.width, a.height, faults);
            // This leaves the switch, not the loop, so the next asset is still handled.
            if (!picture) break;
            if (o.runtime) gen::writeBmp(file, *picture);
            sheet.push_back({std::string(assets::baseName(a)), *picture});
            break;
        }
        case assets::AssetKind::sound: {
            // Sounds are looked up only when they are to be written, so a listed sound without a
            // maker is reported only in a run with --runtime. Pictures, in contrast, are checked
            // in every run.
            if (!o.runtime) break;
            const auto it = sounds.find(assets::baseName(a));
            if (it == sounds.end()) faults.push_back("no sound is made for " + std::string(a.file));
            else gen::writeWav(file, it->second());
            break;
        }
        case assets::AssetKind::music:
            if (o.runtime) gen::writeTune(file);
            break;
        }
    }
    // The sheet holds the layout pictures first and then the run-time ones, each group in the
    // order of its list. It is saved even when faults were found, with the faulty pictures left
    // out.
    if (o.contactSheet && !gen::contactSheet(sheet).save(QString::fromStdString(o.contactSheet->string()), "PNG"))
        throw std::runtime_error("cannot write " + o.contactSheet->string());
    return faults;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const Faults faults = run(parse(argc, argv));
        for (const auto& f : faults) std::cerr << "asset_generator: " << f << '\n';
        // Faults give exit status 1 although the good files have been written, so a build that
        // runs this tool sees the failure.
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "asset_generator: " << e.what() << '\n';
        return 1;
    }
}
