#pragma once
// Hands a web address to the desktop's browser. Only addresses a client may request are opened (absolute https, plain
// http only to a loopback host, as HttpUrlPolicy says), and the address goes to the opener program as one argument,
// never through a shell. Tests and headless runs keep the recording opener, which opens nothing and remembers what
// it was asked to open.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Checks the address and hands it on; the failure text (HttpErrors) when it is refused or cannot be handed on,
    // empty when it was opened.
    std::string Open(std::string_view url);

    // The opener game code uses; the process-wide recording opener unless one is set. nullptr restores it.
    static UrlOpener& Current();
    static void SetCurrent(UrlOpener* opener);

protected:
    // Called with an address that passed the check; the failure text, or empty.
    virtual std::string Launch(const std::string& url) = 0;
};

// Opens nothing and records each accepted address, in order.
class RecordingUrlOpener final : public UrlOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }
    void Clear() { _opened.clear(); }

protected:
    std::string Launch(const std::string& url) override;

private:
    std::vector<std::string> _opened;
};

// Starts the desktop's opener program ("xdg-open" unless told another) with the address as its only argument and does
// not wait for it.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

protected:
    std::string Launch(const std::string& url) override;

private:
    std::string _program;
};

}  // namespace platform
