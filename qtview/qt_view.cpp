#include "qtview/qt_view.h"

#include "qtview/window_frame.h"

#include <QApplication>
#include <QDialog>
#include <QThread>

namespace qtview {

QtView::~QtView()
{
    for (auto& [window, frame] : frames_) delete frame;
    for (QPointer<WindowFrame>& frame : closedFrames_) delete frame;
}

void QtView::windowShown(tk::Window& w)
{
    QPointer<WindowFrame>& frame = frames_[&w];
    if (!frame) frame = new WindowFrame(w);
    frame->sync();
    frame->show();
    frame->raise();
    frame->activateWindow();
}

void QtView::windowClosed(tk::Window& w)
{
    const auto it = frames_.find(&w);
    if (it == frames_.end()) return;
    if (WindowFrame* frame = it->second) {
        frame->detach();
        frame->hide();
        closedFrames_.emplace_back(frame);
    }
    frames_.erase(it);
    retireClosedFrames();
}

void QtView::retireClosedFrames()
{
    if (QThread::currentThread()->loopLevel() > 1) return;
    // Later, not now: the close may come from one of the frame's own widgets' signals.
    for (QPointer<WindowFrame>& frame : closedFrames_)
        if (frame) frame->deleteLater();
    closedFrames_.clear();
}

void QtView::drawNow(tk::Window& w)
{
    const auto it = frames_.find(&w);
    if (it != frames_.end() && it->second) it->second->drawNow();
}

void QtView::sync()
{
    retireClosedFrames();
    for (auto& [window, frame] : frames_)
        if (frame) frame->sync();
}

void QtView::programEnded()
{
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal) break;
    }
    // exit(), not quit(): quit() would first ask every top-level to close. With
    // no loop running (the end came before it started) there is none to leave.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

QWidget* QtView::topLevelOf(const tk::Window& w) const
{
    const auto it = frames_.find(&w);
    return it == frames_.end() ? nullptr : it->second.data();
}

}  // namespace qtview
