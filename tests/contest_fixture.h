#pragma once
// Shared test fixtures: a temporary contest folder (a copy of the demo
// contest, or an empty one) that serves as both base folders through fake
// platform services, and a console window started on it.

#include "console/contest_state.h"
#include "console/main_window.h"
#include "platform/fake_services.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace testing {

// A text written in the source, in UTF-8.
inline QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Lines given in Unicode as a contest file holds them: GBK, joined by CR LF,
// with no line end after the last line.
QByteArray gbk_lines(const QStringList& lines);
QByteArray gbk(const QString& text);
// Each text as GBK bytes.
QList<QByteArray> gbk_texts(const QStringList& texts);
// A text as UTF-16 (little-endian) bytes behind their byte-order mark.
QByteArray utf16_with_bom(const QString& text);

class ContestFolder {
public:
    // A copy of the demo contest, or an empty folder.
    explicit ContestFolder(bool demo = true);

    QString root() const { return dir_.path(); }
    // The file-system path of a relative contest path such as "\data\选手.txt".
    QString path(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes);
    void write_lines(const QString& relative, const QStringList& lines);
    void remove(const QString& relative);
    QByteArray read(const QString& relative) const;
    // Replaces the values of keys of the settings file, keeping every other
    // line; a key the file lacks stops the test program.
    void set_settings(const QList<QPair<QString, QString>>& values);
    void set_setting(const QString& key, const QString& value) { set_settings({{key, value}}); }

    // What may lie in a file's place: a folder, a named pipe, a symbolic
    // link to a target, a sparse file of a size without its disk space.
    // Each tells whether it was made.
    bool replace_with_folder(const QString& relative);
    bool replace_with_fifo(const QString& relative);
    bool replace_with_link(const QString& relative, const QString& target);
    bool replace_with_sparse_file(const QString& relative, qint64 size);

    platform::FakeServices& fakes() { return *fakes_; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<platform::FakeServices> fakes_;
};

// A console started on a contest folder, with a fresh contest state.
class Console {
public:
    // The window's further part is the settings panel, built at once
    // unless another part is given.
    explicit Console(ContestFolder& folder, console::WindowPart further_part = nullptr);
    ~Console();

    console::MainWindow& window() { return *window_; }
    console::Controls& c() { return window_->controls(); }

private:
    std::unique_ptr<console::MainWindow> window_;
};

// A disk that takes no file larger than a few bytes (16), while it lives:
// the way to make a write fail that works even for root. The signal for a
// file grown past the limit is ignored meanwhile, so the write just fails.
class FileSizeLimit {
public:
    FileSizeLimit();
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// A folder in which no file can be made, while it lives: its mode is 0555.
// Root passes over such modes; for root this thread also sets aside, from
// its effective capabilities, the powers to override file permissions
// (DAC_OVERRIDE, DAC_READ_SEARCH, FOWNER), so that the mode binds for the
// code run on this thread meanwhile. The folder's mode and the capabilities
// are put back at the end. why_not() is empty when the folder holds, else
// it says why it could not be made so.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    QString why_not() const { return why_not_; }

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
    QString why_not_;
};

// Every thread of the global thread pool kept busy while this lives, so
// that work handed to the pool meanwhile waits in its queue. The threads
// are let go at the latest after a while, so that a test that waits for a
// worker fails instead of hanging.
class PoolHeld {
public:
    PoolHeld();
    ~PoolHeld();
    PoolHeld(const PoolHeld&) = delete;
    PoolHeld& operator=(const PoolHeld&) = delete;

    // Whether every thread is still held: none was let go for the time
    // having run out.
    bool holding() const;

private:
    struct Gate;
    std::shared_ptr<Gate> gate_;
};

// A picture file of one colour, in the format given ("JPG", "PNG"), at the
// encoder's default quality unless one is given.
QByteArray picture_file(const QSize& size, const QColor& colour, const char* format = "JPG", int quality = -1);
// A picture encoded in the format given, as picture_file encodes.
QByteArray encoded(const QImage& image, const char* format, int quality = -1);

// Whether two colours differ by at most the tolerance in red, green and blue.
bool near(const QColor& a, const QColor& b, int tolerance);

// A part that the toolkit makes inside a control (a list's viewport, scroll bars).
bool internal(const QWidget* w);

// Puts the contest state back to its start values.
void reset_contest_state();

// The control of the window with the given object name.
template <class T = QWidget>
T* find(QObject* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

// The topmost child widget of a control.
QWidget* top_child(QWidget* parent);

// Clicks a button found by its name.
void click(QObject* root, const QString& button_name);

// Picks an item of a list box as the operator does, with the mouse.
void pick_item(QObject* root, const QString& list_name, int position);

// The texts of a list box's items, as shown.
QStringList item_texts(QObject* root, const QString& list_name);

}  // namespace testing
