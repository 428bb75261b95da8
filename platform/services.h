#pragma once
// The platform services the console relies on, each behind a small interface
// so that tests can put recording fakes in place of the real ones.

#include <QString>

namespace platform {

class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts playing a WAV file and returns at once. A missing file is silent.
    virtual void play(const QString& path) = 0;
};

class PauseService {
public:
    virtual ~PauseService() = default;
    // Waits the given milliseconds while the window goes on repainting.
    virtual void pause(int milliseconds) = 0;
};

class RandomService {
public:
    virtual ~RandomService() = default;
    virtual void reseed() = 0;
    // A random integer in the closed range low..high (low when high < low).
    virtual int draw(int low, int high) = 0;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // A modal message box with one confirming button; returns when closed.
    virtual void show(const QString& text, const QString& title) = 0;
};

class DocumentService {
public:
    virtual ~DocumentService() = default;
    // Opens a document with the program the desktop associates with it.
    virtual bool open(const QString& path) = 0;
};

class FolderService {
public:
    virtual ~FolderService() = default;
    // The folder that holds the program's executable, without a trailing separator.
    virtual QString program_folder() = 0;
    // The process's current directory, without a trailing separator.
    virtual QString current_folder() = 0;
};

// The services in use. Each pointer is never null; by default they are the
// real implementations.
struct Services {
    SoundService* sound;
    PauseService* pause;
    RandomService* random;
    MessageService* message;
    DocumentService* document;
    FolderService* folder;
};

Services& services();
// Puts back the real implementation of every service.
void use_real_services();

// Shorthands for the services in use.
void play_sound(const QString& path);
void pause_ms(int milliseconds);
void reseed_random();
int random_in_range(int low, int high);
void show_message(const QString& text, const QString& title);
bool open_document(const QString& path);
QString program_folder();
QString current_folder();

}  // namespace platform
