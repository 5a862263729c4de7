#include "FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>

namespace vantrel {

// fontconfig loads its configuration once per process and takes care of a second caller itself:
// Qt's own call finds it loaded.
FontConfigurationAhead::FontConfigurationAhead() : reader_([] { FcInit(); }) {}

FontConfigurationAhead::~FontConfigurationAhead() {
    wait();
}

void FontConfigurationAhead::wait() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace vantrel
