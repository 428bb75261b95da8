#include "text_outlines.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QThreadPool>
#include <cmath>
#include <future>

namespace platform {

namespace {

// Wider than any line can be: a line ends only at a line feed.
constexpr qreal kUnboundedWidth = 0x01000000;

// How many glyph outlines the thread keeps at most: every glyph of a few
// large fonts.
constexpr qsizetype kMostGlyphs = 20000;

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

// A font at a character height, told apart from any other.
QString font_key(const QRawFont& font)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(font.familyName(), font.styleName())
        .arg(font.pixelSize())
        .arg(int(font.weight()))
        .arg(int(font.style()))
        .arg(int(font.hintingPreference()));
}

// A glyph's outline at the origin and the rectangle it lies in.
struct Glyph {
    QPainterPath outline;
    QRectF bounds;
};

// The outlines of glyphs, by font and glyph, each taken from its font once.
// Only the outline thread uses this; what it hands out is only read.
using GlyphOutlines = QHash<quint32, Glyph>;
struct GlyphCache {
    QHash<QString, GlyphOutlines> fonts;
    qsizetype glyphs = 0;
};
GlyphCache& glyph_cache()
{
    static GlyphCache cache;
    return cache;
}

const Glyph& glyph_outline(const QRawFont& font, GlyphOutlines& outlines, quint32 index)
{
    if (const auto found = outlines.constFind(index); found != outlines.cend())
        return found.value();
    ++glyph_cache().glyphs;
    Glyph glyph{font.pathForGlyph(index), {}};
    glyph.bounds = glyph.outline.controlPointRect();
    return *outlines.insert(index, std::move(glyph));
}

TextOutline outline(const OutlinedText& t)
{
    // As QPainter::drawText lays a text out in a rectangle.
    QFont font(t.face);
    font.setPixelSize(t.pixels);
    font.setBold(t.bold);
    font.setItalic(t.italic);
    font.setHintingPreference(t.hinting);
    const bool wrap = t.flags & Qt::TextWordWrap;
    QString text = t.text;
    for (QChar& c : text) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const qreal line_width = wrap ? std::max<qreal>(0, t.box.width()) : kUnboundedWidth;
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(line_width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= t.box.height())
            break;
    }
    layout.endLayout();
    qreal top = 0;
    if (t.flags & Qt::AlignBottom)
        top = t.box.height() - height;
    else if (t.flags & Qt::AlignVCenter)
        top = (t.box.height() - height) / 2;
    qreal left = 0;
    if (t.flags & Qt::AlignRight)
        left = t.box.width() - width;
    else if (t.flags & Qt::AlignHCenter)
        left = (t.box.width() - width) / 2;

    GlyphCache& cache = glyph_cache();
    if (cache.glyphs >= kMostGlyphs)
        cache = GlyphCache();
    TextOutline made;
    // Lines that reach out of the box are cut off at its edges.
    made.beyond_box = !QRectF(QPointF(0, 0), t.box).contains(QRectF(left, top, width, height));
    for (int l = 0; l < layout.lineCount(); ++l) {
        const QTextLine line = layout.lineAt(l);
        qreal line_left = 0;
        if (t.flags & Qt::AlignRight)
            line_left = t.box.width() - line.horizontalAdvance();
        else if (t.flags & Qt::AlignHCenter)
            line_left = (t.box.width() - line.horizontalAdvance()) / 2;
        const QPointF offset(line_left, top);
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            GlyphOutlines& outlines = cache.fonts[font_key(raw)];
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                const Glyph& glyph = glyph_outline(raw, outlines, glyphs[i]);
                if (glyph.outline.isEmpty())
                    continue;
                const QPointF place = positions[i] + offset;
                made.glyphs.append(glyph.outline);
                made.places.append(place);
                made.bounds.append(glyph.bounds.translated(place));
            }
        }
    }
    return made;
}

}  // namespace

QPainterPath TextOutline::within(const QRectF& area) const
{
    QPainterPath reaching;
    reaching.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        if (bounds[i].intersects(area))
            reaching.addPath(glyphs[i].translated(places[i]));
    return reaching;
}

QPainterPath TextOutline::whole() const
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        all.addPath(glyphs[i].translated(places[i]));
    return all;
}

OutlinedText OutlinedText::in_font(const QFont& font, const QString& text, const QSizeF& box,
                                   int flags)
{
    return {font.family(), font.pixelSize(),        font.bold(), font.italic(),
            font.hintingPreference(), text, box, flags};
}

QList<TextOutline> text_outlines(const QList<OutlinedText>& texts)
{
    if (texts.isEmpty())
        return {};
    std::promise<QList<TextOutline>> made;
    std::future<QList<TextOutline>> outlines = made.get_future();
    outline_thread().start([&texts, &made] {
        QList<TextOutline> each;
        each.reserve(texts.size());
        for (const OutlinedText& text : texts)
            each.append(outline(text));
        made.set_value(std::move(each));
    });
    return outlines.get();
}

}  // namespace platform
