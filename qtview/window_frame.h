#pragma once
// The Qt top-level of one open toolkit window: its menu bar above the client
// area, the canvas as the client area, placed where the layout puts it on the
// screen, with the window's border, buttons, caption, icon, back colour and
// pointer. The player's close box, resize and typed keys go to the toolkit;
// Qt never closes the top-level by itself.

#include "qtview/canvas.h"
#include "qtview/control_widgets.h"
#include "qtview/menu_bar_sync.h"
#include "qtview/window_link.h"

#include <QMenuBar>
#include <QWidget>

#include <memory>

namespace qtview {

class WindowFrame : public QWidget {
public:
    explicit WindowFrame(tk::Window& w);

    // Brings the top-level up to date when the window changed since the last look.
    void sync();
    // Paints the client area now, without handling any event.
    void drawNow();
    // The toolkit window has closed: nothing reaches it any more.
    void detach();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyWindow(const tk::Window& w);
    void applySize(const tk::Window& w);
    int menuBarHeight() const;

    WindowLink link_;
    QMenuBar* menuBar_ = nullptr;
    Canvas* canvas_;
    std::unique_ptr<MenuBarSync> menus_;
    ControlWidgets widgets_;
    std::uint64_t seen_ = 0;
    bool synced_ = false;
    QSize client_;  // the client size in pixels last set, by us or by the player
    const tk::Picture* icon_ = nullptr;
};

}  // namespace qtview
