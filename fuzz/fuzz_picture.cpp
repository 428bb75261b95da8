// Picture decoding through the picture box: any bytes given as a picture
// are shown or give a blank box, at any size.
#include "platform/picture_box.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>

namespace {
QApplication* application = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::PictureBox box;
    box.resize(64, 48);
    box.set_picture(bytes);
    if (box.picture_bytes() != bytes)
        std::abort();
    (void)box.grab();
    return 0;
}
