/*
 * Implements each platform service with Qt and routes every free shorthand through one installed
 * Services record. real_services builds its implementations once, as function-local statics, and
 * hands out their addresses, so the pointers stay valid for the whole run. services() starts from
 * that set; its pointers may be overwritten, and use_real_services puts the real set back. Each
 * shorthand goes through the pointer installed at the time of its call, so a swap takes effect at
 * the next call.
 */
#include "services.h"

#include "sound_player.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QLibrary>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

// Plays through Qt Multimedia, in the sound module (sound_player.h), which
// is loaded with the first sound. A missing file is silent (and is looked
// for again next time).
class QtSound final : public SoundService {
public:
    void play(const QString& path) override
    {
        // The file is checked at each play, so a sound file that appears later is heard from then
        // on.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return;
        if (const PlaySoundFunction play = player())
            play(path);
    }

private:
    // The module beside the program, or where it was built.
    static PlaySoundFunction player()
    {
        // The lambda runs once, at the first sound played; its result is kept for the run, a null
        // one included, so a module that cannot be loaded is not tried again and the warning
        // appears once.
        static const PlaySoundFunction loaded = [] {
            const QString name = QStringLiteral(CONTEST_SOUND_MODULE_NAME);
            // The copy in the program's folder is tried first, then the build path; the first file
            // that resolves the symbol is used.
            for (const QString& file : {QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
                                        QStringLiteral(CONTEST_SOUND_MODULE)}) {
                QLibrary module(file);
                if (const auto play = reinterpret_cast<PlaySoundFunction>(module.resolve(kPlaySoundSymbol)))
                    return play;
            }
            qWarning("No sound: the sound module %s cannot be loaded.", CONTEST_SOUND_MODULE);
            return PlaySoundFunction(nullptr);
        }();
        return loaded;
    }
};

// Runs a local event loop for the pause, so that the window repaints (a
// colour flash is really seen) and timers go on ticking; the operator's
// clicks and keys wait until the pause is over.
class EventLoopPause final : public PauseService {
public:
    void pause(int milliseconds) override
    {
        if (milliseconds <= 0)
            return;
        QEventLoop loop;
        // The loop is the timer's context object, so the timeout quits this loop and no other;
        // PreciseTimer keeps the wait close to the milliseconds asked for.
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

class SystemRandom final : public RandomService {
public:
    void reseed() override { generator_ = QRandomGenerator::securelySeeded(); }
    int draw(int low, int high) override
    {
        // Also covers high == low, whose only value is low.
        if (high <= low)
            return low;
        // The span is counted in 64 bits: for low = INT_MIN and high = INT_MAX it is 2^32, which
        // no int holds. bounded gives 0..span-1, so low = 3 and high = 5 give a span of 3 and
        // results 3..5.
        const qint64 span = qint64(high) - qint64(low) + 1;
        return int(qint64(low) + qint64(generator_.bounded(quint64(span))));
    }

private:
    QRandomGenerator generator_ = QRandomGenerator::securelySeeded();
};

class QtMessageBox final : public MessageService {
public:
    void show(const QString& text, const QString& title) override
    {
        // The box is parented to the active window, so it sits over that window; with no window
        // active it has no parent.
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }
};

class DesktopDocuments final : public DocumentService {
public:
    bool open(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

class ProcessFolders final : public FolderService {
public:
    QString program_folder() override { return QCoreApplication::applicationDirPath(); }
    QString current_folder() override { return QDir::currentPath(); }
};

Services real_services()
{
    static QtSound sound;
    static EventLoopPause pause;
    static SystemRandom random;
    static QtMessageBox message;
    static DesktopDocuments document;
    static ProcessFolders folder;
    // The brace order must follow the field order of Services: sound, pause, random, message,
    // document, folder.
    return {&sound, &pause, &random, &message, &document, &folder};
}

}  // namespace

Services& services()
{
    // Set up at the first call only; an assignment through the returned reference changes the
    // services for every later shorthand.
    static Services installed = real_services();
    return installed;
}

void use_real_services() { services() = real_services(); }

void play_sound(const QString& path) { services().sound->play(path); }
void pause_ms(int milliseconds) { services().pause->pause(milliseconds); }
void reseed_random() { services().random->reseed(); }
int random_in_range(int low, int high) { return services().random->draw(low, high); }
void show_message(const QString& text, const QString& title) { services().message->show(text, title); }
bool open_document(const QString& path) { return services().document->open(path); }
QString program_folder() { return services().folder->program_folder(); }
QString current_folder() { return services().folder->current_folder(); }

}  // namespace platform
