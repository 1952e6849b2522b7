/*
 * Opens the dance editor on generated poses and stub sounds and works it through its buttons.
 * press() clicks them by code, save() and load() go through the file dialog, and cells() and
 * poseOf() read back the outcome.
 */
#include "dance_game.h"

#include "assets/layout_pictures.h"
#include "shindig/editor_tables.h"

#include <fstream>
#include <sstream>

namespace dancetest {

namespace {

const char* const kPoses[] = {"QDLO.bmp", "QDRTU.bmp", "QDLFU.bmp", "QDRFU.bmp", "QDLRFU.bmp", "BWQuibbo.bmp"};

}  // namespace

DanceGame::DanceGame()
{
    for (const assets::LayoutPicture& p : assets::layout::all)
        fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
    // Each pose gets its own height, 40 for QDLO.bmp up to 45 for BWQuibbo.bmp, and the files
    // exist before any window is shown.
    for (int i = 0; const char* pose : kPoses) tk::testing::writeBmp(assetDir() / pose, 52, 40 + i++);
    for (const char* sound : {"Ow.wav", "Ya.wav", "step.wav", "Ready.wav"}) std::ofstream(assetDir() / sound) << "RIFF";
    game.show<Device>();
    game.show<shindig::Form12>();
}

std::string DanceGame::poseOf(const tk::Image& image)
{
    // The fake pictures know no names, so the name is read back from the cache.
    for (const char* pose : kPoses)
        if (game.tryLoadPicture(std::string("c:\\quibboimg\\") + pose) == image.picture()) return pose;
    return "(layout picture)";
}

std::vector<std::string> DanceGame::cells()
{
    std::vector<std::string> r;
    for (int i = 0; i < shindig::kCells; ++i) r.push_back(cell(i).str());
    return r;
}

void DanceGame::press(const std::string& buttons)
{
    // Reads two characters at a time: "a0a8d1" clicks Command1[0], Command1[8] and Command3[1]. A
    // leftover single character is ignored, and an unknown letter throws after the earlier pairs
    // have been clicked.
    for (std::size_t i = 0; i + 1 < buttons.size(); i += 2) {
        const int index = buttons[i + 1] - '0';
        switch (buttons[i]) {
        case 'a': editor().Command1[index].click(); break;
        case 'd': editor().Command3[index].click(); break;
        case 'l': editor().Command2[index].click(); break;
        default: throw std::invalid_argument("no such button: " + buttons.substr(i, 2));
        }
    }
}

void DanceGame::addNormals(int n)
{
    for (int i = 0; i < n; ++i) press("a5");
}

void DanceGame::save(const std::filesystem::path& file)
{
    // The choice is queued first because the dialog asks for it during the click.
    dialogs.chooseNext(file);
    editor().Command2[shindig::kSave].click();
}

void DanceGame::load(const std::filesystem::path& file)
{
    dialogs.chooseNext(file);
    editor().Command2[shindig::kLoad].click();
}

std::string DanceGame::lastMessage() const { return dialogs.messages().empty() ? "" : dialogs.messages().back().text; }

std::string readFile(const std::filesystem::path& file)
{
    // Binary mode keeps the CR LF line ends that the script tests compare; a file that cannot be
    // opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace dancetest
