/*
 * One object implements all six service interfaces and fills every service slot. Each call appends
 * a line to the owner's calls list and to its own list, then runs the owner's hook if one is set.
 * Construction installs the object; destruction puts the real services back before freeing it.
 */
#include "fake_services.h"

#include <algorithm>

namespace platform {

struct FakeServices::Impl final : SoundService, PauseService, RandomService, MessageService,
                                  DocumentService, FolderService {
    explicit Impl(FakeServices& owner) : fakes(owner) {}
    FakeServices& fakes;

    void play(const QString& path) override
    {
        fakes.calls << QStringLiteral("sound ") + path;
        fakes.sounds << path;
    }
    void pause(int milliseconds) override
    {
        fakes.calls << QStringLiteral("pause %1").arg(milliseconds);
        fakes.pauses << milliseconds;
        if (fakes.on_pause)
            fakes.on_pause(milliseconds);
    }
    void reseed() override { fakes.calls << QStringLiteral("reseed"); }
    int draw(int low, int high) override
    {
        int value = low;
        // With values queued, the next one is taken and clamped. A low end above the high end
        // clamps to low: draw(5, 3) with 9 queued gives 5.
        if (!fakes.random_values.isEmpty())
            value = std::clamp(fakes.random_values.takeFirst(), low, std::max(low, high));
        fakes.calls << QStringLiteral("random %1 %2 -> %3").arg(low).arg(high).arg(value);
        return value;
    }
    void show(const QString& text, const QString& title) override
    {
        fakes.calls << QStringLiteral("message ") + title + QStringLiteral(": ") + text;
        fakes.messages << text;
        if (fakes.on_message)
            fakes.on_message(text);
    }
    bool open(const QString& path) override
    {
        fakes.calls << QStringLiteral("open ") + path;
        fakes.opened << path;
        return fakes.open_succeeds;
    }
    QString program_folder() override { return fakes.program_folder; }
    QString current_folder() override { return fakes.current_folder; }
};

FakeServices::FakeServices(const QString& program, const QString& current)
    : program_folder(program), current_folder(current), impl_(new Impl(*this))
{
    services() = {impl_, impl_, impl_, impl_, impl_, impl_};
}

FakeServices::~FakeServices()
{
    // The real services go back first, so no call reaches the freed object.
    use_real_services();
    delete impl_;
}

}  // namespace platform
