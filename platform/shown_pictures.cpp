#include "shown_pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QMultiHash>
#include <QThreadPool>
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
    const size_t key = qHash(bytes);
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

QImage ShownPicture::at_size(const QSize& size)
{
    if (decodable_ == false || size.isEmpty())
        return {};
    if (auto it = images_.constFind(size); it != images_.constEnd())
        return it.value();
    return make_missing_sizes(size);
}

QSize ShownPicture::largest_shown_size() const
{
    QSize largest;
    for (auto it = shown_sizes_.cbegin(); it != shown_sizes_.cend(); ++it)
        if (!it.key().isEmpty() && area(it.key()) > area(largest))
            largest = it.key();
    return largest;
}

void ShownPicture::decode_ahead()
{
    if (decodable_ == false || ahead_.valid())
        return;
    const QSize size = largest_shown_size();
    if (size.isEmpty() || images_.contains(size))
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    ahead_ = promise->get_future().share();
    ahead_size_ = size;
    QThreadPool::globalInstance()->start(
        [promise, bytes = bytes_, size] { promise->set_value(decode(bytes, size)); });
}

QImage ShownPicture::make_missing_sizes(const QSize& asked)
{
    QList<QSize> missing{asked};
    for (auto it = shown_sizes_.cbegin(); it != shown_sizes_.cend(); ++it)
        if (!it.key().isEmpty() && it.key() != asked && !images_.contains(it.key()))
            missing << it.key();
    // Decoded once, at the largest size (or the picture's own size when
    // that is smaller); every size is scaled from that.
    std::sort(missing.begin(), missing.end(),
              [](const QSize& a, const QSize& b) { return area(a) > area(b); });
    QImage decoded;
    if (ahead_.valid() && area(ahead_size_) >= area(missing.first()))
        decoded = ahead_.get();
    else
        decoded = decode(bytes_, missing.first());
    ahead_ = {};
    decodable_ = !decoded.isNull();
    if (decoded.isNull())
        return {};
    QImage result;
    for (const QSize& size : missing) {
        QImage image = size == decoded.size()
                           ? decoded
                           : ready_to_paint(decoded.scaled(size, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
        if (size == asked)
            result = image;
        // A size that no box shows is made for the caller alone.
        if (shown_sizes_.contains(size))
            images_.insert(size, std::move(image));
    }
    return result;
}

QImage ShownPicture::at_own_size()
{
    if (decodable_ == false)
        return {};
    if (!images_.isEmpty()) {
        QBuffer buffer;
        buffer.setData(bytes_);
        buffer.open(QIODevice::ReadOnly);
        const QImage shown = images_.value(QImageReader(&buffer).size());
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
        QBuffer buffer;
        buffer.setData(bytes_);
        buffer.open(QIODevice::ReadOnly);
        const QSize own = QImageReader(&buffer).size();
        decodable_ = !decode(bytes_, own.isValid() ? (own / 8).expandedTo({1, 1}) : QSize()).isNull();
    }
    return *decodable_;
}

}  // namespace platform
