#pragma once

#include "memo/core/memo_merge.h"

#include "platform/core/messages.h"

#include <utility>
#include <vector>

namespace memo {

// Asks the user which memo to keep where both programs changed one, each conflict once: a
// merge run again after the file changed does not ask again what was answered.
class ConflictQuestions {
public:
    explicit ConflictQuestions(platform::Messages& messages) : messages_(messages) {}

    KeepSide choose(const MemoConflict& conflict);
    ConflictChoice choice() {
        return [this](const MemoConflict& c) { return choose(c); };
    }
    // Message boxes shown so far, this one's questions and any told through it.
    int shown() const { return shown_; }
    void tell(const QString& notice);

private:
    platform::Messages& messages_;
    std::vector<std::pair<MemoConflict, KeepSide>> answered_;
    int shown_ = 0;
};

} // namespace memo
