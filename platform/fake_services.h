#pragma once
// Recording stand-ins for the platform services, for tests: nothing plays,
// waits, pops up or opens; every call is written down in order.

#include "services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

class FakeServices final {
public:
    // Installs the fakes on creation and the real services again on destruction.
    explicit FakeServices(const QString& program_folder = QString(),
                          const QString& current_folder = QString());
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // Every call of every service, in order, as "sound <path>", "pause <ms>",
    // "reseed", "random <low> <high> -> <value>", "message <title>: <text>",
    // "open <path>".
    QStringList calls;
    QStringList sounds;          // the paths played
    QList<int> pauses;           // the pauses asked for, in ms
    QStringList messages;        // the texts of the message boxes shown
    QStringList opened;          // the documents opened

    // Values the random service hands out in turn; when they run out it
    // gives the low end of the range. Each is clamped to the range asked.
    QList<int> random_values;
    // Runs during each pause (after it is recorded), e.g. to look at the
    // window while it waits.
    std::function<void(int)> on_pause;
    // Runs when a message box is shown (after it is recorded), e.g. to look
    // at the window at that moment.
    std::function<void(const QString&)> on_message;
    bool open_succeeds = true;

    QString program_folder;
    QString current_folder;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace platform
