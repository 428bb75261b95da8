#pragma once
// The pictures of the window as they are shown: the bytes of one picture
// file, decoded at the sizes of the boxes that show it.
//
// Every box given the same bytes shares one ShownPicture, whichever file
// they came from, so a picture that several boxes show is decoded once.
// Nothing is decoded before a box needs it; it is then decoded straight at
// the largest size that a box shows it at (a JPEG much larger than that is
// decoded at a fraction of its size), and the other sizes are scaled from
// that. What is kept is one picture per size shown, in the pixel format the
// screen paints without converting; a size no box shows any longer is let
// go, and so is everything once no box holds the bytes.
//
// A picture about to be shown may be made ahead on a worker thread, by
// whoever claims that work first (work_ahead.h); a picture gone
// before a worker has begun it takes the work out of the pool's queue.
// Everything else happens on the user-interface thread (the worker only
// turns bytes into pictures).

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <memory>
#include <optional>

namespace platform {

class ShownPicture {
public:
    // The one ShownPicture of these bytes: an existing one when some box
    // already holds equal bytes, otherwise a new one.
    static std::shared_ptr<ShownPicture> of(const QByteArray& bytes);

    explicit ShownPicture(const QByteArray& bytes);
    ~ShownPicture();
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    const QByteArray& bytes() const { return bytes_; }

    // A box shows the picture at this size from now on / no longer.
    void add_shown_size(const QSize& size);
    void remove_shown_size(const QSize& size);

    // The picture stretched to a size, made when first asked for (together
    // with every other size shown); null when the bytes hold no picture or
    // the size is empty.
    QImage at_size(const QSize& size);

    // The picture at its own size; null when the bytes hold no picture.
    // Decoded for the caller and not kept, unless a box shows it at that
    // very size.
    QImage at_own_size();

    // Whether the bytes decode to a picture (found out once).
    bool holds_picture();

    // Starts making the picture at every size shown on a worker thread,
    // unless that is done or under way. `beside_this_thread`: the calling
    // thread has much else to do until it needs the picture, and the worker
    // keeps off its core meanwhile (worker_placement.h).
    void make_ahead(bool beside_this_thread = false);

private:
    using Sizes = QHash<QSize, QImage>;
    struct Ahead;

    // Takes in what was made ahead: made here when no worker has begun it,
    // waited for when one has.
    void take_made_ahead();
    QList<QSize> sizes_to_make(const QSize& asked) const;

    QByteArray bytes_;
    // Whether the bytes decode to a picture: unknown until first decoded.
    std::optional<bool> decodable_;
    QHash<QSize, int> shown_sizes_;  // size -> how many boxes show it so
    Sizes images_;                   // the picture at each size made so far
    std::unique_ptr<Ahead> ahead_;   // the making handed to a worker
};

// Makes a picture on a worker from now on, at the sizes given, before any
// box shows it: a box given equal bytes while this lives takes what is made.
// The worker keeps off the core of the thread that made this, which has
// much to do before it shows the picture (the window's start).
class PictureAhead {
public:
    PictureAhead(const QByteArray& bytes, const QList<QSize>& sizes);
    ~PictureAhead();
    PictureAhead(const PictureAhead&) = delete;
    PictureAhead& operator=(const PictureAhead&) = delete;

private:
    std::shared_ptr<ShownPicture> picture_;
    QList<QSize> sizes_;
};

}  // namespace platform
