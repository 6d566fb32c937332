/*
 * Keeps the throw for the array templates' failed bounds checks in one place.
 */
#include "platform/array.h"

namespace platform {

void throwIndexError(long long index, long long upper)
{
    throw IndexError(QStringLiteral("Index %1 is outside the bounds 0..%2").arg(index).arg(upper));
}

} // namespace platform
