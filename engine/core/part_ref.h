// sc::PartRef<P>: a reference to a part embedded in a component (see type_builder.h). Like
// sc::Ref it reads as empty once the component is destroyed; it converts to P* (null then),
// so code that resolves a part once can keep it the way it keeps a component reference.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace sc {

template <class P>
class PartRef {
 public:
  PartRef() = default;
  PartRef(std::nullptr_t) {}
  // `part` lives inside `owner`.
  PartRef(Component* owner, P* part) : owner_(owner), part_(owner ? part : nullptr) {}

  P* Get() const { return owner_ ? part_ : nullptr; }
  P* operator->() const { return Get(); }
  operator P*() const { return Get(); }

 private:
  Ref<Component> owner_;
  P* part_ = nullptr;
};

}  // namespace sc
