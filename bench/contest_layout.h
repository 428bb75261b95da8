#pragma once
// Lays out a generated contest folder for the benchmark: a roster and a
// question bank of a given size (GBK, CR LF), the demo contest's settings,
// rules, sounds and pictures, and on request camera-size pictures.

#include <QString>

namespace bench {

struct ContestSize {
    int players = 1000;
    int questions = 20000;
    int groups = 200;
    // When set, questions are added until the bank file holds this many
    // bytes, in place of the number of questions above.
    qint64 bank_bytes = 0;
    // Skin pictures, custom screens and photos of 6000x4000 pixels, as a
    // camera makes them, in place of the demo contest's 1024x768 ones.
    bool camera_pictures = false;
};

// Fills `folder` (created when missing) with a contest of the given size,
// taking the settings, rules, sounds and pictures from the demo contest in
// `demo_folder`. With `bank_bytes`, sets `questions` to how many it took.
// Returns what went wrong, or the empty text.
QString lay_out_contest(const QString& folder, ContestSize& size, const QString& demo_folder);

// A short description, e.g. "1000 players, 20000 questions in 200 groups (2.6 MB)".
QString describe(const QString& folder, const ContestSize& size);

}  // namespace bench
