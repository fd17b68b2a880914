// The run-time errors of a run. While it holds any, no statement and no message loop goes on.
#pragma once

#include <string>
#include <vector>

namespace corl {

class CErrorList {
public:
    // The argument fills the message's placeholder. A text that is listed already is not added again.
    void Raise(int code, std::string_view argument = {});
    void AddLibText(std::string text);
    // Inside a catch block: records what was caught.
    void RecordCurrentException() noexcept;

    // Empties the list so that a service can answer its first code to a command. When the command fails with that
    // code, RaiseStatus brings the entries back, texts and all.
    int TakeFirstCode();
    void RaiseStatus(int status);

    bool IsEmpty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    int GetFirstCode() const { return entries_.empty() ? 0 : entries_[0].code; }
    std::string Format() const;

private:
    struct Entry {
        int code;
        std::string text;
    };

    void Add(int code, std::string text);

    std::vector<Entry> entries_, taken_;
};

}  // namespace corl
