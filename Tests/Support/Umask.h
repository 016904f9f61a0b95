#pragma once

#include <sys/stat.h>

namespace Tests {

/// No umask at all for as long as this lives. A test of the modes that the code gives its files and folders
/// holds one, so that it cannot pass by the umask that it happens to run under.
class NoUmask {
public:
    NoUmask() : before(umask(0)) {}
    ~NoUmask() { umask(before); }
    NoUmask(const NoUmask&) = delete;
    NoUmask& operator=(const NoUmask&) = delete;

private:
    mode_t before;
};

} // namespace Tests
