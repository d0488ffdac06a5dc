// The font configuration read on a thread of its own while the program starts.
#include "shell/FontWarmUp.h"

#include <clocale>
#include <dlfcn.h>
#include <system_error>

namespace tandoro {

FontWarmUp::FontWarmUp()
{
    // FcBool FcInit(void): reads the configuration and the caches of the fonts it names, once
    // for the process; a later call, Qt's, finds them read. A failed one leaves nothing behind,
    // and Qt's own call fails as it would have.
    using FcInit = int (*)();
    const auto init = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init == nullptr)
        return;
    // Fontconfig parses the numbers in its configuration with the C library, which reads the
    // locale. QCoreApplication sets the process's locale from the environment as it starts; set
    // here first, the same way, its setting while the thread reads changes nothing the thread
    // sees, and the configuration is read as Qt's own call would have read it.
    std::setlocale(LC_ALL, "");
    try {
        m_thread = std::thread(init);
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself, as it would have.
    }
}

void FontWarmUp::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace tandoro
