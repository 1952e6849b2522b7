#pragma once
// A sound service that only writes down what it was asked to play, and when.

#include "toolkit/scheduler.h"
#include "toolkit/services.h"

#include <string>
#include <vector>

namespace tk::testing {

struct SoundEvent {
    enum class Kind { Effect, Default, Beep, Music };
    Kind kind;
    std::string file;  // the file name (no folder) for effects and music
    std::int64_t atMs;
};

class RecordingSound : public SoundService {
public:
    explicit RecordingSound(const Scheduler& clock) : clock_(clock) {}

    const std::vector<SoundEvent>& events() const { return events_; }
    // The file names of the effects played, in order.
    std::vector<std::string> effects() const;
    int count(SoundEvent::Kind kind) const;
    int countEffect(const std::string& fileName) const;
    void clear() { events_.clear(); }

    void playEffect(const std::filesystem::path& wav) override;
    void playDefault() override;
    void beep() override;
    void playMusic(const std::filesystem::path& midi) override;

private:
    const Scheduler& clock_;
    std::vector<SoundEvent> events_;
};

}  // namespace tk::testing
