// The registry: "settings" lie under the user's software key, "items" anywhere.
#include "frame/command.h"
#include "frame/gbk.h"
#include "platform/handles.h"

namespace corl {
namespace {

struct Location {
    HKEY root;
    std::string key, value;
};

Location Setting(std::string_view program, std::string_view section, std::string_view name) {
    return {HKEY_CURRENT_USER, "Software\\" + std::string(program) + "\\" + std::string(section), std::string(name)};
}

HKEY Root(int number) {
    switch (number) {
    case 1: return HKEY_CLASSES_ROOT;
    case 2: return HKEY_CURRENT_CONFIG;
    case 4: return HKEY_LOCAL_MACHINE;
    case 5: return HKEY_USERS;
    default: return HKEY_CURRENT_USER;
    }
}

Location Item(int root, std::string_view path) {
    const std::size_t split = FindLastCharGbk(path, '\\');
    if (split == kNotFound) return {Root(root), "", std::string(path)};
    return {Root(root), std::string(path.substr(0, split)), std::string(path.substr(split + 1))};
}

RegistryKey Open(HKEY root, const std::string& path, REGSAM access) {
    HKEY key;
    return RegistryKey(RegOpenKeyExA(root, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

struct Stored {
    DWORD type = REG_NONE;
    Bytes data;
};

std::optional<Stored> Query(const Location& at) {
    const RegistryKey key = Open(at.root, at.key, KEY_READ);
    DWORD size = 0;
    if (!key || RegQueryValueExA(key, at.value.c_str(), nullptr, nullptr, nullptr, &size)) return std::nullopt;
    Stored stored{REG_NONE, Bytes(size)};
    if (RegQueryValueExA(key, at.value.c_str(), nullptr, &stored.type, stored.data.data(), &size)) return std::nullopt;
    stored.data.resize(size);
    return stored;
}

std::string Expand(const std::string& text) {
    std::string expanded(ExpandEnvironmentStringsA(text.c_str(), nullptr, 0) + 1, '\0');
    ExpandEnvironmentStringsA(text.c_str(), expanded.data(), expanded.size());
    return expanded.c_str();
}

std::string Read(const Location& at, std::string_view fallback) {
    const Stored stored = Query(at).value_or(Stored());
    const std::string text(TextUpToNul(stored.data));
    return stored.type == REG_SZ ? text : stored.type == REG_EXPAND_SZ ? Expand(text) : std::string(fallback);
}

int Read(const Location& at, int fallback) {
    const Stored stored = Query(at).value_or(Stored());
    return stored.type == REG_DWORD && stored.data.size() == sizeof(int) ? LoadAs<int>(stored.data.data()) : fallback;
}

Bytes Read(const Location& at, ByteView fallback) {
    const Stored stored = Query(at).value_or(Stored());
    return stored.type == REG_BINARY ? stored.data : ToBytes(fallback);
}

bool Write(const Location& at, const AnyValue& value) {
    RegistryKey key = Open(at.root, at.key, KEY_WRITE);
    if (HKEY created; !key && RegCreateKeyA(at.root, at.key.c_str(), &created) == ERROR_SUCCESS) key.Reset(created);
    const auto set = [&](DWORD type, ByteView data) {
        return key && RegSetValueExA(key, at.value.c_str(), 0, type, data.data(), data.size()) == ERROR_SUCCESS;
    };
    if (value.IsNumber()) {
        int number = 0;
        ConvertNumber(value.type, kIntType, value.data, &number);
        return set(REG_DWORD, BytesOf(number));
    }
    if (value.Is(kTextType)) return set(REG_SZ, value.AsBytes());
    return value.Is(kByteSetType) && set(REG_BINARY, value.AsBytes());
}

bool DeleteValue(const Location& at) {
    const RegistryKey key = Open(at.root, at.key, KEY_WRITE);
    return key && RegDeleteValueA(key, at.value.c_str()) == ERROR_SUCCESS;
}

bool DeleteUserKey(const std::string& parent, const char* name) {
    const RegistryKey key = Open(HKEY_CURRENT_USER, parent, KEY_WRITE);
    return key && RegDeleteKeyA(key, name) == ERROR_SUCCESS;
}

template <class T>
auto ReadSetting(const char* program, const char* section, const char* name, std::optional<T> fallback) {
    return Read(Setting(program, section, name), fallback.value_or(T()));
}

bool WriteSetting(const char* program, const char* section, const char* name, AnyValue value) {
    return Write(Setting(program, section, name), value);
}

bool DeleteSetting(const char* program, std::optional<const char*> givenSection, std::optional<const char*> givenName) {
    const char *section = givenSection.value_or(""), *name = givenName.value_or("");
    if (!*program) return false;
    if (*name) return *section && DeleteValue(Setting(program, section, name));
    return *section ? DeleteUserKey("Software\\" + std::string(program), section) : DeleteUserKey("Software", program);
}

template <class T>
auto ReadItem(int root, const char* path, std::optional<T> fallback) {
    return Read(Item(root, path), fallback.value_or(T()));
}

bool WriteItem(int root, const char* path, AnyValue value) { return Write(Item(root, path), value); }
bool ItemExists(int root, const char* path) { return Query(Item(root, path)).has_value(); }

bool DeleteItem(int root, const char* path) {
    return DeleteValue(Item(root, path)) || RegDeleteKeyA(Root(root), path) == ERROR_SUCCESS;
}

constexpr ArgumentRow kProgram{"程序名称", "当前用户的 Software 之下的键名。"};
constexpr ArgumentRow kSection{"节名称", "程序之下的键名。"};
constexpr ArgumentRow kName{"注册表项名称", "节之内的值名。"};
constexpr ArgumentRow kRoot{"根目录", "1 根类，2 现行设置，3 现行用户，4 本地机器，5 所有用户。"};
constexpr ArgumentRow kPath{"全路径注册项名", "最后一个“\\”之前为键的路径，之后为值名。"};
constexpr ArgumentRow kDefaultText{"默认文本", "找不到时返回，省略时为空文本。"};
constexpr ArgumentRow kDefaultNumber{"默认数值", "找不到时返回，省略时为 0。"};
constexpr ArgumentRow kDefaultBytes{"默认字节集", "找不到时返回，省略时为空字节集。"};
constexpr ArgumentRow kValue{"欲写入值", "数值（存为整数）、文本或字节集。"};
constexpr CommandTraits kAdvanced{.level = 2};

// clang-format off
const CommandSet kCommands{Category::System, {
    {186, "取文本注册表项", "GetTextSetting", "返回程序保存的文本。", Implemented<ReadSetting<std::string_view>>,
     {kProgram, kSection, kName, kDefaultText}},
    {187, "取数值注册表项", "GetNumSetting", "返回程序保存的整数。", Implemented<ReadSetting<int>>,
     {kProgram, kSection, kName, kDefaultNumber}},
    {188, "取字节集注册表项", "GetBinSetting", "返回程序保存的字节集。", Implemented<ReadSetting<ByteView>>,
     {kProgram, kSection, kName, kDefaultBytes}},
    {189, "写注册表项", "SaveSetting", "保存程序的一项设置，成功时返回真。", Implemented<WriteSetting>,
     {kProgram, kSection, kName, kValue}},
    {190, "删除注册表项", "DeleteSetting", "删除一项设置；省略项名则删除节，再省略节名则删除程序的键。成功时返回真。",
     Implemented<DeleteSetting>, {kProgram, kSection, kName}},
    {422, "取文本注册项", "GetTextRegItem", "返回注册表中的文本。", Implemented<ReadItem<std::string_view>>,
     {kRoot, kPath, kDefaultText}, kAdvanced},
    {423, "取数值注册项", "GetNumRegItem", "返回注册表中的整数。", Implemented<ReadItem<int>>,
     {kRoot, kPath, kDefaultNumber}, kAdvanced},
    {424, "取字节集注册项", "GetBinRegItem", "返回注册表中的字节集。", Implemented<ReadItem<ByteView>>,
     {kRoot, kPath, kDefaultBytes}, kAdvanced},
    {425, "写注册项", "SaveRegItem", "写入一个值并建立缺少的键，成功时返回真。", Implemented<WriteItem>,
     {kRoot, kPath, kValue}, kAdvanced},
    {426, "删除注册项", "DeleteRegItem", "删除一个值，没有该值时删除同名的键。成功时返回真。", Implemented<DeleteItem>,
     {kRoot, kPath}, kAdvanced},
    {427, "注册项是否存在", "IsRegItemExist", "指定的值存在时返回真。", Implemented<ItemExists>, {kRoot, kPath}, kAdvanced},
}};
// clang-format on

}  // namespace
}  // namespace corl
