#pragma once

#include "comp/veskqov2/data/QOVDaten.h"

namespace vesk::qov2 {

/// Renumbers the occurrences of each container that has index fields, by the value of the first of them: by its
/// position in the field's enumeration, or else among the sorted values of the whole block. An absent index field gets
/// its default value first; an occurrence whose value still has no position follows all others. Receipt references move
/// along, and the block's iterators become invalid.
///
/// Where two values would end up in one place, as with equal index values, the block stays as it is and a warning is
/// logged. It also stays as it is when this throws: `std::bad_cast` for a numeric index field whose value is no
/// integer, `std::out_of_range` for an identifier with too few indices.
void orderForPrint(QOVDaten& block, const rt::IMetaDatenartVZApp& model);

}  // namespace vesk::qov2
