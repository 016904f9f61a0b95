#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Types/Described.h"
#include "Engine/Types/Json.h"

namespace Engine {

/// What is wrong with some files, each line as `file: place: what is wrong`. Names in it are as the files
/// have them, control characters and all: whatever shows a line escapes it, as the log does.
using Problems = std::vector<std::string>;

/// The state of reading one file: where we are in it, what is wrong so far, and what its references
/// mean. This base reads plain data, in which there are none.
class Reader {
public:
    /// Content names every key it does not know. Data from elsewhere may hold more than we need.
    enum class Manner { Strict, Tolerant };

    /// Adds to the place for as long as it lives.
    class Scope {
    public:
        Scope(Reader& reader, std::string_view member);
        Scope(Reader& reader, std::size_t index);
        ~Scope() { reader.place.resize(length); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Reader& reader;
        std::size_t length;
    };

    Reader(Problems& problems, std::string file, std::string place = {}, Manner manner = Manner::Strict)
        : problems(problems), file(std::move(file)), place(std::move(place)), manner(manner) {}
    virtual ~Reader() = default;

    bool IsStrict() const { return manner == Manner::Strict; }
    std::size_t ProblemCount() const { return problems.size(); }

    template <class... Args>
    void Fail(std::string_view pattern, const Args&... args) {
        Report(Format(pattern, args...));
    }

    /// `json` as a `T`; otherwise reports that `expected` was expected, and gives null.
    template <class T>
    const T* Expect(const Json& json, std::string_view expected) {
        const T* value = json.As<T>();
        if (!value) Fail("expected {0}, found {1}", expected, json.KindName());
        return value;
    }

    /// Reports each key of the object `json` that is not among `known`.
    void RefuseUnknownKeys(const Json& json, const std::vector<std::string>& known);

    // Each of these reports why it has nothing to give.

    /// The object at `path`, followed by its components.
    virtual std::vector<Described*> FindTargets(const std::string& path);
    virtual std::shared_ptr<Asset> FindAsset(const std::string& path);

    /// The full path of a picture, clip or font.
    virtual std::optional<std::string> FindFile(const std::string& path);

protected:
    Problems& problems;

private:
    void Report(const std::string& what);

    std::string file;
    std::string place;
    Manner manner;
};

} // namespace Engine
