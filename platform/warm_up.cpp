#include "warm_up.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace platform {

namespace {

// The scratch picture's side: a control is drawn a square of this side at a
// time, which keeps the memory the warm-up takes small.
constexpr int kScratchSide = 256;
// A larger control is drawn only as far as this reaches from its top left.
constexpr int kLargestSide = 2048;
// At most this many characters of a sample are drawn.
constexpr qsizetype kMostCharacters = 4000;

QImage scratch_picture()
{
    QImage scratch(kScratchSide, kScratchSide, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    return scratch;
}

void draw_off_screen(QWidget* control)
{
    const QSize size = control->size().boundedTo(QSize(kLargestSide, kLargestSide));
    QImage scratch = scratch_picture();
    for (int y = 0; y < size.height(); y += kScratchSide)
        for (int x = 0; x < size.width(); x += kScratchSide)
            control->render(&scratch, QPoint(), QRegion(x, y, kScratchSide, kScratchSide),
                            QWidget::DrawChildren);
}

void warm_up_next(std::shared_ptr<QList<QPointer<QWidget>>> controls)
{
    while (!controls->isEmpty()) {
        const QPointer<QWidget> control = controls->takeFirst();
        if (!control)
            continue;
        draw_off_screen(control);
        if (!controls->isEmpty())
            QTimer::singleShot(0, [controls] { warm_up_next(controls); });
        return;
    }
}

}  // namespace

void warm_up_glyphs_later(QWidget* control, std::function<QString()> sample, int delay_ms)
{
    QTimer::singleShot(delay_ms, control, [control, sample = std::move(sample)] {
        const QString text = sample().left(kMostCharacters);
        if (text.trimmed().isEmpty())
            return;
        // Line by line, each from the left edge as a box starts its lines: a
        // glyph is made for each place within a pixel that it is drawn at,
        // and a line begun at a whole pixel puts every glyph at the place
        // within a pixel where the box will draw it.
        QImage scratch = scratch_picture();
        QPainter painter(&scratch);
        painter.setFont(control->font());
        const int step = std::max(1, QFontMetrics(control->font()).height());
        int y = step;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            painter.drawText(QPointF(0, y), line);
            y = y + step > kScratchSide ? step : y + step;
        }
    });
}

void warm_up_later(const QList<QWidget*>& controls, int delay_ms)
{
    auto pending = std::make_shared<QList<QPointer<QWidget>>>();
    for (QWidget* control : controls)
        if (control)
            pending->append(control);
    if (pending->isEmpty())
        return;
    // Every control is reached through a guard: the turns need no owner.
    QTimer::singleShot(delay_ms, [pending] { warm_up_next(pending); });
}

}  // namespace platform
