// The companion module qrybridge.run, through which external (ODBC) databases are reached. It may be missing.
#pragma once

#include "runtime/run_context.h"

namespace corl {

// The module's handles mean nothing to us; 0 is none.
using RecordsetHandle = int;

// A field's value. What it points to is the module's, and only the module's EmptyVar may release it.
struct ExternalValue {
    enum Kind : std::int32_t { None, Byte, Short, Int, Float = 5, Double, Logical, Text, Date, ByteSet };

    std::uint32_t unused[2];
    Kind kind;
    std::uint32_t reserved;
    union {
        std::uint8_t scalar[8];
        struct {
            const char* data;
            std::int32_t size;  // of a byte set
        } block;
    };
};
static_assert(sizeof(ExternalValue) == 24 && offsetof(ExternalValue, scalar) == 16);

// Fills one "?" of a statement.
struct SqlParameter {
    static constexpr std::int32_t kTextSize = -1;

    const void* data;
    std::int32_t size;
};

// Both call an export, whose parameters are all words. The answer is nothing when the export is missing.
template <class Result, class... Arguments>
std::optional<Result> AskBridge(const char* name, Arguments... arguments) {
    static_assert(((sizeof(Arguments) == sizeof(Word)) && ...));
    const auto function = theApp.databaseModule.GetProc<Result(CORL_CALL*)(Arguments...)>(name);
    return function ? std::optional(function(arguments...)) : std::nullopt;
}

template <class... Arguments>
void TellBridge(const char* name, Arguments... arguments) {
    if (const auto function = theApp.databaseModule.GetProc<void(CORL_CALL*)(Arguments...)>(name)) {
        function(arguments...);
    }
}

// Owns one connection, and with it the recordsets that were opened on it.
class ExternalConnection {
public:
    ExternalConnection() = default;
    ExternalConnection(const ExternalConnection&) = delete;
    ~ExternalConnection() { Close(); }

    // Without a text the module finds a connection itself. A failure keeps the old connection.
    bool Open(const char* connectText, bool readOnly);
    void Close();
    std::string ConnectText() const { return AskText("GetConnectString").value_or(""); }

    // These put the connection's handle before the arguments. Without a connection they leave the module alone.
    template <class Result = int, class... Arguments>
    std::optional<Result> Ask(const char* name, Arguments... arguments) const {
        return handle_ ? AskBridge<Result>(name, handle_, arguments...) : std::nullopt;
    }

    template <class... Arguments>
    bool Try(const char* name, Arguments... arguments) const {
        return Ask(name, arguments...).value_or(FALSE) != FALSE;
    }

    template <class... Arguments>
    std::optional<std::string> AskText(const char* name, Arguments... arguments) const {
        const std::optional<const char*> text = Ask<const char*>(name, arguments...);
        return text ? std::optional<std::string>(*text ? *text : "") : std::nullopt;
    }

    template <class... Arguments>
    void Tell(const char* name, Arguments... arguments) const {
        if (handle_) TellBridge(name, handle_, arguments...);
    }

private:
    int handle_ = 0;
};

}  // namespace corl
