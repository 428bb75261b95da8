#include "shown_pictures.h"

#include "work_ahead.h"

#include <QBuffer>
#include <QImageReader>
#include <QMultiHash>
#include <QPainter>
#include <algorithm>

namespace platform {
namespace {

// The format in which a picture is painted onto the window without a
// conversion: 32 bits a pixel, opaque unless the picture has transparency.
QImage ready_to_paint(QImage image)
{
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    return image;
}

// The picture's own size as the bytes give it; invalid when they hold none.
QSize own_size(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

// Decodes the bytes at their own size or, when a valid `size` is given
// that the picture covers, straight at that size: a JPEG is then decoded
// at the smallest fraction of its size that still covers `size`.
QImage decode(const QByteArray& bytes, const QSize& size)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (size.isValid()) {
        const QSize own = reader.size();
        if (own.isValid() && own.width() >= size.width() && own.height() >= size.height()
            && own != size)
            reader.setScaledSize(size);
    }
    QImage image = reader.read();
    return image.isNull() ? QImage() : ready_to_paint(std::move(image));
}

qint64 area(const QSize& size) { return qint64(size.width()) * size.height(); }

// The decoded picture stretched to a size. Down to half its size each way,
// every pixel of the size lies among the four it is interpolated from, and
// the painter's interpolation is smooth and twice as quick as averaging
// over areas; below that, areas are averaged, so that nothing is skipped.
QImage stretched(const QImage& decoded, const QSize& size)
{
    if (size.width() * 2 < decoded.width() || size.height() * 2 < decoded.height())
        return ready_to_paint(
            decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QImage image(size, decoded.format());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(), size), decoded);
    return image;
}

// The picture at each of the sizes (the largest first): decoded once, at
// the largest size or at its own size when that is smaller, and every size
// stretched from that. Empty when the bytes hold no picture. Safe on any
// thread.
QHash<QSize, QImage> make_sizes(const QByteArray& bytes, const QList<QSize>& sizes)
{
    QHash<QSize, QImage> made;
    if (sizes.isEmpty())
        return made;
    const QImage decoded = decode(bytes, sizes.first());
    if (decoded.isNull())
        return made;
    for (const QSize& size : sizes)
        made.insert(size, size == decoded.size() ? decoded : stretched(decoded, size));
    return made;
}

// A quick hash of a picture file's bytes, from their size, beginning and
// end: pictures that share it are told apart by comparing their bytes.
size_t sampled_hash(const QByteArray& bytes)
{
    constexpr qsizetype kSample = 4096;
    const QByteArrayView view(bytes);
    size_t hash = qHash(bytes.size());
    hash = qHash(view.first(std::min(kSample, view.size())), hash);
    return qHash(view.last(std::min(kSample, view.size())), hash);
}

// The ShownPictures alive, by a hash of their bytes. Holds none of them:
// a picture lives as long as a box holds it.
QMultiHash<size_t, std::weak_ptr<ShownPicture>>& alive()
{
    static QMultiHash<size_t, std::weak_ptr<ShownPicture>> pictures;
    return pictures;
}

}  // namespace

std::shared_ptr<ShownPicture> ShownPicture::of(const QByteArray& bytes)
{
    auto& pictures = alive();
    const size_t key = sampled_hash(bytes);
    for (auto it = pictures.find(key); it != pictures.end() && it.key() == key; ++it)
        if (std::shared_ptr<ShownPicture> picture = it.value().lock())
            if (picture->bytes() == bytes)
                return picture;
    // Forget the pictures no box holds any longer.
    pictures.removeIf([](const auto& entry) { return entry.value().expired(); });
    auto picture = std::make_shared<ShownPicture>(bytes);
    pictures.insert(key, picture);
    return picture;
}

ShownPicture::ShownPicture(const QByteArray& bytes) : bytes_(bytes)
{
    if (bytes.isEmpty())
        decodable_ = false;
}

void ShownPicture::add_shown_size(const QSize& size)
{
    ++shown_sizes_[size];
}

void ShownPicture::remove_shown_size(const QSize& size)
{
    auto it = shown_sizes_.find(size);
    if (it == shown_sizes_.end())
        return;
    if (--it.value() <= 0) {
        shown_sizes_.erase(it);
        images_.remove(size);
    }
}

QList<QSize> ShownPicture::sizes_to_make(const QSize& asked) const
{
    QList<QSize> sizes;
    if (asked.isValid() && !asked.isEmpty() && !images_.contains(asked))
        sizes << asked;
    for (auto it = shown_sizes_.cbegin(); it != shown_sizes_.cend(); ++it)
        if (!it.key().isEmpty() && it.key() != asked && !images_.contains(it.key()))
            sizes << it.key();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return area(a) > area(b); });
    return sizes;
}

struct ShownPicture::Ahead : WorkAhead<Sizes> {
    using WorkAhead::WorkAhead;
};

ShownPicture::~ShownPicture() = default;

void ShownPicture::make_ahead(bool beside_this_thread)
{
    if (decodable_ == false || ahead_)
        return;
    const QList<QSize> sizes = sizes_to_make(QSize());
    if (sizes.isEmpty())
        return;
    ahead_ = std::make_unique<Ahead>([bytes = bytes_, sizes] { return make_sizes(bytes, sizes); },
                                     beside_this_thread);
}

void ShownPicture::take_made_ahead()
{
    if (!ahead_)
        return;
    const Sizes made = std::exchange(ahead_, nullptr)->take();
    if (made.isEmpty())
        decodable_ = false;
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        decodable_ = true;
        // Sizes no box shows any longer are not kept.
        if (shown_sizes_.contains(it.key()))
            images_.insert(it.key(), it.value());
    }
}

QImage ShownPicture::at_size(const QSize& size)
{
    if (decodable_ == false || size.isEmpty())
        return {};
    if (auto it = images_.constFind(size); it != images_.constEnd())
        return it.value();
    take_made_ahead();
    if (auto it = images_.constFind(size); it != images_.constEnd())
        return it.value();
    if (decodable_ == false)
        return {};
    Sizes made = make_sizes(bytes_, sizes_to_make(size));
    decodable_ = !made.isEmpty();
    const QImage asked = made.value(size);
    for (auto it = made.cbegin(); it != made.cend(); ++it)
        if (shown_sizes_.contains(it.key()))
            images_.insert(it.key(), it.value());
    return asked;
}

QImage ShownPicture::at_own_size()
{
    if (decodable_ == false)
        return {};
    if (!images_.isEmpty()) {
        // Made straight from the bytes when a box shows it at its own size.
        const QImage shown = images_.value(own_size(bytes_));
        if (!shown.isNull())
            return shown;
    }
    QImage picture = decode(bytes_, QSize());
    decodable_ = !picture.isNull();
    return picture;
}

bool ShownPicture::holds_picture()
{
    if (!decodable_) {
        // An eighth of the size decodes the whole file at a fraction of the cost.
        const QSize own = own_size(bytes_);
        decodable_ = !decode(bytes_, own.isValid() ? (own / 8).expandedTo({1, 1}) : QSize()).isNull();
    }
    return *decodable_;
}

PictureAhead::PictureAhead(const QByteArray& bytes, const QList<QSize>& sizes)
    : picture_(ShownPicture::of(bytes)), sizes_(sizes)
{
    for (const QSize& size : sizes_)
        picture_->add_shown_size(size);
    // Made beside the window's building, which has much to do before the
    // window is painted and needs the picture.
    picture_->make_ahead(true);
}

PictureAhead::~PictureAhead()
{
    for (const QSize& size : sizes_)
        picture_->remove_shown_size(size);
}

}  // namespace platform
