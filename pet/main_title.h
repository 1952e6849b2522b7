#pragma once
// The title window: the title art for five seconds, or until the player clicks
// it; then the main window opens and the title closes for good.

#include "toolkit/toolkit.h"

namespace pet {

class MainTitle : public tk::Window {
public:
    static constexpr std::string_view kName = "MainTitle";

    explicit MainTitle(tk::Game& game);

    tk::Timer Timer1{*this, "Timer1", {.interval = 5000, .enabled = true}};

protected:
    void Click() override;

private:
    void openMainWindow();
};

}  // namespace pet
