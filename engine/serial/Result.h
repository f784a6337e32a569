#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::serial {

// A value or the reason there is none; used instead of exceptions so that a damaged file
// never unwinds through the game.
template <class T> class Result {
public:
    Result(T value) : value(std::move(value)) {}

    static Result Failure(std::string message) { return Result(std::move(message), 0); }

    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }

    const std::string& Error() const { return error; }

private:
    Result(std::string message, int) : error(std::move(message)) {}

    std::optional<T> value;
    std::string error;
};

} // namespace engine::serial
