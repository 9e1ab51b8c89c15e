#pragma once

#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"

class QObject;

namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace memo {

// Watches the memo file for as long as `owner` lives; when another program saved it, the
// memo window and the editor show the memos as they are now, edits here merged in.
void watchFile(QObject& owner, const MemoProgram& program, MemoState& state,
               platform::Services& services, platform::WindowRegistry& windows);

// Takes in the memo file as it is now and shows it in the open memo windows.
void followFileChanges(const MemoProgram& program, MemoState& state, platform::Services& services,
                       platform::WindowRegistry& windows);

} // namespace memo
