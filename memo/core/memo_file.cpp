/*
 * Reads and writes TABSLIP.DEF as lines of text: seven option lines (left, top, three flags, the
 * signed cycling period, the wander flag), then six lines per memo (text, year, month, day, hour,
 * important). Loading goes through parse, which accepts the file only when every number line is a
 * 16-bit whole number and no more than 50 memos follow. Only then are the caller's list and
 * options replaced. Any other outcome resets them to the program's defaults and reports a
 * ReadStatus. SaveMemoFile first turns the editor's seconds text into CycleTicks, then writes
 * memoFileLines. writeMemoFile writes the options as they stand. Write failures are wrapped by
 * memoSaveFailure.
 */
#include "memo/core/memo_file.h"

#include "memo/core/memo_seconds.h"

#include "platform/core/numbers.h"
#include "platform/core/textfile.h"

#include <algorithm>
#include <optional>

namespace memo {
namespace {

constexpr int OptionLines = 7;
constexpr int LinesPerMemo = 6;

// Any value of 1 or more reads as on. Everything else reads as off: 5 gives 1, while 0 and -3 give
// -1.
qint16 flagFrom(qint16 value) {
    return value >= 1 ? 1 : -1;
}

qint16 wanderFrom(const MemoProgram& program, qint16 value) {
    if (program.line7 == Line7Rule::OnFromOne)
        return flagFrom(value);
    return value < 0 ? -1 : 1;
}

// Reads every number line first; nullopt when any is missing or not a 16-bit number.
std::optional<MemoEntry> memoAt(const QStringList& lines, int first) {
    // A memo cut short at the end of the file has fewer than six lines, which makes the whole file
    // damaged.
    if (first + LinesPerMemo > lines.size())
        return std::nullopt;
    std::array<qint16, LinesPerMemo - 1> numbers{};
    for (int k = 0; k < LinesPerMemo - 1; ++k) {
        const std::optional<qint16> number = platform::int16WholeText(lines[first + 1 + k]);
        if (!number)
            return std::nullopt;
        numbers[k] = *number;
    }
    // The text line is taken as it stands; only the five lines after it must be numbers.
    return MemoEntry{lines[first], numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

struct Loaded {
    MemoList list;
    MemoOptions options;
    qint16 left = 0;
    qint16 top = 0;
    platform::ReadStatus status = platform::ReadStatus::Whole;
};

// Text editors add a blank line at the end; such lines hold no memo.
bool onlyBlanksFrom(const QStringList& lines, int first) {
    return std::all_of(lines.begin() + first, lines.end(),
                       [](const QString& line) { return line.trimmed().isEmpty(); });
}

std::optional<Loaded> parse(const MemoProgram& program, const QStringList& lines) {
    // A file with fewer than seven lines, an empty one included, is damaged.
    if (lines.size() < OptionLines)
        return std::nullopt;
    std::array<qint16, OptionLines> head{};
    for (int k = 0; k < OptionLines; ++k) {
        const std::optional<qint16> number = platform::int16WholeText(lines[k]);
        if (!number)
            return std::nullopt;
        head[k] = *number;
    }
    // -32768 has no positive period.
    if (head[5] == -32768)
        return std::nullopt;
    Loaded loaded;
    loaded.left = head[0];
    loaded.top = head[1];
    MemoOptions& options = loaded.options;
    options.StartAsIcon = flagFrom(head[2]);
    options.DeadlineOn = flagFrom(head[3]);
    options.StayOnTop = flagFrom(head[4]);
    options.CycleOn = head[5] < 0 ? -1 : 1;
    options.CycleTicks = head[5] < 0 ? qint16(-head[5]) : head[5];
    if (options.CycleTicks < 1)
        options.CycleTicks = program.defaultCycleTicks;
    options.WanderOn = wanderFrom(program, head[6]);
    // The end is looked for only before a memo's first line.
    for (int first = OptionLines; first < lines.size(); first += LinesPerMemo) {
        if (onlyBlanksFrom(lines, first)) {
            loaded.status = platform::ReadStatus::BlankTail;
            break;
        }
        const std::optional<MemoEntry> memo = memoAt(lines, first);
        // A memo with a bad number line, or a 51st memo, rejects the whole file rather than part
        // of it.
        if (!memo || loaded.list.isFull())
            return std::nullopt;
        MemoList& list = loaded.list;
        insertMemoAt(list, list.MemoCount + 1, *memo);
        // insertMemoAt leaves ReadFrom at 0, so it is set here to the memo's number in the file;
        // the third memo read gets 3.
        list.ReadFrom[size_t(list.MemoCount)] = list.MemoCount;
    }
    return loaded;
}

MemoFileLoad useDefaults(const MemoProgram& program, MemoList& list, MemoOptions& options,
                         platform::ReadStatus status) {
    list = MemoList{};
    options = defaultMemoOptions(program);
    // ok is false, and the window goes to the program's default position.
    return {false, program.defaultLeft, program.defaultTop, status};
}

// Only 1 is written as on; any other value is written as -1, the form flagFrom reads back as off.
qint16 flagText(qint16 flag) {
    return flag == 1 ? 1 : -1;
}

// Lines 1 and 2 must read back as 16-bit numbers, or the whole file would be lost at the
// next start.
qint16 clampedPosition(int value) {
    // For example, a left of 40000 is written as 32767.
    return qint16(std::clamp(value, -32768, 32767));
}

// A line break inside a text would shift every later line.
QString singleLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Nothing is written unless the seconds text gives a period the file can hold.
template <class Target>
platform::WriteResult save(const MemoProgram& program, Target& target, int left, int top,
                           QStringView secondsText, const MemoList& list, MemoOptions& options) {
    // Returns before touching the target when the seconds text gives no period.
    const SavedPeriod period = cycleTicksForSave(program, secondsText);
    if (!period.cycleTicks)
        return memoSaveFailure(period.error);
    // CycleTicks is set before the write, so it holds the new period even when the write then
    // fails.
    options.CycleTicks = *period.cycleTicks;
    const platform::WriteResult written =
        platform::writeLines(target, memoFileLines(left, top, options, list));
    return written.ok ? written : memoSaveFailure(written.error);
}

MemoFileLoad readMemoLines(const MemoProgram& program, const QStringList& lines, MemoList& list,
                           MemoOptions& options) {
    std::optional<Loaded> loaded = parse(program, lines);
    if (!loaded)
        return useDefaults(program, list, options, platform::ReadStatus::Damaged);
    list = loaded->list;
    options = loaded->options;
    return {true, loaded->left, loaded->top, loaded->status};
}

} // namespace

MemoFileLoad LoadMemoFile(const MemoProgram& program, const QString& path, MemoList& list,
                          MemoOptions& options) {
    return LoadMemoFile(program, platform::readFileBytes(path), list, options);
}

MemoFileLoad LoadMemoFile(const MemoProgram& program, const platform::FileBytes& file,
                          MemoList& list, MemoOptions& options) {
    // Missing, and any state not listed, leaves the switch and falls through to the Missing
    // defaults below.
    switch (file.state) {
    case platform::FileBytes::State::Read:
        return readMemoLines(program, platform::linesOf(file.bytes), list, options);
    case platform::FileBytes::State::Unreadable:
        return useDefaults(program, list, options, platform::ReadStatus::Unreadable);
    case platform::FileBytes::State::Missing:
        break;
    }
    return useDefaults(program, list, options, platform::ReadStatus::Missing);
}

MemoFileLoad LoadMemoFile(const MemoProgram& program, QIODevice& device, MemoList& list,
                          MemoOptions& options) {
    // A device that cannot be read counts as Unreadable, like a file that cannot be opened.
    const std::optional<QStringList> lines = platform::readLines(device);
    if (!lines)
        return useDefaults(program, list, options, platform::ReadStatus::Unreadable);
    return readMemoLines(program, *lines, list, options);
}

QStringList memoFileLines(int left, int top, const MemoOptions& options, const MemoList& list) {
    using platform::decimalText;
    // The reverse of parse: cycling off with 20 ticks is written as -20. Any CycleOn other than -1
    // writes the period as positive.
    const int cycling = options.CycleOn == -1 ? -options.CycleTicks : options.CycleTicks;
    QStringList lines{
        decimalText(clampedPosition(left)),         decimalText(clampedPosition(top)),
        decimalText(flagText(options.StartAsIcon)), decimalText(flagText(options.DeadlineOn)),
        decimalText(flagText(options.StayOnTop)),   decimalText(cycling),
        decimalText(flagText(options.WanderOn))};
    // Only memos 1..MemoCount are written; slot 0 and the empty slots above are left out.
    for (int i = 1; i <= list.MemoCount; ++i) {
        const MemoEntry& memo = list.Slot[i];
        lines << singleLine(memo.Text) << decimalText(memo.Year) << decimalText(memo.Month)
              << decimalText(memo.Day) << decimalText(memo.Hour) << decimalText(memo.Important);
    }
    return lines;
}

platform::WriteResult SaveMemoFile(const MemoProgram& program, const QString& path, int left,
                                   int top, QStringView secondsText, const MemoList& list,
                                   MemoOptions& options) {
    return save(program, path, left, top, secondsText, list, options);
}

platform::WriteResult SaveMemoFile(const MemoProgram& program, QIODevice& device, int left, int top,
                                   QStringView secondsText, const MemoList& list,
                                   MemoOptions& options) {
    return save(program, device, left, top, secondsText, list, options);
}

platform::WriteResult writeMemoFile(const QString& path, int left, int top,
                                    const MemoOptions& options, const MemoList& list) {
    const platform::WriteResult written =
        platform::writeLines(path, memoFileLines(left, top, options, list));
    return written.ok ? written : memoSaveFailure(written.error);
}

platform::WriteResult memoSaveFailure(const QString& why) {
    return platform::WriteResult::failure(QStringLiteral("メモを保存できませんでした。\n") + why);
}

} // namespace memo
