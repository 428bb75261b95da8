#include "sound_player.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <map>

// Each file is decoded once, the first time it is played, and its effect
// kept for the rest of the run; playing a sound that is still playing
// starts it again from the beginning at once, so a warning is never queued
// behind the previous one. The call never waits for the sound; a file that
// cannot be decoded stays silent.
extern "C" Q_DECL_EXPORT void contest_play_sound(const QString& path)
{
    static std::map<QString, QPointer<QSoundEffect>> effects;
    QPointer<QSoundEffect>& effect = effects[path];
    if (!effect) {
        // Owned by the application object, so that none outlives it.
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}
