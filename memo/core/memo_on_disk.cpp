/*
 * Reads the memo file once, keeping its raw bytes and read state beside the parsed list and
 * options, so a later read can tell whether the file changed.
 */
#include "memo/core/memo_on_disk.h"

#include "memo/core/memo_file.h"

namespace memo {

MemoFileNow readMemoFileNow(const MemoProgram& program, const QString& path) {
    MemoFileNow now;
    now.file = platform::readFileBytes(path);
    now.status = LoadMemoFile(program, now.file, now.list, now.options).status;
    return now;
}

bool changedSince(const QString& path, const platform::FileBytes& before) {
    const platform::FileBytes after = platform::readFileBytes(path);
    // A change in read state alone counts as a change, for example when the file appeared or
    // vanished.
    return after.state != before.state || after.bytes != before.bytes;
}

} // namespace memo
