/*
 * Boxes and file dialogs work alike: each call is recorded first, then answered from the front of
 * its own queue, or from a fallback once that queue is empty. The record therefore holds the time
 * before any action of the box moves the clock.
 */
#include "toolkit/testing/scripted_dialogs.h"

namespace tk::testing {

void ScriptedDialogs::answerNext(MsgAnswer answer, std::function<void()> whileOpen)
{
    script_.push_back({answer, std::move(whileOpen)});
}

std::vector<std::string> ScriptedDialogs::texts() const
{
    std::vector<std::string> r;
    for (const ShownMessage& m : messages_) r.push_back(m.text);
    return r;
}

void ScriptedDialogs::chooseNext(std::optional<std::filesystem::path> file) { files_.push_back(std::move(file)); }

MsgAnswer ScriptedDialogs::message(const std::string& title, const std::string& text, MsgButtons buttons)
{
    messages_.push_back({title, text, buttons, clock_.nowMs()});
    Step step{buttons == MsgButtons::Ok ? okAnswer : yesNoAnswer, whileAnyBoxOpen};
    if (!script_.empty()) {
        // The step leaves the queue before its action runs, so a box opened by that action gets
        // the next answer.
        step = std::move(script_.front());
        script_.pop_front();
    }
    if (step.whileOpen) step.whileOpen();
    return step.answer;
}

std::optional<std::filesystem::path> ScriptedDialogs::chooseFile(const FileRequest& request)
{
    fileRequests_.push_back(request);
    if (files_.empty()) return answerAnyFile ? answerAnyFile(request) : std::nullopt;
    auto file = std::move(files_.front());
    files_.pop_front();
    return file;
}

}  // namespace tk::testing
