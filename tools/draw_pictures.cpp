// draw_pictures: paints the built-in pictures of the contest window, and the
// skin pictures, player photos, custom screens and timer sounds of the demo
// contest.
//
//   draw_pictures builtin <out_dir>      the built-in pictures as JPEG files
//   draw_pictures demo <contest_dir>     the demo contest's pictures and sounds
//
// Exits with 0 when every file was written; otherwise names the failure on
// the standard error and exits with 1.

#include "console/contest_files.h"
#include "console/resources/picture_art.h"
#include "platform/gbk.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <functional>

namespace {

namespace art = console::art;
using console::Base;
namespace paths = console::paths;

// JPEG quality passed to QImageWriter::setQuality for every picture this tool saves; Qt takes it
// on a 0 to 100 scale.
constexpr int kJpegQuality = 90;

// What stopped the drawing.
struct Failure {
    // Text printed after the "draw_pictures: " prefix on the standard error before main returns 1.
    QString message;
};

// One picture of a skin: its built-in file name, its name in a skin folder,
// and its drawing.
struct SkinPicture {
    // Used only by the builtin mode, where it is joined to the output folder.
    const char* builtin_file;
    // Used only by the demo mode, passed to console::skin_picture_path together with the skin
    // folder.
    QStringView skin_file;
    // Called once per mode, with the builtin palette or the demo palette.
    QImage (*draw)(const art::Palette&);
};

// Both modes walk this table in order, so a picture added here is written by both.
constexpr SkinPicture kSkinPictures[] = {
    {"cover.jpg", paths::cover_picture, art::cover},
    {"rules.jpg", paths::rules_picture, art::rules},
    {"overview.jpg", paths::overview_picture, art::overview},
    {"score_plate.jpg", paths::score_plate_picture, art::score_plate},
    {"answering.jpg", paths::answering_picture, art::answering},
    {"question_background.jpg", paths::question_background_picture, art::question_background},
    {"answer_background.jpg", paths::answer_background_picture, art::answer_background},
    {"ranking.jpg", paths::ranking_picture, art::ranking},
};

void make_folder(const QString& folder)
{
    // mkpath also succeeds when the folder already exists, so repeated runs over one folder do not
    // fail here.
    if (!QDir().mkpath(folder))
        throw Failure{QStringLiteral("cannot create the folder %1").arg(folder)};
}

// Writes the file whole or not at all. The filler returns what went wrong,
// or the empty text.
void save_file(const QString& path, const std::function<QString(QSaveFile&)>& fill)
{
    // Checked before anything is created, so an empty path leaves no stray folder behind.
    if (path.isEmpty())
        throw Failure{QStringLiteral("no file path to write to")};
    // Parent folders are created first, so a path such as a/b/photo.jpg works even when a/b is
    // missing.
    make_folder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure{QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
    // QSaveFile writes to a temporary file, so the target keeps its old content until commit
    // succeeds.
    const QString problem = fill(file);
    if (!problem.isEmpty()) {
        // Drops the temporary file, so a failed encode never replaces an existing picture.
        file.cancelWriting();
        throw Failure{QStringLiteral("cannot write %1: %2").arg(path, problem)};
    }
    // Commit can still fail, for example when the rename onto the target does not succeed, and
    // that is reported like any other write error.
    if (!file.commit())
        throw Failure{QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
}

void save_picture(const QImage& image, const QString& path)
{
    save_file(path, [&image](QSaveFile& file) {
        QImageWriter writer(&file, "jpg");
        writer.setQuality(kJpegQuality);
        // An empty string is returned on success; save_file treats a non-empty one as the failure
        // text.
        return writer.write(image) ? QString() : writer.errorString();
    });
}

void save_bytes(const QByteArray& bytes, const QString& path)
{
    save_file(path, [&bytes](QSaveFile& file) {
        // A short write counts as a failure: if only 100 of 200 bytes are written, the sizes
        // differ and the file's error text is returned.
        return file.write(bytes) == bytes.size() ? QString() : file.errorString();
    });
}

void draw_builtin(const QString& out_dir)
{
    // Created here as well as in save_file, so that QDir below refers to an existing folder.
    make_folder(out_dir);
    const QDir folder(out_dir);
    const art::Palette palette = art::builtin_palette();
    for (const SkinPicture& picture : kSkinPictures)
        save_picture(picture.draw(palette), folder.filePath(QLatin1String(picture.builtin_file)));
    save_picture(art::custom_screen(palette, art::CustomScreen::placeholder_one),
                 folder.filePath(QStringLiteral("custom1.jpg")));
    save_picture(art::custom_screen(palette, art::CustomScreen::placeholder_two),
                 folder.filePath(QStringLiteral("custom2.jpg")));
    save_picture(art::point_selection(), folder.filePath(QStringLiteral("point_selection.jpg")));
    save_picture(art::settings_panel(), folder.filePath(QStringLiteral("settings_panel.jpg")));
}

void draw_demo(const QString& contest_dir)
{
    // Changes the process's working folder; every later path built on Base::current_directory
    // depends on this having happened first.
    if (!QFileInfo(contest_dir).isDir() || !QDir::setCurrent(contest_dir))
        throw Failure{QStringLiteral("cannot enter the contest folder %1").arg(contest_dir)};

    const console::Text skin = console::read_setting(console::ContestSettings::skin);
    // An empty value stops the run before any skin folder or file is made.
    if (skin.isEmpty())
        throw Failure{QStringLiteral("the settings file names no skin (界面风格)")};
    const console::Text skin_dir = console::skin_folder(skin);
    const art::Palette palette = art::demo_palette();
    for (const SkinPicture& picture : kSkinPictures) {
        const QString path = console::skin_picture_path(skin_dir, picture.skin_file);
        // An empty path is taken to mean that the skin name cannot be used as a folder name, and
        // the run stops at the first picture.
        if (path.isEmpty())
            throw Failure{QStringLiteral("the skin name \"%1\" is not a plain folder name")
                              .arg(platform::from_gbk(skin))};
        save_picture(picture.draw(palette), path);
    }

    const QString roster_path = console::contest_path(Base::current_directory, paths::roster);
    const console::FileContent roster = console::read_file(roster_path);
    if (roster.state != console::FileState::read)
        throw Failure{QStringLiteral("cannot read the roster %1").arg(roster_path)};
    const console::TextLines lines = console::split_lines(roster.bytes);
    int player = 0;
    // Blank lines are skipped, yet i still counts them, so error messages give the line's place in
    // the file.
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const console::Fields fields = console::split_fields(lines.at(i));
        using Record = console::PlayerRecord;
        const QString path = console::photo_path(console::field(fields, Record::photo));
        if (path.isEmpty())
            throw Failure{QStringLiteral("roster line %1 has no usable photo file name").arg(i + 1)};
        save_picture(art::player_photo(platform::from_gbk(console::field(fields, Record::number)),
                                       platform::from_gbk(console::field(fields, Record::name)),
                                       player++),
                     path);
    }

    // Unlike the builtin mode, the demo writes its two custom screens with the demo palette and
    // different screen kinds.
    save_picture(art::custom_screen(palette, art::CustomScreen::award_ceremony),
                 console::contest_path(Base::current_directory, paths::custom_picture_1));
    save_picture(art::custom_screen(palette, art::CustomScreen::live_interaction),
                 console::contest_path(Base::current_directory, paths::custom_picture_2));
    save_bytes(art::wave_file(art::notice_samples()),
               console::contest_path(Base::current_directory, paths::notice_sound));
    save_bytes(art::wave_file(art::stop_samples()),
               console::contest_path(Base::current_directory, paths::stop_sound));
}

int report(const QString& message)
{
    // qUtf8Printable turns the message into UTF-8, so text in the message such as 界面风格 is printed
    // intact.
    std::fprintf(stderr, "draw_pictures: %s\n", qUtf8Printable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The pictures are painted off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString usage = QStringLiteral(
        "usage: draw_pictures builtin <out_dir> | draw_pictures demo <contest_dir>");
    // Three entries are needed: the program name, the mode and the folder.
    if (arguments.size() != 3)
        return report(usage);
    const QString& mode = arguments.at(1);
    const QString& folder = arguments.at(2);
    try {
        if (mode == QLatin1String("builtin"))
            draw_builtin(folder);
        else if (mode == QLatin1String("demo"))
            draw_demo(folder);
        else
            return report(usage);
    } catch (const Failure& failure) {
        return report(failure.message);
    }
    return 0;
}
