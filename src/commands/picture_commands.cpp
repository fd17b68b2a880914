// The commands that make and end picture numbers.
#include "frame/command.h"
#include "graphics/picture.h"

namespace corl {
namespace {

PicInfo* LoadSource(const AnyValue& source) {
    if (source.Is(kByteSetType)) return HandOutPicture(Picture(source.AsBytes()));
    return source.Is(kTextType) ? HandOutPicture(Picture::FromFile(std::string(source.AsText()))) : nullptr;
}

int LoadPicture(AnyValue source) {
    const PicInfo* picture = LoadSource(source);
    if (picture) NotifySys(SvcAddObject, picture);
    return reinterpret_cast<Word>(picture);
}

void UnloadPicture(int number) { NotifySys(SvcRemoveObject, number); }

// clang-format off
const CommandSet kCommands{Category::Other, {
    {213, "载入图片", "LoadPic", "把图片读入内存，返回供画板和打印机使用的图片号；失败返回 0", Implemented<LoadPicture>,
     {{"欲被载入的图片", "字节集为图片数据，文本为图片文件名"}}},
    {214, "卸载图片", "UnloadPic", "释放已载入的图片，其图片号随即失效", Implemented<UnloadPicture>,
     {{"图片号", "“载入图片”返回的图片号"}}},
}};
// clang-format on

}  // namespace
}  // namespace corl
