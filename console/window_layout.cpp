/*
 * Builds the whole console window in code: a left half holding the monitor area and the control
 * panels, and a right half holding the audience screens. Most visible parts are made in pairs from
 * one design by make_label_pair and make_picture_pair. The left copy goes to the monitor parent
 * with the left rectangle and size. The right copy goes to the audience parent, named by
 * right_copy_name, with the right rectangle and size. Every pointer created is stored in the
 * Controls passed by reference. Parents must exist before their children, and creation order sets
 * stacking, so build_window_controls calls the builders in a fixed order.
 */
#include "window_layout.h"

#include "display_pair.h"
#include "platform/colour.h"
#include "platform/font_hinting.h"

#include <QApplication>
#include <QResource>

namespace console {

using platform::bgr;
using Label = TransparentLabel;
using Picture = PictureBox;

// Each listed widget first gets StrongFocus, then each neighbouring pair is linked; n widgets give
// n-1 links, and an empty or one-widget list only sets focus policies.
void chain_tab_order(std::initializer_list<QWidget*> order)
{
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
    // Indexing from begin() works because an initializer_list's elements lie contiguously.
    QWidget* const* const w = order.begin();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(w[i - 1], w[i]);
}

QByteArray builtin_picture(QStringView name)
{
    // The bytes stay where the program holds them: they are not copied.
    const QResource resource(QStringLiteral(":/pictures/") + name.toString() + QStringLiteral(".jpg"));
    // An unknown name gives an empty array rather than failing, so a picture box handed it shows
    // nothing.
    if (!resource.isValid())
        return QByteArray();
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       resource.size());
    // A compressed resource is expanded into a new array; only the uncompressed case wraps the
    // resource's own bytes.
    return resource.uncompressedData();
}

