#pragma once

#include "platform/core/textfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace fuzz {

// Ends the run so that libFuzzer keeps the input as a finding.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "round trip: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The bytes as the lines of a data file, read as the program reads its files.
inline QStringList linesOf(QByteArray bytes) {
    QBuffer buffer(&bytes);
    const std::optional<QStringList> lines = platform::readLines(buffer);
    require(lines.has_value(), "bytes in memory could not be read as lines");
    return *lines;
}

// The bytes the program writes for `lines`.
inline QByteArray fileOf(const QStringList& lines) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    require(platform::writeLines(buffer, lines).ok, "the writer refused a value");
    return bytes;
}

// `read` gives the model of a file's bytes (nullopt where the reader refuses the file) and
// `write` the lines the program writes for a model. What the reader accepts must come back
// the same after a write and a second read, and a second write must give the same bytes.
template <class Read, class Write>
void requireRoundTrip(const QByteArray& bytes, Read read, Write write) {
    const auto model = read(bytes);
    if (!model)
        return;
    const QByteArray first = fileOf(write(*model));
    const auto again = read(first);
    require(again.has_value(), "the reader refused what the writer wrote");
    require(*again == *model, "the model changed after a write and a read");
    require(fileOf(write(*again)) == first, "a second write differs from the first");
}

} // namespace fuzz
