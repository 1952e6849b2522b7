#pragma once
// An embedded media player linked to a MIDI file. It shows nothing; its primary
// action (verb 0) plays the linked file once.

#include "toolkit/control.h"

#include <string>

namespace tk {

struct MediaProps {
    std::string link;  // the file, in the game's form ("C:\QuibboImg\tune.mid")
};

class MediaObject : public Boxed {
public:
    MediaObject(Window& window, std::string name, const Rect& rect, MediaProps props);
    Kind kind() const override { return Kind::Media; }

    const std::string& link() const { return p_.link; }
    // Verb 0 starts the linked music and returns at once; other verbs do nothing.
    void doVerb(int verb);

private:
    MediaProps p_;
};

}  // namespace tk
