#pragma once
// The roster's own line replacement for a score write-back: a pure function
// over the roster text, so that it can be checked on any text.

#include "platform/gbk.h"

namespace console {

using platform::Text;

struct ReplacedLines {
    Text text;         // the roster text after the replacement
    int replaced = 0;  // how many lines got the new line
};

// Replaces a player's line in a roster text. Lines are the stretches between
// line ends, taken as every reader of the roster takes them: a CR LF or a
// lone LF ends a line (a lone CR is part of its line), and the line end after
// the last line opens no further line. A line that equals old_line, or that
// begins with old_line followed by "#", gets new_line in place of that
// beginning; the rest of such a line (its further fields) stays. Every other
// byte of the text stays as it was, in the same order: the other lines,
// every line end, and a last line with or without its line end.
ReplacedLines replace_player_line(const Text& text, const Text& old_line, const Text& new_line);

}  // namespace console
