#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace grellan {

// While it lives, the thread may not pass over a file's permissions, as root otherwise may: a file of mode 000 is then
// refused by the system itself, as it is to a player. The rights stay permitted, so they come back afterwards.
class WithoutFileRights {
public:
    WithoutFileRights()
    {
        syscall(SYS_capget, &_header, _usual);
        __user_cap_data_struct lowered[2] = {_usual[0], _usual[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &_header, lowered);
    }
    WithoutFileRights(const WithoutFileRights&) = delete;
    WithoutFileRights& operator=(const WithoutFileRights&) = delete;
    ~WithoutFileRights() { syscall(SYS_capset, &_header, _usual); }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _usual[2]{};
};

} // namespace grellan
