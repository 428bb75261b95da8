#pragma once
// The sound player lives in a module of its own, contest_sound, which
// brings in Qt Multimedia: the console loads it when it first plays a
// sound, so that a start of the console loads none of it.

#include <QString>

namespace platform {

// The module's one function, by the name kPlaySoundSymbol: starts playing a
// WAV file and returns at once (see QtSound in services.cpp).
using PlaySoundFunction = void (*)(const QString& path);
inline constexpr const char* kPlaySoundSymbol = "contest_play_sound";

}  // namespace platform
