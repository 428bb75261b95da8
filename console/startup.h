#pragma once
// Start-up of the console and the loading of the contest folder.

#include <QByteArray>

namespace console {

// Puts the contest into its starting state once the window exists: screens
// arranged, cover in front on both halves, the contest folder loaded, the
// first player selected and shown, question controls and player list locked.
void start_console();

// Carries the settings file, the skin pictures, the rules text, the question
// bank and the roster into the window and the contest state, then refills
// the player list. The settings file is read once, at the start; every
// other file is read at the moment it is used, once for both halves.
void load_contest_settings();

// The bytes of the cover picture that load_contest_settings will show, as
// the settings file gives its skin now.
QByteArray read_cover_picture();

}  // namespace console
