/*
 * Appends an event for each sound request, stamped with the clock's time, and answers questions by
 * filtering that log. The log grows until clear is called. The clock is held by reference, so it
 * must outlive this object.
 */
#include "toolkit/testing/recording_sound.h"

#include <algorithm>

namespace tk::testing {

std::vector<std::string> RecordingSound::effects() const
{
    std::vector<std::string> r;
    for (const SoundEvent& e : events_)
        if (e.kind == SoundEvent::Kind::Effect) r.push_back(e.file);
    return r;
}

int RecordingSound::count(SoundEvent::Kind kind) const
{
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const SoundEvent& e) { return e.kind == kind; }));
}

int RecordingSound::countEffect(const std::string& fileName) const
{
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const SoundEvent& e) {
        // The kind is tested as well, so music with the same file name is not counted.
        return e.kind == SoundEvent::Kind::Effect && e.file == fileName;
    }));
}

void RecordingSound::playEffect(const std::filesystem::path& wav)
{
    // The folder is dropped: a/hit.wav is logged as hit.wav, and countEffect must be given that
    // bare name.
    events_.push_back({SoundEvent::Kind::Effect, wav.filename().string(), clock_.nowMs()});
}

// No file is involved, so the name stays empty.
void RecordingSound::playDefault() { events_.push_back({SoundEvent::Kind::Default, {}, clock_.nowMs()}); }

void RecordingSound::beep() { events_.push_back({SoundEvent::Kind::Beep, {}, clock_.nowMs()}); }

void RecordingSound::playMusic(const std::filesystem::path& midi)
{
    events_.push_back({SoundEvent::Kind::Music, midi.filename().string(), clock_.nowMs()});
}

}  // namespace tk::testing
