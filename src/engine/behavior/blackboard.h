#pragma once

#include "engine/behavior/shared.h"
#include "engine/scene/component.h"

namespace tide {

/// Offers read-only variables to the tree on the same object.
class Blackboard : public Component {
  REFLECTED(Blackboard, Component)

 public:
  /// A getter of the blackboard, called on each use: `Property("Range", &Board::Range)`.
  struct Property {
    template <class Board, class T>
    Property(std::string name, T (Board::*getter)() const)
        : name(std::move(name)), sample(T()), read([getter](const Blackboard& board) -> SharedValue {
            return (static_cast<const Board&>(board).*getter)();
          }) {}

    std::string name;
    /// Tells the type.
    SharedValue sample;
    std::function<SharedValue(const Blackboard&)> read;
  };

  virtual List<Property> Properties() const = 0;
};

}  // namespace tide
