#pragma once
// The pictures of the window as they are shown: the bytes of one picture
// file, decoded at the sizes of the boxes that show it.
//
// Every box given the same bytes shares one ShownPicture, whichever file
// they came from, so a picture that several boxes show is decoded once.
// Nothing is decoded before a box needs to paint it; it is then decoded
// straight at the largest size that a box shows it at (a JPEG much larger
// than that is decoded at a fraction of its size), and the smaller sizes
// are scaled from that. What is kept is one picture per size shown, in the
// pixel format the screen paints without converting; a size no box shows
// any longer is let go, and so is everything once no box holds the bytes.
//
// A box that is about to come into view may have the decoding started
// ahead, on a worker thread; whoever needs the picture first waits for it.
//
// Used on the user-interface thread only (the worker only decodes bytes).

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <future>
#include <memory>
#include <optional>

namespace platform {

class ShownPicture {
public:
    // The one ShownPicture of these bytes: an existing one when some box
    // already holds equal bytes, otherwise a new one.
    static std::shared_ptr<ShownPicture> of(const QByteArray& bytes);

    explicit ShownPicture(const QByteArray& bytes);
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    const QByteArray& bytes() const { return bytes_; }

    // A box shows the picture at this size from now on / no longer.
    void add_shown_size(const QSize& size);
    void remove_shown_size(const QSize& size);

    // The picture stretched to a size, decoded when first asked for (with
    // every other size still to be made); null when the bytes hold no
    // picture or the size is empty.
    QImage at_size(const QSize& size);

    // The picture at its own size; null when the bytes hold no picture.
    // Decoded for the caller and not kept, unless a box shows it at that
    // very size.
    QImage at_own_size();

    // Whether the bytes decode to a picture (found out once).
    bool holds_picture();

    // Starts decoding at the largest size shown on a worker thread, unless
    // that is done or under way.
    void decode_ahead();

private:
    QSize largest_shown_size() const;
    // Makes the picture at `asked` and at every size shown but not made yet.
    QImage make_missing_sizes(const QSize& asked);

    QByteArray bytes_;
    // Whether the bytes decode to a picture: unknown until first decoded.
    std::optional<bool> decodable_;
    QHash<QSize, int> shown_sizes_;  // size -> how many boxes show it so
    QHash<QSize, QImage> images_;    // the picture at each size made so far
    // A decoding under way on a worker thread, and the size it decodes at.
    std::shared_future<QImage> ahead_;
    QSize ahead_size_;
};

}  // namespace platform
