#include "sound_player.h"

#include "file_stamp.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <map>

namespace {

struct DecodedSound {
    QPointer<QSoundEffect> effect;
    platform::FileStamp stamp;  // the file as it was decoded
};

}  // namespace

// Each file is decoded the first time it is played and its effect kept, as
// long as the file stays as it was: a file changed or replaced since (its
// identity, size, or times of modification or change differ) is decoded
// again, so a sound mended or exchanged during the contest is heard at its
// next play. Looking at the file costs one stat; an unchanged file is not
// decoded again, also when it could not be decoded. Playing a sound that is
// still playing starts it again from the beginning at once, so a warning is
// never queued behind the previous one. The call never waits for the sound;
// a file that cannot be decoded stays silent.
extern "C" Q_DECL_EXPORT void contest_play_sound(const QString& path)
{
    static std::map<QString, DecodedSound> sounds;
    DecodedSound& sound = sounds[path];
    const platform::FileStamp now = platform::file_stamp(path);
    if (sound.effect && sound.stamp != now)
        delete sound.effect;  // stops it, should it still be playing
    if (!sound.effect) {
        // Owned by the application object, so that none outlives it.
        sound.effect = new QSoundEffect(QCoreApplication::instance());
        sound.stamp = now;
        // Decoded sounds are shared by their address for the whole run: each
        // version of the file gets an address of its own, so that a changed
        // file is read afresh rather than found decoded as it was.
        QUrl source = QUrl::fromLocalFile(path);
        source.setQuery(QStringLiteral("version=%1.%2.%3.%4.%5")
                            .arg(quint64(now.device))
                            .arg(quint64(now.inode))
                            .arg(qint64(now.size))
                            .arg(now.modified)
                            .arg(now.changed));
        sound.effect->setSource(source);
    }
    sound.effect->play();
}
