/*
 * Builds a temporary contest folder, copied from the demo contest or left empty, and points fake
 * platform services at it; helpers then write, read and damage its files using GBK text with CR LF
 * line ends. FileSizeLimit, ReadOnlyFolder and PoolHeld change process, thread or pool state in
 * their constructors and put it back in their destructors, so they must outlive the code that
 * should see the change. Console resets the global contest state before building the main window,
 * and releases that state only after the window is gone. The widget helpers find controls by
 * object name and stop the test program with qFatal when a control is missing or disabled.
 */
#include "contest_fixture.h"

#include "platform/gbk.h"
#include "platform/list_box.h"
#include "settings_panel/settings_panel.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSemaphore>
#include <QThreadPool>
#include <atomic>
#include <cstdlib>
#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing {

QByteArray gbk(const QString& text)
{
    // Empty bytes mean the text holds a character GBK lacks, so the program stops rather than
    // write wrong bytes.
    auto bytes = platform::to_gbk(text);
    if (!bytes)
        qFatal("not GBK-encodable: %s", qPrintable(text));
    return *bytes;
}

QList<QByteArray> gbk_texts(const QStringList& texts)
{
    QList<QByteArray> result;
    for (const QString& text : texts)
        result << gbk(text);
    return result;
}

QByteArray gbk_lines(const QStringList& lines)
{
    // No CR LF follows the last line: {"a", "b"} gives "a\r\nb".
    return gbk(lines.join(QStringLiteral("\r\n")));
}

QByteArray utf16_with_bom(const QString& text)
{
    // Each UTF-16 code unit takes two bytes, so a three-character text gives 2 + 6 bytes.
    return "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

namespace {

void copy_folder(const QString& from, const QString& to)
{
    // Hidden files are copied too. Folders are not listed, so each target's folder is made by
    // mkpath below.
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The prefix is swapped, so "<demo>/data/x.ini" becomes "<to>/data/x.ini".
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            qFatal("cannot copy %s", qPrintable(source));
    }
}

}  // namespace

ContestFolder::ContestFolder(bool demo)
{
    // The temporary folder is made when the member is built and removed with its contents when
    // this object is destroyed.
    if (!dir_.isValid())
        qFatal("no temporary folder");
    if (demo)
        copy_folder(QStringLiteral(DEMO_CONTEST_DIR), dir_.path());
    fakes_ = std::make_unique<platform::FakeServices>(dir_.path(), dir_.path());
}

QString ContestFolder::path(const QString& relative) const
{
    // No separator is added, so the relative path must begin with a backslash or slash:
    // "\data\选手.txt" becomes "<root>/data/选手.txt".
    QString tail = relative;
    tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return dir_.path() + tail;
}

void ContestFolder::write(const QString& relative, const QByteArray& bytes)
{
    const QString file_path = path(relative);
    // Making the parent folders lets a test write into subfolders that the folder lacks.
    QDir().mkpath(QFileInfo(file_path).absolutePath());
    QFile file(file_path);
    // A short write counts as a failure, the same as a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file_path));
}

void ContestFolder::write_lines(const QString& relative, const QStringList& lines)
{
    write(relative, gbk_lines(lines));
}

void ContestFolder::remove(const QString& relative)
{
    // A failure is ignored, for example when nothing lies there; the replace_with_* helpers rely
    // on this.
    QFile::remove(path(relative));
}

