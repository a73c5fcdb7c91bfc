#pragma once

#include "pack/pack.h"

namespace tide {

/// Checks that each of a row's `parameters` is a field, of the right form, of a record that rows of its class are
/// read as, and requires what it refers to.
void CheckRowParameters(Pack& pack, const TypeInfo& rowType, const Json& row);

}  // namespace tide
