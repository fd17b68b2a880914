#include <memory>

#include "corl/pinyin.h"
#include "frame/gbk.h"
#include "frame/mem_buffer.h"
#include "frame/pinyin/matching.h"
#include "platform/scope.h"

namespace corl {
namespace {

constexpr int kNoSelection = -1;

void HandOver(const PinyinQueryAlternative& alternative, DwordArray& array) {
    auto buffer = std::make_unique<MemBuffer>();
    if (buffer->SetData(alternative) && array.Add(reinterpret_cast<Word>(buffer.get())))
        static_cast<void>(buffer.release());
}

std::vector<ByteView> ViewAlternatives(const DwordArray& array) {
    std::vector<ByteView> views;
    for (int i = 0; i < array.GetCount(); ++i) {
        if (const auto* buffer = reinterpret_cast<const MemBuffer*>(array.ElementAt(i)))
            views.push_back(buffer->View());
    }
    return views;
}

}  // namespace

int CORL_CALL PrepareComparePYQuickStr(const char* query, BufferLayout* alternatives, char mode, int fuzzy) {
    if (!alternatives) return kNoSelection;
    return Guarded(kNoSelection, [&] {
        DwordArray& array = DwordArray::Of(*alternatives);
        const PinyinQuery parsed = ParsePinyinQuery(TextOrEmpty(query), PinyinMode{mode}, fuzzy == 1, array.GetCount());
        for (const PinyinQueryAlternative& alternative : parsed.alternatives) HandOver(alternative, array);
        return parsed.selection;
    });
}

int CORL_CALL ComparePYQuickStr(const char* text, BufferLayout* alternatives, int fuzzy) {
    return alternatives && Guarded(false, [&] {
               return MatchesPinyinQuery(TextOrEmpty(text), ViewAlternatives(DwordArray::Of(*alternatives)),
                                         fuzzy == 1);
           });
}

int CORL_CALL PYToBool(char mode, const char* text, std::int32_t* value, int fuzzy) {
    const std::optional<bool> truth = PinyinToBool(TextOrEmpty(text), PinyinMode{mode}, fuzzy == 1);
    if (truth && value) *value = *truth;
    return truth.has_value();
}

}  // namespace corl
