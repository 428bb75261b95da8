#pragma once
// A drawing surface that keeps what was drawn on it across repaints, raises
// and covering. It starts filled with its background colour.
//
// Coordinates may lie anywhere in the int range: what falls outside the
// canvas is simply not drawn. A rectangle without width or height, a text in
// a font of size 0 or below, and an empty text draw nothing.
//
// Drawing is collected and put on the canvas's picture when the picture is
// next needed (painting, drawing()), in the order it was asked for. The
// parts of rectangles and texts that later filled rectangles cover are not
// painted at all, so many overlapping bars cost little more than the pixels
// they show. Texts in fonts the toolkit fills as outlines are filled from
// outlines made apart (text_outlines.h): the same drawing calls give the
// same pixels whatever was drawn before them, on this canvas or elsewhere.

#include "gbk.h"
#include "text_outlines.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Canvas : public QWidget {
    Q_OBJECT
    // What the canvas shows and what it draws with next, for Qt's
    // inspection and test tools.
    Q_PROPERTY(QImage drawing READ drawing)
    Q_PROPERTY(QColor backgroundColour READ background_qcolour)
    Q_PROPERTY(int penKind READ pen_kind)
    Q_PROPERTY(int penWidth READ pen_width)
    Q_PROPERTY(QColor penColour READ pen_qcolour)
    Q_PROPERTY(int brushKind READ brush_kind)
    Q_PROPERTY(QColor brushColour READ brush_qcolour)
    Q_PROPERTY(QColor textColour READ text_qcolour)
    Q_PROPERTY(QString fontFace READ font_face)
    Q_PROPERTY(bool fontBold READ font_bold)
    Q_PROPERTY(int fontSize READ font_size)
