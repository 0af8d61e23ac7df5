#pragma once

#include <utility>

namespace Engine {
namespace Detail {

template <class T>
inline T* service = nullptr;

void AtServicesEnd(void (*end)());
void EndServices();

}  // namespace Detail

// The world's one T, made on first use and destroyed with the world, latest first.
template <class T>
T& Use() {
  if (!Detail::service<T>) [[unlikely]] {
    Detail::service<T> = new T();
    Detail::AtServicesEnd([] { delete std::exchange(Detail::service<T>, nullptr); });
  }
  return *Detail::service<T>;
}

}  // namespace Engine
