/*
 * Ties one toolkit window to a Qt top-level and carries changes both ways. When the window's
 * revision has moved on, sync() updates title, icon and size, then the menus, the widgets and the
 * canvas's changed areas. Dragged sizes, close requests and typed characters travel back as
 * toolkit calls. client_ serves both directions: it tells a size the toolkit asked for from one
 * the player dragged. A frame may outlive its window, so each handler asks the link for the window
 * and copes with getting none.
 */
#include "qtview/window_frame.h"

#include "qtview/qt_pictures.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace qtview {

namespace {

Qt::WindowFlags flagsFor(const tk::Window& w)
{
    Qt::WindowFlags f = w.showInTaskbar() ? Qt::Window : Qt::Tool;
    if (w.border() == tk::Border::None) return f | Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off Qt's default decorations, so the frame gets just the hints
    // added here.
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!w.controlBox()) return f;
    f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A fixed dialog frame never has them.
    if (w.border() == tk::Border::FixedDialog) return f;
    if (w.minButton()) f |= Qt::WindowMinimizeButtonHint;
    if (w.maxButton()) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

QSize clientPixels(const tk::Window& w) { return {qb::toPixels(w.client().width), qb::toPixels(w.client().height)}; }

}  // namespace

WindowFrame::WindowFrame(tk::Window& w)
    : QWidget(nullptr, flagsFor(w)), link_(w), canvas_(new Canvas(this, link_)), widgets_(*canvas_, link_)
{
    setObjectName(QString::fromStdString(w.name()));
    if (!w.menus().empty()) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menus_ = std::make_unique<MenuBarSync>(*menuBar_, link_);
        menus_->sync(w);  // the bar's height depends on its menus
    }
    if (w.mousePointer() == tk::MousePointer::Crosshair) setCursor(Qt::CrossCursor);
    const QSize client = clientPixels(w);
    const int bar = menuBarHeight();
    // The toolkit places the client area, so the frame starts higher by the bar: a client top of
    // 100 with a bar of 20 puts the frame at 80.
    setGeometry(qb::toPixels(w.client().left), qb::toPixels(w.client().top) - bar, client.width(),
                client.height() + bar);
    client_ = client;
    applySize(w);
    sync();
}

int WindowFrame::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void WindowFrame::sync()
{
    const tk::Window* w = link_.window();
    // synced_ lets the first call through even if the window's revision equals the initial seen_.
    if (!w || (synced_ && w->revision() == seen_)) return;
    const std::uint64_t seen = seen_;
    synced_ = true;
    // Recorded before the work, so a sync() reached from within it returns at once unless the
    // window changed again. The old value goes to markChanged().
    seen_ = w->revision();
    applyWindow(*w);
    if (menus_) menus_->sync(*w);
    widgets_.sync(*w);
    canvas_->markChanged(*w, seen);
}

void WindowFrame::drawNow()
{
    sync();
    canvas_->paintMarkedNow();
}

void WindowFrame::detach() { link_.detach(); }

void WindowFrame::applyWindow(const tk::Window& w)
{
    setWindowTitle(QString::fromStdString(w.caption()));
    if (w.icon().get() != icon_) {
        icon_ = w.icon().get();
        const auto* picture = dynamic_cast<const QtPicture*>(icon_);
        setWindowIcon(picture ? QIcon(QPixmap::fromImage(picture->image())) : QIcon());
    }
    if (clientPixels(w) != client_) {
        // Stored before resizing, so resizeEvent() finds a matching size and does not report it as
        // the player's.
        client_ = clientPixels(w);
        applySize(w);
    }
}

void WindowFrame::applySize(const tk::Window& w)
{
    const QSize outer(client_.width(), client_.height() + menuBarHeight());
    if (w.border() == tk::Border::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(outer);
    } else {
        setFixedSize(outer);
    }
}

void WindowFrame::resizeEvent(QResizeEvent* event)
{
    const int bar = menuBarHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), bar);
    canvas_->setGeometry(0, bar, width(), height() - bar);
    QWidget::resizeEvent(event);

    tk::Window* w = link_.window();
    const QSize client(width(), height() - bar);
    if (!w || w->border() != tk::Border::Sizable || client == client_) return;
    // Not a size we set: the player dragged the frame.
    client_ = client;
    w->resizeByPlayer(qb::fromPixels(client.width()), qb::fromPixels(client.height()));
}

void WindowFrame::closeEvent(QCloseEvent* event)
{
    // The toolkit closes the window (and then this top-level) or keeps it open.
    event->ignore();
    tk::Window* w = link_.window();
    if (w && w->controlBox()) w->closeByPlayer();
}

void WindowFrame::keyPressEvent(QKeyEvent* event)
{
    for (const QChar ch : event->text()) {
        // Looked up again for each character, since handling one may close the window and detach
        // the link.
        tk::Window* w = link_.window();
        if (!w) break;
        if (ch.unicode() > 0 && ch.unicode() < 128) w->typeChar(static_cast<char>(ch.unicode()));
    }
    event->accept();
}

}  // namespace qtview
