#pragma once
// What the crash tests' child consoles print: one line per finished click,
// written in one piece, so that even the last line before a kill arrives
// whole (a line is shorter than the pipe's atomic size).

#include <QByteArray>
#include <unistd.h>

namespace testing {

inline void print_line(const QByteArray& line)
{
    const QByteArray text = line + '\n';
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.constData() + done, size_t(text.size() - done));
        if (n <= 0)
            ::_exit(4);
        done += n;
    }
}

}  // namespace testing
