/*
 * Picks one of the two Chinese scripts by matching a locale identifier's region, taken from a
 * process-wide override when one is set.
 */
#include "dictdata/chinesescript.h"

#include "platform/system.h"
#include "text/app.h"

#include <QRegularExpression>

namespace ChineseScript {

namespace {
QString& localeOverride()
{
    static QString id;
    return id;
}
} // namespace

Script forLocale(const QString& localeId)
{
    // Language, an optional script, then the region: zh_TW, zh_Hant_TW, zh-HK.UTF-8.
    static const QRegularExpression traditional(QStringLiteral("^zh(?:[_-][A-Za-z]{4})?[_-](?:TW|HK|MO)(?:$|[^A-Za-z])"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Only the region decides: zh_Hans_HK gives Traditional, while zh_Hant without a region gives
    // Simplified, as does en_HK.
    return traditional.match(localeId).hasMatch() ? Script::Traditional : Script::Simplified;
}

Script current()
{
    // Nothing is cached, so a setLocale takes effect at the next call.
    return forLocale(localeOverride().isEmpty() ? platform::localeIdentifier() : localeOverride());
}

void setLocale(const QString& localeId) { localeOverride() = localeId; }

QString searchCaption(Script script)
{
    return script == Script::Traditional ? App::kChineseTraditionalWords() : App::kChineseSimplifiedWords();
}

} // namespace ChineseScript
