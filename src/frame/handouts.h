// Objects whose address is handed to a program or a host as a number: files and pictures.
// A number that comes back is trusted only while it is found here. GUI thread only.
#pragma once

#include <memory>
#include <typeinfo>

#include "corl/base.h"

namespace corl {
namespace detail {

void KeepHandout(std::shared_ptr<void> object, const std::type_info& type);
void* FindHandout(Word number, const std::type_info& type);

}  // namespace detail

// Keeps an object until EndHandout, or until the library is unloaded.
template <class T, class Deleter>
T* HandOut(std::unique_ptr<T, Deleter> object) {
    T* address = object.get();
    if (address) detail::KeepHandout(std::move(object), typeid(T));
    return address;
}

// Null for a number that is stale, of another type, or another library's.
template <class T>
T* FindHandout(Word number) {
    return static_cast<T*>(detail::FindHandout(number, typeid(T)));
}

// Destroys the object if it is one of ours.
void EndHandout(Word number);

}  // namespace corl
