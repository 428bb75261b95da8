#pragma once
// The pictures of the contest screens and the two timer sounds, all made by
// code: every picture is painted with QPainter (gradients, shapes, text) and
// every sound is synthesised sample by sample.
//
// The skin pictures take a palette, so one drawing serves both the built-in
// look and the demo contest's skin. Sizes and the places where the program
// writes its labels over a picture are fixed; the drawings keep those places
// light (or dark, for white titles) and free of text of their own.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace console::art {

// The colours of one look.
struct Palette {
    QColor deep;       // darkest accent: title bands and the outer ground
    QColor accent;     // main accent: caption tabs, borders, the ground's middle
    QColor soft;       // pale accent: light grounds behind panels
    QColor trim;       // metallic trim: rims, rules and ornaments
    QColor paper;      // panels that carry dark or green text
    QColor paper_alt;  // the answer sheet's paper, told apart from the question sheet's
    QString corner_note;  // a small line in the cover's corner; empty for none
};

// The built-in look: royal blue with gold trim.
Palette builtin_palette();
// The demo contest's skin: deep red with gold trim, marked "演示比赛".
Palette demo_palette();

// The face of every Chinese text on the pictures.
inline constexpr const char* kFontFamily = "微软雅黑";

// ---- skin pictures (1024x768 unless told) --------------------------------

// The contest cover: a light centre panel for the title (x95,y246 w832,h93)
// and the organizer (x95,y412 w832,h92).
QImage cover(const Palette& palette);
// The rules screen: heading "比赛规则", a light panel at x51,y122 w891,h584.
QImage rules(const Palette& palette);
// The player overview: a dark title band, the photo frame, the number disc
// and the name and unit panels.
QImage overview(const Palette& palette);
// The answering screen: a dark title band and the left column of light boxes
// (number, name, score, points, time limit, group, type).
QImage answering(const Palette& palette);
// The ranking background: heading "成绩排名" within the top 49 pixels.
QImage ranking(const Palette& palette);
// The score plate, 358x192, behind the big score number.
QImage score_plate(const Palette& palette);
// The question sheet, 763x646: heading "题目", a light panel at x59,y102 w645,h480.
QImage question_background(const Palette& palette);
// The answer sheet, 763x646: heading "答案", same layout in the answer tint.
QImage answer_background(const Palette& palette);

// ---- other screens -------------------------------------------------------

enum class CustomScreen {
    placeholder_one,  // "自定义界面一", the built-in first custom screen
    placeholder_two,  // "自定义界面二", the built-in second custom screen
    award_ceremony,   // "颁奖典礼", a trophy under spotlights
    live_interaction, // "现场互动", speech bubbles and question marks
};
// A 1024x768 custom screen.
QImage custom_screen(const Palette& palette, CustomScreen screen);

// The point-selection overlay, 755x626: beige ground, red heading
// "请选择分值" and three green discs (radius kPointDiscRadius) centred at
// kPointDiscCentres, under the numbers the program writes.
QImage point_selection();
inline constexpr QColor kPointSelectionGround{243, 242, 214};
inline constexpr QColor kPointDiscColour{0, 150, 60};
inline constexpr int kPointDiscRadius = 70;
inline constexpr int kPointDiscCentreY = 323;
inline constexpr int kPointDiscCentreX[3] = {135, 365, 598};

// The settings page, 1024x768: a green band (y 0..kSettingsBandHeight) with
// the logo tile, title and subtitle; plain beige below it.
QImage settings_panel();
inline constexpr int kSettingsBandHeight = 120;
inline constexpr QColor kSettingsGround{243, 242, 214};

// A 300x400 portrait placeholder: a head-and-shoulders silhouette on a
// background whose hue follows `index`, with the number and name in a strip
// at the bottom.
QImage player_photo(const QString& number, const QString& name, int index);

// ---- sounds --------------------------------------------------------------

inline constexpr int kSampleRate = 22050;

// A short warning beep: about 0.25 s of 880 Hz with a quick fade in and out.
QList<qint16> notice_samples();
// The "time is up" sound: about 1.2 s of three descending tones.
QList<qint16> stop_samples();
// A RIFF/WAVE file of 16-bit mono PCM at kSampleRate holding the samples.
QByteArray wave_file(const QList<qint16>& samples);

}  // namespace console::art
