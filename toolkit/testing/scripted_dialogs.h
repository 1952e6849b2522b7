#pragma once
// Message boxes and file dialogs answered by the test's script. Each box is
// recorded with the virtual time at which it opened. A scripted answer may run
// an action while its box is open (say, let time pass on the virtual clock), so
// a test can check what a window does with ticks behind its box.

#include "toolkit/scheduler.h"
#include "toolkit/services.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tk::testing {

struct ShownMessage {
    std::string title;
    std::string text;
    MsgButtons buttons;
    std::int64_t atMs;
};

class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(const Scheduler& clock) : clock_(clock) {}

    // The next box gets this answer, after `whileOpen` has run.
    void answerNext(MsgAnswer answer, std::function<void()> whileOpen = {});
    // Runs while every box without a scripted action is open.
    std::function<void()> whileAnyBoxOpen;
    // Answers for boxes beyond the script.
    MsgAnswer okAnswer = MsgAnswer::Ok;
    MsgAnswer yesNoAnswer = MsgAnswer::Yes;

    const std::vector<ShownMessage>& messages() const { return messages_; }
    std::vector<std::string> texts() const;

    // The next file dialog returns this (nullopt: the player cancels).
    void chooseNext(std::optional<std::filesystem::path> file);
    // Answers the file dialogs beyond the script; unset, they are cancelled.
    std::function<std::optional<std::filesystem::path>(const FileRequest&)> answerAnyFile;
    const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }

    MsgAnswer message(const std::string& title, const std::string& text, MsgButtons buttons) override;
    std::optional<std::filesystem::path> chooseFile(const FileRequest& request) override;

private:
    struct Step {
        MsgAnswer answer;
        std::function<void()> whileOpen;
    };
    const Scheduler& clock_;
    std::deque<Step> script_;
    std::vector<ShownMessage> messages_;
    std::deque<std::optional<std::filesystem::path>> files_;
    std::vector<FileRequest> fileRequests_;
};

}  // namespace tk::testing
