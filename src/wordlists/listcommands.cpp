#include "wordlists/listcommands.h"

#include "platform/eventloop.h"
#include "wordlists/listrules.h"

namespace WordLists {

qint64& wordCountBeforeImport()
{
    static qint64 count = 0;
    return count;
}

LinesNotHandedOver& linesNotHandedOver()
{
    static LinesNotHandedOver lines;
    return lines;
}

bool checkForDuplicates(const QStringList& list, const QString& word)
{
    for (const QString& entry : list) {
        // A long list keeps the window painting (the loops that call this check many words).
        platform::yieldToEventLoop();
        if (textCompare(entry, word) == 0)
            return true;
    }
    return false;
}

} // namespace WordLists
