#include "text_outlines.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QThreadPool>
#include <cmath>
#include <future>

namespace platform {

namespace {

// Wider than any line can be: a line ends only at a line feed.
constexpr qreal kUnboundedWidth = 1e6;

// The thread the outlines are made on. It draws no glyph: every glyph the
// toolkit loads there is measured or outlined, and neither leaves a shift
// behind in the face.
QThreadPool& outline_thread()
{
    static QThreadPool pool;
    static const bool single = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    (void)single;
    return pool;
}

QPainterPath outline(const OutlinedText& t)
{
    QFont font(t.face);
    font.setPixelSize(t.pixels);
    font.setBold(t.bold);
    QString text = t.text;
    for (QChar& c : text) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(kUnboundedWidth);
        line.setPosition(QPointF(0, y));
        y = std::ceil(y + line.height());
    }
    layout.endLayout();

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            path.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    return path;
}

}  // namespace

QList<QPainterPath> text_outlines(const QList<OutlinedText>& texts)
{
    if (texts.isEmpty())
        return {};
    std::promise<QList<QPainterPath>> made;
    std::future<QList<QPainterPath>> paths = made.get_future();
    outline_thread().start([&texts, &made] {
        QList<QPainterPath> outlines;
        outlines.reserve(texts.size());
        for (const OutlinedText& text : texts)
            outlines.append(outline(text));
        made.set_value(std::move(outlines));
    });
    return paths.get();
}

}  // namespace platform
