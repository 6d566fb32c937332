#include "platform/textlookup.h"

namespace platform {

QString localizedText(const QString& key, const QString& defaultText, const QString& language)
{
    (void)key;
    (void)language;
    return defaultText;
}

} // namespace platform
