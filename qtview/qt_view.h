#pragma once
// The toolkit's view on Qt Widgets: one top-level (a WindowFrame) per shown
// toolkit window. Needs a QApplication.
//
// sync() looks at every open window and updates only those whose revision
// changed, so calling it after every event costs next to nothing when nothing
// did. At the program's end the open message box or dialog is closed and every
// event loop is left; the toolkit then unwinds the handler that waited in it.

#include "toolkit/services.h"

#include <QPointer>

#include <unordered_map>
#include <vector>

class QWidget;

namespace qtview {

class WindowFrame;

class QtView : public tk::View {
public:
    QtView() = default;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;
    ~QtView() override;

    void windowShown(tk::Window& w) override;
    void windowClosed(tk::Window& w) override;
    void drawNow(tk::Window& w) override;
    void sync() override;
    void programEnded() override;

    // The top-level showing w, or nullptr.
    QWidget* topLevelOf(const tk::Window& w) const;

private:
    // Frees closed windows' top-levels, unless an event loop runs nested in
    // another: a handler of one of their widgets (a menu command waiting in a
    // message box) may still be on the stack, and Qt would free the widget
    // under it. They go at the next sync from the outermost loop.
    void retireClosedFrames();

    std::unordered_map<const tk::Window*, QPointer<WindowFrame>> frames_;
    std::vector<QPointer<WindowFrame>> closedFrames_;
};

}  // namespace qtview
