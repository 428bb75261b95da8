#include "sound_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <sys/stat.h>

namespace {

// What a sound file was when it was decoded: a file replaced or changed
// since differs in one of these.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    // Also changed by a write that puts the old modification time back.
    timespec changed{};

    bool operator==(const FileStamp& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size
               && same(modified, other.modified) && same(changed, other.changed);
    }
};

FileStamp stamp_of(const QString& path)
{
    FileStamp stamp;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        stamp.device = info.st_dev;
        stamp.inode = info.st_ino;
        stamp.size = info.st_size;
        stamp.modified = info.st_mtim;
        stamp.changed = info.st_ctim;
    }
    return stamp;
}

struct DecodedSound {
    QPointer<QSoundEffect> effect;
    FileStamp stamp;
};

}  // namespace

// Each file is decoded the first time it is played and its effect kept, as
// long as the file stays as it was: a file changed or replaced since (its
// size, times of modification or change, or identity differ) is decoded again, so a sound
// mended or exchanged during the contest is heard at its next play. Looking
// at the file costs one stat; an unchanged file is not decoded again, also
// when it could not be decoded. Playing a sound that is still playing
// starts it again from the beginning at once, so a warning is never queued
// behind the previous one. The call never waits for the sound; a file that
// cannot be decoded stays silent.
extern "C" Q_DECL_EXPORT void contest_play_sound(const QString& path)
{
    static std::map<QString, DecodedSound> sounds;
    DecodedSound& sound = sounds[path];
    const FileStamp now = stamp_of(path);
    if (sound.effect && !(sound.stamp == now)) {
        delete sound.effect;  // stops it, should it still be playing
    }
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
                            .arg(qint64(now.modified.tv_sec))
                            .arg(qint64(now.modified.tv_nsec)));
        sound.effect->setSource(source);
    }
    sound.effect->play();
}
