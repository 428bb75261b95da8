#pragma once
// A drawing surface that keeps what was drawn on it across repaints, raises
// and covering. It starts filled with its background colour.

#include "gbk.h"

#include <QColor>
#include <QImage>
#include <QWidget>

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

    void set_background_colour(int bgr);
    int background_colour() const { return background_; }

    void set_pen(int kind, int width, int bgr);
    void set_brush(int kind, int bgr);
    void set_text_colour(int bgr);
    void set_font_face(const QString& face);
    void set_font_bold(bool bold);
    // The character height in pixels.
    void set_font_size(int pixels);

    // A rectangle from the corner (x1, y1) to the corner (x2, y2), filled
    // with the brush and outlined with the pen.
    void fill_rectangle(int x1, int y1, int x2, int y2);
    // A text with its top-left corner at (x, y).
    void draw_text(int x, int y, const Text& text);

    // What the canvas shows.
    const QImage& drawing();

    QColor background_qcolour() const;
    int pen_kind() const { return pen_kind_; }
    int pen_width() const { return pen_width_; }
    QColor pen_qcolour() const;
    int brush_kind() const { return brush_kind_; }
    QColor brush_qcolour() const;
    QColor text_qcolour() const;
    QString font_face() const { return face_; }
    bool font_bold() const { return bold_; }
    int font_size() const { return font_size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Brings the drawing to the canvas's size: what was drawn stays where
    // it lies, new area gets the background colour.
    QImage& fitted_image();

    QImage image_;  // null while nothing is drawn: all background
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
};

}  // namespace platform