QByteArray ContestFolder::read(const QString& relative) const
{
    QFile file(path(relative));
    // A missing or unreadable file reads as empty bytes, so it cannot be told apart from an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ContestFolder::set_settings(const QList<QPair<QString, QString>>& values)
{
    const QString settings = QStringLiteral("\\data\\比赛信息.ini");
    // The file is read as GBK and split on CR LF, then written back the same way, so the other
    // lines keep their text.
    QStringList lines = platform::from_gbk(read(settings)).split(QStringLiteral("\r\n"));
    for (const auto& [key, value] : values) {
        bool found = false;
        // The match includes the '=', so key "A" does not change a line "AB=1". Every line with
        // the key is replaced, duplicates included.
        for (QString& line : lines)
            if (line.startsWith(key + QLatin1Char('='))) {
                line = key + QLatin1Char('=') + value;
                found = true;
            }
        if (!found)
            qFatal("no setting %s", qPrintable(key));
    }
    // The file is written only once every key has been found.
    write_lines(settings, lines);
}

bool ContestFolder::replace_with_folder(const QString& relative)
{
    remove(relative);
    return QDir().mkpath(path(relative));
}

bool ContestFolder::replace_with_fifo(const QString& relative)
{
    remove(relative);
    // mkfifo fails if anything still lies at the path, and then this returns false.
    return ::mkfifo(QFile::encodeName(path(relative)).constData(), 0600) == 0;
}

bool ContestFolder::replace_with_link(const QString& relative, const QString& target)
{
    remove(relative);
    return QFile::link(target, path(relative));
}

bool ContestFolder::replace_with_sparse_file(const QString& relative, qint64 size)
{
    remove(relative);
    QFile file(path(relative));
    // resize extends the file without writing data, so it takes no disk blocks where the file
    // system keeps sparse files.
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

struct FileSizeLimit::Saved {
    rlimit limit{};
    void (*handler)(int) = nullptr;
};

FileSizeLimit::FileSizeLimit() : saved_(std::make_unique<Saved>())
{
    // The saved limit and handler are what the destructor puts back.
    getrlimit(RLIMIT_FSIZE, &saved_->limit);
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write simply fail.
    saved_->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_->limit;
    // Only the soft limit is lowered. The hard limit is kept, so the destructor can raise the soft
    // limit again.
    small.rlim_cur = 16;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        qFatal("cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit is restored before the handler, so no write can raise SIGXFSZ while its default
    // action is back in place.
    setrlimit(RLIMIT_FSIZE, &saved_->limit);
    std::signal(SIGXFSZ, saved_->handler);
}

namespace {

// This thread's capabilities, read or set through the system calls
// themselves (they apply to the calling thread alone).
struct Capabilities {
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool get_capabilities(Capabilities& caps)
{
    // Pid 0 in the header means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, caps.data) == 0;
}

bool set_capabilities(const Capabilities& caps)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // capset takes a non-const pointer, hence the copy.
    Capabilities copy = caps;
    return ::syscall(SYS_capset, &header, copy.data) == 0;
}

// Whether a new file can be made in the folder (made and removed again).
bool can_make_a_file_in(const QByteArray& folder)
{
    const QByteArray probe = folder + "/.probe-of-the-tests";
    // O_EXCL makes the probe fail rather than reuse a file that already has this name.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

}  // namespace

struct ReadOnlyFolder::Saved {
    QByteArray folder;
    mode_t mode = 0;
    bool mode_changed = false;
    Capabilities capabilities;
    bool capabilities_changed = false;
};

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : saved_(std::make_unique<Saved>())
{
    saved_->folder = QFile::encodeName(path);
    struct stat info {};
    if (::stat(saved_->folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why_not_ = QStringLiteral("no folder %1").arg(path);
        return;
    }
    // Masking with 07777 keeps the permission and special bits and drops the file-type bits, so
    // chmod can restore the exact mode.
    saved_->mode = info.st_mode & 07777;
    if (::chmod(saved_->folder.constData(), 0555) != 0) {
        why_not_ = QStringLiteral("the folder's mode cannot be changed");
        return;
    }
    // Each change is flagged as soon as it is made, so the destructor undoes it even after an
    // early return.
    saved_->mode_changed = true;
    if (::geteuid() == 0) {
        if (!get_capabilities(saved_->capabilities)) {
            why_not_ = QStringLiteral("this thread's capabilities cannot be read");
            return;
        }
        Capabilities fewer = saved_->capabilities;
        // Only the effective set is lowered. The permitted set keeps these capabilities, so the
        // destructor can raise them again.
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            fewer.data[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        if (!set_capabilities(fewer)) {
            why_not_ = QStringLiteral("root's power to override file permissions cannot be set aside");
            return;
        }
        saved_->capabilities_changed = true;
    }
    // The probe checks that the mode really binds. A failed check leaves the changes in place for
    // the destructor to undo.
    if (can_make_a_file_in(saved_->folder))
        why_not_ = QStringLiteral("a file can still be made in a folder of mode 0555");
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (saved_->capabilities_changed && !set_capabilities(saved_->capabilities))
        qFatal("the capabilities set aside cannot be put back");
    if (saved_->mode_changed)
        ::chmod(saved_->folder.constData(), saved_->mode);
}

struct PoolHeld::Gate {
    QSemaphore begun;
    QSemaphore open;
    QSemaphore ended;
    // The flag is atomic because pool threads write it and holding() reads it on the test thread.
    std::atomic<bool> timed_out = false;
    int threads = 0;
};

PoolHeld::PoolHeld() : gate_(std::make_shared<Gate>())
{
    constexpr int kHoldMs = 60000;
    QThreadPool* pool = QThreadPool::globalInstance();
    // One blocking task per pool thread occupies every thread.
    gate_->threads = pool->maxThreadCount();
    for (int i = 0; i < gate_->threads; ++i)
        pool->start([gate = gate_] {
            gate->begun.release();
            // A task waits at most 60 s for the destructor's release. On timeout it marks the gate
            // and ends, which frees its thread.
            if (!gate->open.tryAcquire(1, kHoldMs))
                gate->timed_out = true;
            gate->ended.release();
        });
    // The constructor returns only once every task has begun, so all threads are busy by then.
    if (!gate_->begun.tryAcquire(gate_->threads, kHoldMs))
        qFatal("the thread pool's threads did not all begin");
}

PoolHeld::~PoolHeld()
{
    gate_->open.release(gate_->threads);
    // The destructor waits until every task has ended, so the pool is free again once it returns.
    gate_->ended.acquire(gate_->threads);
}

bool PoolHeld::holding() const { return !gate_->timed_out; }

QByteArray picture_file(const QSize& size, const QColor& colour, const char* format, int quality)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return encoded(image, format, quality);
}

QByteArray encoded(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A quality of -1 means the encoder's default.
    if (!image.save(&buffer, format, quality))
        qFatal("cannot encode a %s picture", format);
    return bytes;
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    // Alpha is not compared.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

bool internal(const QWidget* w)
{
    // A widget with an empty name counts as internal, as does one whose name starts with "qt_".
    return w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
}

void reset_contest_state()
{
    console::state = console::ContestState{};
    console::create_contest_lists();
}

Console::Console(ContestFolder&, console::WindowPart further_part)
{
    // The reset comes before the window is built, so the window starts from the start values and
    // not from an earlier test's leftovers.
    reset_contest_state();
    window_ = std::make_unique<console::MainWindow>(
        further_part ? further_part : settings_panel::add_settings_panel);
    window_->show();
}

Console::~Console()
{
    // The window is destroyed while the contest state still exists, and the state is released only
    // afterwards.
    window_.reset();
    console::release_contest_state();
}

QWidget* top_child(QWidget* parent)
{
    const QObjectList& children = parent->children();
    // The list is walked from its end, because later children are stacked above earlier ones.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* w = qobject_cast<QWidget*>(*it))
            return w;
    return nullptr;
}

void click(QObject* root, const QString& button_name)
{
    auto* button = find<QAbstractButton>(root, button_name);
    // A disabled button stops the program, since click() would otherwise do nothing without
    // notice.
    if (!button->isEnabled())
        qFatal("button %s is disabled", qPrintable(button_name));
    button->click();
}

void pick_item(QObject* root, const QString& list_name, int position)
{
    auto* list = find<platform::ListBox>(root, list_name);
    if (!list->isEnabled())
        qFatal("list %s is disabled", qPrintable(list_name));
    QListWidgetItem* item = list->item(position);
    if (!item)
        qFatal("list %s has no item %d", qPrintable(list_name), position);
    // Scrolling first puts the item's rectangle inside the viewport, so the click at its centre
    // lands on it.
    list->scrollToItem(item);
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

QStringList item_texts(QObject* root, const QString& list_name)
{
    auto* list = find<platform::ListBox>(root, list_name);
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

}  // namespace testing
