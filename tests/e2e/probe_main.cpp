// A small program that shows one window through the real services, for the
// end-to-end harness: its client area (300 x 200 px) stands at 100, 100 on the
// screen in cyan, with the asset folder's blue probe.bmp at 20, 20 in it and a
// button that closes it, which ends the program.

#include "app/run_game.h"
#include "toolkit/toolkit.h"

namespace {

class E2EProbe : public tk::Window {
public:
    static constexpr std::string_view kName = "E2EProbe";

    explicit E2EProbe(tk::Game& game)
        : Window(game, std::string(kName),
                 {.caption = "Quibbotron E2E Probe",
                  .client = {1500, 1500, 4500, 3000},
                  .border = tk::Border::FixedSingle,
                  .backColor = qb::colors::cyan})
    {
        Done.onClick = [this] { close(); };
    }

    tk::Image Picture{*this, "Picture", {300, 300, 600, 450}};
    tk::Label Sign{*this, "Sign", {1500, 300, 2700, 450},
                   {.caption = "Through the real view", .backColor = qb::colors::yellow,
                    .font = {.name = "Arial", .points = 10}}};
    tk::Shape Box{*this, "Box", {300, 1500, 1200, 900},
                  {.backStyle = tk::BackStyle::Opaque, .backColor = qb::colors::white,
                   .fillStyle = tk::FillStyle::UpwardDiagonal, .fillColor = qb::colors::red}};
    tk::CommandButton Done{*this, "Done", {3000, 2250, 1200, 450}, {.caption = "&Done"}};

protected:
    void Load() override { Picture.loadPicture("c:\\QuibboImg\\Probe.bmp"); }
};

}  // namespace

int main(int argc, char** argv)
{
    return app::runGame(argc, argv, [](tk::Game& game) { game.show<E2EProbe>(); });
}