namespace {

// Colours are kept as the int that platform::bgr returns, the form taken by set_text_colour,
// set_background_colour and colour_from_bgr.
constexpr int kGreen = bgr(0, 128, 0);
constexpr int kRed = bgr(255, 0, 0);
constexpr int kBlack = bgr(0, 0, 0);
constexpr int kWhite = bgr(255, 255, 255);
constexpr int kCanvasBeige = bgr(243, 242, 214);
constexpr int kCanvasGreen = bgr(51, 179, 2);

// The designed look of a pair of transparent labels; the right copy lies in
// the right copy of the left copy's parent.
struct LabelDesign {
    QStringView name;
    // Most right rectangles are the left ones scaled by 1024/800 = 1.28, since the audience
    // screens are 1024x768 against 800x600; e.g. the contest name's left x 74 and width 650 become
    // 95 and 832.
    QRect left;
    QRect right;
    QStringView text;
    // The font size is kept per half for the same reason, e.g. the overview title's 32 becomes 41
    // on the audience side.
    int left_size;
    int right_size;
    bool bold;
    bool italic;
    int colour;
    int horizontal;  // 0 left, 1 centred
    int vertical;    // 0 top, 1 centred
    bool wrap;
};

// The size comes as its own argument, not from the design, so one design can serve both halves;
// the text is passed through platform::gbk before set_text.
Label* make_label(QWidget* parent, QStringView name, const QRect& place, const LabelDesign& d,
                  int size)
{
    auto* label = make<Label>(parent, name, place);
    label->set_text(platform::gbk(d.text));
    label->set_font_face(kDisplayFace.toString());
    label->set_font_size(size);
    label->set_bold(d.bold);
    label->set_italic(d.italic);
    label->set_text_colour(d.colour);
    label->set_horizontal_alignment(d.horizontal);
    label->set_vertical_alignment(d.vertical);
    label->set_word_wrap(d.wrap);
    return label;
}

// The two labels share every design field but name, rectangle and size.
void make_label_pair(Label*& left, Label*& right, QWidget* left_parent, QWidget* right_parent,
                     const LabelDesign& d)
{
    left = make_label(left_parent, d.name, d.left, d, d.left_size);
    right = make_label(right_parent, right_copy_name(d.name), d.right, d, d.right_size);
}

// An empty builtin leaves the box with no picture, as for the player photo; boxes are visible
// unless told otherwise.
Picture* make_picture(QWidget* parent, QStringView name, const QRect& place,
                      QStringView builtin = {}, bool visible = true)
{
    auto* box = make<Picture>(parent, name, place);
    if (!builtin.isEmpty())
        box->set_picture(builtin_picture(builtin));
    box->setVisible(visible);
    return box;
}

void make_picture_pair(Picture*& left, Picture*& right, QWidget* left_parent,
                       QWidget* right_parent, QStringView name, const QRect& left_place,
                       const QRect& right_place, QStringView builtin, bool visible)
{
    left = make_picture(left_parent, name, left_place, builtin, visible);
    right = make_picture(right_parent, right_copy_name(name), right_place, builtin, visible);
}

// A screen: a picture box in the monitor and one in the audience half, at
// the designed (scattered) places that arranging the screens corrects.
void make_screen(Picture*& left, Picture*& right, Controls& c, QStringView name,
                 QPoint left_designed, QPoint right_designed, QStringView builtin)
{
    // The monitor copy goes into c.监视外形框 and the audience copy into c.右屏框, sized
    // kMonitorScreenSize and kAudienceScreenSize.
    make_picture_pair(left, right, c.监视外形框, c.右屏框, name, QRect(left_designed, kMonitorScreenSize),
                      QRect(right_designed, kAudienceScreenSize), builtin, true);
}

QFont system_font(int pixels)
{
    // Starting from the application font keeps its face, and only the pixel size and glyph fitting
    // change.
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    platform::set_glyph_fitting(font);
    return font;
}

Button* make_button(QWidget* parent, QStringView name, const QRect& place, QStringView caption,
                    int pixels)
{
    auto* button = make<Button>(parent, name, place);
    button->set_caption(caption.toString());
    button->setFont(system_font(pixels));
    return button;
}

ListBox* make_list(QWidget* parent, QStringView name, const QRect& place)
{
    auto* list = make<ListBox>(parent, name, place);
    QFont font(kDisplayFace.toString());
    font.setPixelSize(12);
    list->setFont(font);
    QPalette pal = list->palette();
    // The text colour is set through the palette, while the background goes through the list's own
    // setter.
    pal.setColor(QPalette::Text, platform::colour_from_bgr(kBlack));
    list->setPalette(pal);
    list->set_background_colour(kWhite);
    return list;
}

// A decorative frame holding a caption written one character under another.
QLabel* make_framed_caption(FrameBox*& frame, QWidget* parent, QStringView frame_name,
                            const QRect& place, QStringView label_name, QStringView caption)
{
    frame = make<FrameBox>(parent, frame_name, place);
    frame->set_frame_drawn(true);
    // The 16-pixel width with word wrap on is what stacks the 12-pixel caption one character per
    // line inside the frame.
    auto* label = make<QLabel>(frame, label_name, QRect(6, 14, 16, 56));
    label->setText(caption.toString());
    label->setWordWrap(true);
    label->setFont(system_font(12));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

Canvas* make_canvas(QWidget* parent, QStringView name, const QRect& place, int background)
{
    auto* canvas = make<Canvas>(parent, name, place);
    canvas->set_background_colour(background);
    return canvas;
}

// ---- designs of the transparent labels ----------------------------------

constexpr bool kBold = true;
constexpr bool kRegular = false;
constexpr bool kItalic = true;
constexpr bool kUpright = false;
// L and C are the values put into the horizontal and vertical fields of the designs below.
constexpr int L = 0;  // left / top
constexpr int C = 1;  // centred

const LabelDesign kContestName{u"透明标签比赛名称", {74, 192, 650, 72}, {95, 246, 832, 93},
                               u"透明标签", 12, 12, kBold, kUpright, kGreen, C, C, false};
const LabelDesign kOrganizer{u"透明标签主办单位", {74, 322, 650, 72}, {95, 412, 832, 92},
                             u"透明标签", 12, 12, kRegular, kUpright, kGreen, C, C, false};
const LabelDesign kRules{u"透明标签比赛规则", {51, 95, 696, 456}, {51, 122, 891, 584},
                         u"透明标签", 12, 12, kRegular, kUpright, kBlack, L, L, true};
// The titles carry empty text and differ from the other labels in being italic, white and
// left-aligned yet vertically centred.
const LabelDesign kOverviewTitle{u"透明标签题头标题", {142, 19, 632, 56}, {182, 24, 809, 72},
                                 u"", 32, 41, kRegular, kItalic, kWhite, L, C, false};
const LabelDesign kPlayerNumber{u"透明标签选手序号", {360, 170, 88, 88}, {461, 218, 113, 113},
                                u"1", 56, 72, kBold, kUpright, kGreen, C, C, false};
const LabelDesign kPlayerName{u"透明标签选手姓名", {360, 295, 391, 88}, {461, 378, 500, 113},
                              u"第一车间代表队", 48, 48, kBold, kUpright, kGreen, C, C, false};
const LabelDesign kPlayerUnit{u"透明标签选手单位", {359, 412, 391, 88}, {460, 527, 500, 113},
                              u"第一车间代表队", 35, 44, kRegular, kUpright, kGreen, C, C, false};
const LabelDesign kPlayerScore{u"透明标签选手得分", {7, 10, 266, 127}, {9, 13, 340, 163},
                               u"1200", 80, 103, kBold, kUpright, kRed, C, C, false};
const LabelDesign kAnswerTitle{u"透明标签题头标题1", {142, 19, 632, 56}, {182, 24, 809, 72},
                               u"", 32, 41, kRegular, kItalic, kWhite, L, C, false};
const LabelDesign kAnswerNumber{u"透明标签选手序号1", {63, 116, 112, 24}, {81, 149, 143, 31},
                                u"", 19, 24, kBold, kUpright, kGreen, C, C, false};
const LabelDesign kAnswerName{u"透明标签选手姓名1", {63, 148, 112, 24}, {81, 189, 143, 31},
                              u"", 19, 24, kBold, kUpright, kGreen, C, C, false};
const LabelDesign kAnswerScore{u"透明标签选手得分1", {55, 196, 125, 55}, {70, 251, 160, 70},
                               u"", 40, 51, kBold, kUpright, kRed, C, C, false};
const LabelDesign kPoints{u"透明标签当前题目分值", {65, 280, 82, 47}, {83, 358, 105, 60},
                          u"", 35, 44, kBold, kUpright, kGreen, C, C, false};
const LabelDesign kTimeLimit{u"透明标签当前题目限时", {67, 359, 81, 47}, {86, 460, 104, 60},
                             u"", 35, 44, kBold, kUpright, kRed, C, C, false};
const LabelDesign kGroup{u"透明标签当前题目题组", {62, 438, 112, 47}, {79, 563, 143, 60},
                         u"", 29, 37, kBold, kUpright, kGreen, C, C, false};
const LabelDesign kType{u"透明标签当前题目题型", {62, 518, 112, 47}, {79, 663, 143, 60},
                        u"", 29, 37, kBold, kUpright, kGreen, C, C, false};
const LabelDesign kQuestion{u"透明标签问题", {48, 87, 504, 352}, {59, 102, 645, 480},
                            u"", 12, 12, kRegular, kUpright, kBlack, L, C, true};
const LabelDesign kAnswer{u"透明标签答案", {46, 80, 504, 375}, {59, 102, 645, 480},
                          u"", 12, 12, kRegular, kUpright, kBlack, L, C, true};
const LabelDesign kRisk1{u"风险题分值1", {53, 216, 105, 80}, {68, 276, 134, 102},
                         u"", 56, 72, kBold, kItalic, kWhite, C, C, false};
const LabelDesign kRisk2{u"风险题分值2", {234, 216, 105, 80}, {300, 276, 134, 102},
                         u"", 56, 72, kBold, kItalic, kWhite, C, C, false};
const LabelDesign kRisk3{u"风险题分值3", {416, 216, 105, 80}, {532, 276, 134, 102},
                         u"", 56, 56, kBold, kItalic, kWhite, C, C, false};

// The cover lock's two labels are designed as the audience cover's.
const LabelDesign kLockName{u"右透明标签比赛名称1", {}, {95, 246, 832, 93},
                            u"透明标签", 12, 12, kBold, kUpright, kGreen, C, C, false};
// Their left rectangles stay empty because build_cover_lock makes only a right-hand label from
// each.
const LabelDesign kLockOrganizer{u"右透明标签主办单位1", {}, {95, 412, 832, 92},
                                 u"透明标签", 12, 12, kRegular, kUpright, kGreen, C, C, false};

// ---- the parts of the window ---------------------------------------------
// Controls are created bottom first, so that creation order is the designed
// stacking order (each new control lies above its elder siblings).

void build_screens(Controls& c)
{
    // Monitor, bottom first: answering, ranking, cover, rules, overview, custom 1, custom 2.
    make_screen(c.图片框答题界面, c.右图片框答题界面, c, u"图片框答题界面", {12, 6}, {24, 18},
                u"answering");
    // Each later screen on the monitor lies above the earlier ones, so the cover, made third,
    // covers answering and ranking there.
    make_screen(c.图片框排名界面, c.右图片框排名界面, c, u"图片框排名界面", {18, 9}, {40, 30},
                u"ranking");
    make_screen(c.图片框比赛封面, c.右图片框比赛封面, c, u"图片框比赛封面", {6, 3}, {8, 6},
                u"cover");
    make_screen(c.图片框比赛规则, c.右图片框比赛规则, c, u"图片框比赛规则", {24, 12}, {16, 12},
                u"rules");
    make_screen(c.图片框选手一览, c.右图片框选手一览, c, u"图片框选手一览", {30, 15}, {20, 15},
                u"overview");
    make_screen(c.图片框自定义界面1, c.右图片框自定义界面1, c, u"图片框自定义界面1", {36, 18},
                {28, 21}, u"custom1");
    make_screen(c.图片框自定义界面2, c.右图片框自定义界面2, c, u"图片框自定义界面2", {42, 21},
                {32, 24}, u"custom2");
    // Audience, bottom first: cover, rules, overview, answering, custom 1, custom 2, ranking.
    QWidget* const audience_order[] = {c.右图片框比赛封面, c.右图片框比赛规则, c.右图片框选手一览,
                                       c.右图片框答题界面, c.右图片框自定义界面1,
                                       c.右图片框自定义界面2, c.右图片框排名界面};
    // Each raise() lifts a screen to the top of c.右屏框's children, so the last raised ends
    // uppermost. The audience stacking therefore differs from the monitor's: ranking is below the
    // cover on the monitor but above it here.
    for (QWidget* screen : audience_order)
        screen->raise();
}

void build_cover(Controls& c)
{
    // The labels are children of the cover boxes, so they move, hide and stack with them.
    make_label_pair(c.透明标签比赛名称, c.右透明标签比赛名称, c.图片框比赛封面, c.右图片框比赛封面,
                    kContestName);
    make_label_pair(c.透明标签主办单位, c.右透明标签主办单位, c.图片框比赛封面, c.右图片框比赛封面,
                    kOrganizer);
}

void build_rules(Controls& c)
{
    make_label_pair(c.透明标签比赛规则, c.右透明标签比赛规则, c.图片框比赛规则, c.右图片框比赛规则,
                    kRules);
}

void build_overview(Controls& c)
{
    QWidget* l = c.图片框选手一览;
    QWidget* r = c.右图片框选手一览;
    make_label_pair(c.透明标签题头标题, c.右透明标签题头标题, l, r, kOverviewTitle);
    make_label_pair(c.透明标签选手序号, c.右透明标签选手序号, l, r, kPlayerNumber);
    make_label_pair(c.透明标签选手姓名, c.右透明标签选手姓名, l, r, kPlayerName);
    make_label_pair(c.透明标签选手单位, c.右透明标签选手单位, l, r, kPlayerUnit);
    // The score plate is created hidden and is the parent of the score labels, so the score stays
    // unseen until the plate is shown.
    make_picture_pair(c.图片框分数底图, c.右图片框分数底图, l, r, u"图片框分数底图",
                      {477, 128, 280, 150}, {611, 164, 358, 192}, u"score_plate", false);
    make_label_pair(c.透明标签选手得分, c.右透明标签选手得分, c.图片框分数底图, c.右图片框分数底图,
                    kPlayerScore);
    // Created last, the photo box lies above the labels; it starts without a picture.
    make_picture_pair(c.图片框选手照片, c.右图片框选手照片, l, r, u"图片框选手照片",
                      {68, 181, 234, 312}, {87, 231, 300, 400}, {}, true);
}

void build_answering(Controls& c)
{
    QWidget* l = c.图片框答题界面;
    QWidget* r = c.右图片框答题界面;
    make_label_pair(c.透明标签题头标题1, c.右透明标签题头标题1, l, r, kAnswerTitle);
    make_label_pair(c.透明标签选手序号1, c.右透明标签选手序号1, l, r, kAnswerNumber);
    make_label_pair(c.透明标签选手姓名1, c.右透明标签选手姓名1, l, r, kAnswerName);
    make_label_pair(c.透明标签当前题目分值, c.右透明标签当前题目分值, l, r, kPoints);
    make_label_pair(c.透明标签当前题目限时, c.右透明标签当前题目限时, l, r, kTimeLimit);
    make_label_pair(c.透明标签当前题目题组, c.右透明标签当前题目题组, l, r, kGroup);
    make_label_pair(c.透明标签当前题目题型, c.右透明标签当前题目题型, l, r, kType);
    // The question background is shown at start; the answer background made next is hidden, and
    // when shown it lies above the question because it is created later.
    make_picture_pair(c.图片框问题背景, c.右图片框问题背景, l, r, u"图片框问题背景",
                      {203, 96, 596, 505}, {266, 123, 763, 646}, u"question_background", true);
    make_label_pair(c.透明标签问题, c.右透明标签问题, c.图片框问题背景, c.右图片框问题背景, kQuestion);
    make_picture_pair(c.图片框答案背景, c.右图片框答案背景, l, r, u"图片框答案背景",
                      {208, 96, 596, 505}, {266, 123, 763, 646}, u"answer_background", false);
    make_label_pair(c.透明标签答案, c.右透明标签答案, c.图片框答案背景, c.右图片框答案背景, kAnswer);
    make_label_pair(c.透明标签选手得分1, c.右透明标签选手得分1, l, r, kAnswerScore);
    // The point-selection box is created after both backgrounds, so when shown it covers them; it
    // carries the three risk labels.
    make_picture_pair(c.图片框选择分值, c.右图片框选择分值, l, r, u"图片框选择分值",
                      {209, 104, 592, 496}, {268, 133, 758, 635}, u"point_selection", false);
    make_label_pair(c.风险题分值1, c.右风险题分值1, c.图片框选择分值, c.右图片框选择分值, kRisk1);
    make_label_pair(c.风险题分值2, c.右风险题分值2, c.图片框选择分值, c.右图片框选择分值, kRisk2);
    make_label_pair(c.风险题分值3, c.右风险题分值3, c.图片框选择分值, c.右图片框选择分值, kRisk3);
}

void build_ranking(Controls& c)
{
    // Each ranking screen gets a beige canvas above a green one. The gap is 6 pixels on the
    // monitor (38+413=451, next at 457) and 7 on the audience side (49+529=578, next at 585).
    c.画板1 = make_canvas(c.图片框排名界面, u"画板1", {-1, 38, 800, 413}, kCanvasBeige);
    c.右画板1 = make_canvas(c.右图片框排名界面, u"右画板1", {0, 49, 1024, 529}, kCanvasBeige);
    c.画板2 = make_canvas(c.图片框排名界面, u"画板2", {-1, 457, 800, 175}, kCanvasGreen);
    c.右画板2 = make_canvas(c.右图片框排名界面, u"右画板2", {0, 585, 1024, 175}, kCanvasGreen);
}

void build_cover_lock(Controls& c, QWidget* window)
{
    // The lock frame is a child of the window, not of c.右屏框, and is created after it, so once
    // shown it lies above the audience half. It starts hidden.
    c.外形框锁定右屏 = make<FrameBox>(window, u"外形框锁定右屏", {1080, 32, 1024, 768});
    c.外形框锁定右屏->hide();
    c.右图片框比赛封面1 =
        make_picture(c.外形框锁定右屏, u"右图片框比赛封面1", {16, 40, 1024, 768}, u"cover");
    // Only the right fields of each design are used, with make_label directly, since the lock has
    // no monitor copy.
    c.右透明标签比赛名称1 = make_label(c.右图片框比赛封面1, kLockName.name, kLockName.right, kLockName,
                                       kLockName.right_size);
    c.右透明标签主办单位1 = make_label(c.右图片框比赛封面1, kLockOrganizer.name,
                                       kLockOrganizer.right, kLockOrganizer,
                                       kLockOrganizer.right_size);
}

void build_screen_buttons(Controls& c)
{
    QWidget* p = c.界面选择外形框;
    const QSize size(112, 48);
    // Two rows of five 112x48 buttons: x steps by 153 (38, 191, 344, 497, 650), and the rows start
    // at y 32 and 93.
    c.按钮比赛封面 = make_button(p, u"按钮比赛封面", {{38, 32}, size}, u"比赛封面", 20);
    c.按钮3 = make_button(p, u"按钮3", {{191, 32}, size}, u"比赛规则", 20);
    c.按钮4 = make_button(p, u"按钮4", {{344, 32}, size}, u"选手一览", 20);
    c.按钮5 = make_button(p, u"按钮5", {{497, 32}, size}, u"答题界面", 20);
    c.按钮2 = make_button(p, u"按钮2", {{650, 32}, size}, u"选分界面", 20);
    c.按钮6 = make_button(p, u"按钮6", {{38, 93}, size}, u"封面锁定", 20);
    c.按钮10 = make_button(p, u"按钮10", {{191, 93}, size}, u"自定义1", 20);
    c.按钮7 = make_button(p, u"按钮7", {{344, 93}, size}, u"自定义2", 20);
    c.按钮8 = make_button(p, u"按钮8", {{497, 93}, size}, u"轮览得分", 20);
    c.按钮9 = make_button(p, u"按钮9", {{650, 93}, size}, u"双击排名", 20);
}

void build_question_buttons(Controls& c)
{
    QWidget* p = c.出题外形框;
    const QSize size(80, 48);
    // A two-by-two grid of 80x48 buttons with 14-pixel captions, smaller than the screen buttons'
    // 20.
    c.按钮19 = make_button(p, u"按钮19", {{21, 29}, size}, u"随机出题", 14);
    c.按钮18 = make_button(p, u"按钮18", {{123, 29}, size}, u"显隐答案", 14);
    c.按钮11 = make_button(p, u"按钮11", {{21, 90}, size}, u"开始计时", 14);
    c.按钮12 = make_button(p, u"按钮12", {{123, 90}, size}, u"暂停计时", 14);
}

void build_scoring_panel(Controls& c)
{
    QWidget* p = c.打分外形框;
    c.按钮13 = make_button(p, u"按钮13", {36, 13, 152, 48}, u"手动改分", 20);
    c.编辑框分数 = make<EditBox>(p, u"编辑框分数", {36, 68, 152, 64});
    // The score box starts with a sample value, passed through platform::gbk like the label texts.
    c.编辑框分数->set_text(platform::gbk(u"99"));
    c.编辑框分数->setAlignment(Qt::AlignCenter);
    c.编辑框分数->setFont(system_font(35));
    QPalette pal = c.编辑框分数->palette();
    pal.setColor(QPalette::Text, platform::colour_from_bgr(kRed));
    pal.setColor(QPalette::Base, platform::colour_from_bgr(kWhite));
    c.编辑框分数->setPalette(pal);
    c.按钮14 = make_button(p, u"按钮14", {36, 140, 70, 48}, u"加分", 20);
    c.按钮17 = make_button(p, u"按钮17", {118, 140, 70, 48}, u"扣分", 20);
    c.按钮15 = make_button(p, u"按钮15", {36, 194, 152, 48}, u"确认分数", 20);
    // Each framed caption sits at x 32 beside its list at x 54, matching the list's top.
    c.标签1 = make_framed_caption(c.外形框1, p, u"外形框1", {32, 256, 31, 88}, u"标签1", u"选手列表");
    c.列表框选手 = make_list(p, u"列表框选手", {54, 256, 138, 184});
    c.标签2 = make_framed_caption(c.外形框2, p, u"外形框2", {32, 450, 31, 88}, u"标签2", u"题目分组");
    c.列表框题组 = make_list(p, u"列表框题组", {54, 450, 138, 136});
    // The two timers get the panel as parent and a name, but are neither configured nor started
    // here.
    c.时钟1 = new Timer(p);
    c.时钟1->setObjectName(QStringLiteral("时钟1"));
    c.时钟2 = new Timer(p);
    c.时钟2->setObjectName(QStringLiteral("时钟2"));
}

// The scoring buttons never take the keyboard focus by tabbing; the other
// buttons and the score box take it in this order.
void set_keyboard_focus(Controls& c)
{
    // These four buttons are absent from the chain below, so chain_tab_order cannot turn their
    // NoFocus back into StrongFocus.
    for (Button* b : {c.按钮13, c.按钮14, c.按钮15, c.按钮17})
        b->setFocusPolicy(Qt::NoFocus);
    // Tab runs through the screen buttons row by row, then the question buttons, then the score
    // box and the two lists.
    chain_tab_order({c.按钮比赛封面, c.按钮3, c.按钮4, c.按钮5, c.按钮2, c.按钮6, c.按钮10, c.按钮7,
                     c.按钮8, c.按钮9, c.按钮19, c.按钮18, c.按钮11, c.按钮12, c.编辑框分数,
                     c.列表框选手, c.列表框题组});
}

}  // namespace

void build_window_controls(QWidget* window, Controls& c)
{
    c.窗口 = window;
    // The two halves sit side by side, each 1024x768, giving a window area of 2048x768.
    c.左屏框 = make<FrameBox>(window, u"左屏框", {0, 0, 1024, 768});
    c.右屏框 = make<FrameBox>(window, u"右屏框", {1024, 0, 1024, 768});
    // Only the right half gets a fill colour.
    c.右屏框->set_fill_colour(Qt::black);

    // The four panels tile the left half exactly: 800+224 wide and 600+168 high.
    c.监视外形框 = make<FrameBox>(c.左屏框, u"监视外形框", {0, 0, 800, 600});
    c.界面选择外形框 = make<FrameBox>(c.左屏框, u"界面选择外形框", {0, 600, 800, 168});
    c.出题外形框 = make<FrameBox>(c.左屏框, u"出题外形框", {800, 600, 224, 168});
    c.打分外形框 = make<FrameBox>(c.左屏框, u"打分外形框", {800, 0, 224, 600});
    // The settings picture covers the whole left half and starts hidden; made after the four
    // panels, it lies above them when shown.
    c.图片框后台设置 =
        make_picture(c.左屏框, u"图片框后台设置", {0, 0, 1024, 768}, u"settings_panel", false);

    // build_screens must run first because the later builders use its picture boxes as parents.
    // The panel builders need the frames made above. set_keyboard_focus comes last because it
    // reads pointers stored by the three panel builders.
    build_screens(c);
    build_cover(c);
    build_rules(c);
    build_overview(c);
    build_answering(c);
    build_ranking(c);
    build_cover_lock(c, window);

    build_screen_buttons(c);
    build_question_buttons(c);
    build_scoring_panel(c);
    set_keyboard_focus(c);
}

}  // namespace console