public:
    enum PenKind { NoPen = 0, SolidPen = 1 };
    enum BrushKind { NoBrush = 0, SolidBrush = 1 };

    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    // Sets the background colour and fills the whole canvas with it.
    void set_background_colour(int bgr);
    int background_colour() const { return background_; }
    // Fills the whole canvas with its background colour: everything drawn
    // on it so far is gone.
    void clear_to_background();

    void set_pen(int kind, int width, int bgr);
    int pen_kind() const { return pen_kind_; }
    int pen_width() const { return pen_width_; }
    int pen_colour() const { return pen_colour_; }
    void set_brush(int kind, int bgr);
    int brush_kind() const { return brush_kind_; }
    int brush_colour() const { return brush_colour_; }
    void set_text_colour(int bgr);
    int text_colour() const { return text_colour_; }
    void set_font_face(const QString& face);
    QString font_face() const { return face_; }
    void set_font_bold(bool bold);
    bool font_bold() const { return bold_; }
    // The character height in pixels.
    void set_font_size(int pixels);
    int font_size() const { return font_size_; }

    // A rectangle from the corner (x1, y1) to the corner (x2, y2), filled
    // with the brush and outlined with the pen (a pen width of 0 or 1 draws
    // a line of one pixel). It covers the pixels from the lesser to the
    // greater corner, the greater excluded, whichever way round the corners
    // are given.
    void fill_rectangle(int x1, int y1, int x2, int y2);
    // A text with its top-left corner at (x, y).
    void draw_text(int x, int y, const Text& text);

    // What the canvas shows, with everything drawn so far.
    const QImage& drawing();

    // A drawing named by a key: the caller makes the key of everything
    // that decides the drawing (the drawing calls and their settings).
    // Remembers that what the canvas shows now is the drawing of the key /
    // whether it still shows exactly that.
    void remember_drawing(const QByteArray& key);
    bool shows_drawing(const QByteArray& key) const;

    // Drawing ahead: what is drawn between begin_drawing_ahead() and
    // end_drawing_ahead() does not reach the canvas; it is put, from the
    // background up, on a picture of its own while the program waits for
    // events, a little at each turn. The drawing settings are as they were
    // afterwards. A new drawing ahead replaces the previous one. A drawing
    // ahead is held until it is taken or dropped: drawing on the canvas
    // itself, or clearing it, drops it, and so does asking for a drawing
    // ahead of another key, size or background. What is drawn on the canvas
    // itself is never bounded by, nor mixed with, a drawing held ahead.
    void begin_drawing_ahead(const QByteArray& key);
    void end_drawing_ahead();
    // Whether a drawing ahead of this key is under way or done.
    bool drawing_ahead(const QByteArray& key) const;
    // The drawing made ahead under the key, as the canvas would show it
    // after clear_to_background() and the same drawing calls: when there is
    // one for the canvas's present size and background, the canvas shows
    // it (what is left of it is drawn now) and remembers its key; true.
    // Otherwise the canvas is unchanged, and a drawing ahead of anything
    // else is dropped; false.
    bool take_drawn_ahead(const QByteArray& key);
    // Drops the drawing held ahead, if any (outside its recording).
    void drop_drawing_ahead();

    // The colours as QColor, for the properties.
    QColor background_qcolour() const;
    QColor pen_qcolour() const;
    QColor brush_qcolour() const;
    QColor text_qcolour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Operation;
    struct Ahead;
    // The drawing settings, kept while drawing ahead.
    struct Settings {
        int pen_kind, pen_width, pen_colour, brush_kind, brush_colour, text_colour;
        QString face;
        bool bold;
        int font_size;
        QFont font;
        bool font_stale;
        int font_number;
    };
    Settings settings() const;
    void restore(const Settings& settings);
    // The size drawing calls are bounded by: the drawing ahead's while it
    // is being recorded, the picture's otherwise.
    QSize drawn_size();
    bool recording_ahead() const;
    // Takes a drawing call: onto the canvas, or into the drawing ahead.
    void add(Operation&& op);
    // Puts more of the drawing ahead on its picture; true once it is whole.
    bool draw_ahead(std::size_t operations);
    // Has the next turn of the event loop put a step of the drawing ahead
    // on its picture, unless a step is queued already.
    void queue_ahead_step();

    // Brings the picture to the canvas's size: what was drawn stays where
    // it lies, new area gets the background colour.
    QImage& fitted_image();
    // Puts the collected drawing on the picture.
    void flush();
    // Finds the parts of rectangles and texts that later filled rectangles
    // cover; returns whether anything is left to paint.
    bool find_hidden_parts(const QImage& image, std::vector<Operation>& operations);
    // Paints operations [first, end) on a picture, their hidden parts left out.
    void paint(QImage& image, const std::vector<Operation>& operations, std::size_t first,
               std::size_t end);
    // A text laid out in its font, kept for the next time it is drawn.
    const QStaticText& laid_out(const Operation& op);
    // Has the outlines of the large texts among operations [first, end)
    // made, those not made already.
    void make_outlines(const std::vector<Operation>& operations, std::size_t first, std::size_t end);

    QImage image_;
    int background_ = 0xFFFFFF;
    int pen_kind_ = SolidPen;
    int pen_width_ = 1;
    int pen_colour_ = 0;
    int brush_kind_ = NoBrush;
    int brush_colour_ = 0xFFFFFF;
    int text_colour_ = 0;
    QString face_;
    bool bold_ = false;
    int font_size_ = 12;
    QFont font_;              // the font the texts are drawn in
    bool font_stale_ = true;  // font_ must be made anew from face, weight, size
    int font_number_ = 0;     // the number of font_, to tell fonts apart cheaply
    int fonts_made_ = 0;      // how many fonts were made: the last number given
    // The fonts made, by face, size and weight.
    struct MadeFont {
        QString face;
        int pixels;
        bool bold;
        QFont font;
        int number;
    };
    std::vector<MadeFont> fonts_;
    std::vector<Operation> pending_;  // drawing not yet on the picture
    // Texts laid out, by their font's number and their bytes.
    QHash<std::pair<int, Text>, QStaticText> laid_out_;
    // The outlines of large texts, by their font's number and their bytes.
    QHash<std::pair<int, Text>, TextOutline> outlines_;
    // Counts every change of what the canvas shows (drawing, clearing,
    // resizing): equal numbers mean the same drawing.
    quint64 revision_ = 0;
    QByteArray remembered_key_;
    quint64 remembered_revision_ = 0;
    std::unique_ptr<Ahead> ahead_;
    bool ahead_step_queued_ = false;  // a step of the drawing ahead waits for the event loop
};

}  // namespace platform
