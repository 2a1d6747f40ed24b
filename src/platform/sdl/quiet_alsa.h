#pragma once
// ALSA's library writes a line on standard error for every step of its search for a
// sound card that is not there, while SDL looks for an audio device. The beep is just
// silent then, so those reports go nowhere while this object lives. The library is
// opened by its name, as SDL opens it, so a machine without it loses nothing.
namespace tirenka::platform {

class QuietAlsa {
public:
    QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa();  // ALSA's own reporting again

private:
    void* library_ = nullptr;  // held open: a reload would forget the handler
};

}  // namespace tirenka::platform
