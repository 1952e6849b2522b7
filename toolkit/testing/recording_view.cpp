/*
 * Logs window events by name, which stays readable after the window itself is gone.
 */
#include "toolkit/testing/recording_view.h"

#include "toolkit/window.h"

namespace tk::testing {

int RecordingView::drawsOf(const std::string& windowName) const
{
    // Looked up with find, as operator[] would add an entry and cannot be used in a const method.
    const auto it = draws_.find(windowName);
    return it == draws_.end() ? 0 : it->second;
}

void RecordingView::windowShown(Window& w) { shown_.push_back(w.name()); }
void RecordingView::windowClosed(Window& w) { closed_.push_back(w.name()); }
void RecordingView::drawNow(Window& w) { ++draws_[w.name()]; }

}  // namespace tk::testing
