// A page that reads everything from its description, and names the settings only in comments,
// literals, members and other scopes: Globals::cluesize, printclues.
#include "print/printrequest.h"

QString cleanPage(const PrintRequest::PrintDescription& d)
{
    const QString note = QStringLiteral("hints printclues");
    return note + d.footerText + QString::number(d.hints) + QString::number(d.level);
}
