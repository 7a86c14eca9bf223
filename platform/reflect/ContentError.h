#pragma once
// Bad content: a file that is missing, malformed or holds something the registry cannot use. The message reads
// "<file>: <where>: <what>", where names the place in the file ("object 'Track/Start', component 'Gate', field
// 'width'"); parts that do not apply are left out.

#include <stdexcept>
#include <string>

namespace platform {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string where, std::string detail)
        : std::runtime_error(Compose(file, where, detail)),
          _file(std::move(file)),
          _where(std::move(where)),
          _detail(std::move(detail)) {}

    // The file as named in the content folder ("scenes/game.json"); empty when the value did not come from one.
    const std::string& File() const { return _file; }
    const std::string& Where() const { return _where; }
    // What is wrong, without the file and the place.
    const std::string& Detail() const { return _detail; }

private:
    static std::string Compose(const std::string& file, const std::string& where, const std::string& detail) {
        std::string message = file;
        if (!where.empty()) message += (message.empty() ? "" : ": ") + where;
        return message + (message.empty() ? "" : ": ") + detail;
    }

    std::string _file;
    std::string _where;
    std::string _detail;
};

}  // namespace platform
