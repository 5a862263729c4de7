// The system's font configuration read ahead, on a thread of its own, while the application object
// connects to the display.
#pragma once

#include <thread>

namespace vantrel {

// Qt reads the system's font configuration (on Linux, fontconfig's files: several milliseconds of
// parsing) when the first text is laid out, which for our windows is while they are built. Made
// just before the application object, this reads it meanwhile: making the application object is
// mostly waiting for the display server. wait() before the first window is built; the destructor
// waits too. Where Qt uses no such configuration, it does nothing.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    void wait();

private:
    std::thread reader_;
};

} // namespace vantrel
