#include "services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QPointer>
#include <map>

namespace platform {
namespace {

// Plays through Qt Multimedia. Each file is decoded once, the first time it
// is played, and its effect kept for the rest of the run; playing a sound
// that is still playing starts it again from the beginning at once, so a
// warning is never queued behind the previous one. The call never waits for
// the sound. A missing file is silent (and is looked for again next time);
// a file that cannot be decoded stays silent.
class QtSound final : public SoundService {
public:
    void play(const QString& path) override
    {
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return;
        QPointer<QSoundEffect>& effect = effects_[path];
        if (!effect) {
            // Owned by the application object, so that none outlives it.
            effect = new QSoundEffect(QCoreApplication::instance());
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->play();
    }

private:
    std::map<QString, QPointer<QSoundEffect>> effects_;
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
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

class SystemRandom final : public RandomService {
public:
    void reseed() override { generator_ = QRandomGenerator::securelySeeded(); }
    int draw(int low, int high) override
    {
        if (high <= low)
            return low;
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
    return {&sound, &pause, &random, &message, &document, &folder};
}

}  // namespace

Services& services()
{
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
