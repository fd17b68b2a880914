/*
 * Keeps the handed-out objects alive in one map from address to owner and type.
 */
#include "frame/handouts.h"

#include <unordered_map>

namespace corl {
namespace {

struct Handout {
    std::shared_ptr<void> object;
    const std::type_info* type;
};

// Outlives the run context, which ends the handouts of its run.
std::unordered_map<Word, Handout> handouts __attribute__((init_priority(101)));

}  // namespace

void detail::KeepHandout(std::shared_ptr<void> object, const std::type_info& type) {
    // Read before the move below, which empties object.
    const auto number = reinterpret_cast<Word>(object.get());
    handouts[number] = {std::move(object), &type};
}

void* detail::FindHandout(Word number, const std::type_info& type) {
    const auto found = handouts.find(number);
    return found != handouts.end() && *found->second.type == type ? found->second.object.get() : nullptr;
}

// The entry leaves the map before its object is destroyed, so a destructor that calls back here
// finds the map whole.
void EndHandout(Word number) { handouts.extract(number); }

}  // namespace corl
