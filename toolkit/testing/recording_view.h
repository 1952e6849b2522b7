/*
 * Turns each call of the view interface into a count, a name or a flag that a test can read
 * afterwards. The calls return at once and touch no window beyond its name.
 */
#pragma once
// A view with no screen: it notes which windows showed, closed and were drawn.

#include "toolkit/services.h"

#include <map>
#include <string>
#include <vector>

namespace tk::testing {

class RecordingView : public View {
public:
    int drawsOf(const std::string& windowName) const;
    // In call order, with a name repeated for each time its window is shown or brought to the
    // front.
    const std::vector<std::string>& shown() const { return shown_; }
    const std::vector<std::string>& closed() const { return closed_; }
    bool ended() const { return ended_; }
    int syncs() const { return syncs_; }

    void windowShown(Window& w) override;
    void windowClosed(Window& w) override;
    void drawNow(Window& w) override;
    void sync() override { ++syncs_; }
    void programEnded() override { ended_ = true; }

private:
    // Keyed by name, so windows that share a name share one count.
    std::map<std::string, int> draws_;
    std::vector<std::string> shown_;
    std::vector<std::string> closed_;
    bool ended_ = false;
    int syncs_ = 0;
};

}  // namespace tk::testing
