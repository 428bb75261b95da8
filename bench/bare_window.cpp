// contest_bench_bare: the yardstick of the start-up figures: a bare Qt
// Widgets window of the console's size (2048x768, frameless) holding one
// label; reports as contest_bench_start does (first_frame.h).

#include "first_frame.h"

#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    const qint64 started = bench::started_ns_from(argc, argv);
    const int settle = bench::settle_ms_from(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::FirstFrameProbe probe(started, settle);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFixedSize(2048, 768);
    window.move(0, 0);
    QLabel label(QStringLiteral("label"), &window);
    label.move(20, 20);
    window.show();
    return application.exec();
}
