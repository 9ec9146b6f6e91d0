#include "clientcore/app/WebClientUrl.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace Poker::cc {

namespace {

using vex::base::CStringUtf8;

QString qtext(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CStringUtf8 utf8(const QByteArray& bytes)
{
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray encoded(const CStringUtf8& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding();
}

// The key of one raw "key=value" query piece, decoded.
QByteArray pieceKey(const QByteArray& piece)
{
    const qsizetype equals = piece.indexOf('=');
    return QByteArray::fromPercentEncoding(equals < 0 ? piece : piece.left(equals));
}

bool has(const CStringUtf8& text, const char* pattern)
{
    return text.toStdString().find(pattern) != std::string::npos;
}

void setEach(CStringUtf8& url, const UrlParamList& params, const CStringUtf8& skippedKey = {})
{
    for (const auto& [key, value] : params) {
        if (!key.empty() && !value.empty() && (skippedKey.empty() || key != skippedKey))
            url = setUrlQueryItem(url, key, value);
    }
}

void setIfNotEmpty(CStringUtf8& url, const char* key, const CStringUtf8& value)
{
    if (!value.empty())
        url = setUrlQueryItem(url, key, value);
}

// Steps a to i of the trusted part: the player's identity and the client's description.
void addTrustedItems(CStringUtf8& url, bool widget, const WebClientContext& context)
{
    url = setUrlQueryItem(url, "auth", context.auth);
    url = setUrlQueryItem(url, "channel", "clients");
    url = setUrlQueryItem(url, "tz", CStringUtf8().append(context.tzMinutes));
    url = setUrlQueryItem(url, "skin", context.skin);
    setIfNotEmpty(url, "client", context.clientType);
    if (!has(url, "deviceId="))
        setIfNotEmpty(url, "deviceId", context.deviceId);
    if (widget && !context.webApiUrl.empty()) {
        url = setUrlQueryItem(url, "webApiUrl", context.webApiUrl);
        url = setUrlQueryItem(url, "clientId", context.clientId);
    }
    if (widget)
        setIfNotEmpty(url, "api2Url", context.api2Url);
    url = setUrlQueryItem(url, "design", context.design);
    setEach(url, context.persistent, "deviceId");
}

// A valid URL in its fully encoded form, with "@" after the authority written "%40".
CStringUtf8 finalForm(const CStringUtf8& text)
{
    const QUrl url(qtext(text), QUrl::TolerantMode);
    if (!url.isValid())
        return text;
    QByteArray bytes = url.toEncoded(QUrl::FullyEncoded);
    const qsizetype schemeEnd = bytes.indexOf("://");
    qsizetype from = 0;
    if (schemeEnd >= 0) {
        const qsizetype pathStart = bytes.indexOf('/', schemeEnd + 3);
        const qsizetype queryStart = bytes.indexOf('?', schemeEnd + 3);
        from = pathStart < 0 ? queryStart : (queryStart < 0 ? pathStart : std::min(pathStart, queryStart));
    }
    if (from >= 0) {
        const QByteArray tail = bytes.mid(from).replace("@", "%40");
        bytes = bytes.left(from) + tail;
    }
    return utf8(bytes);
}

} // namespace

void setUrlParam(UrlParamList& list, const CStringUtf8& key, const CStringUtf8& value)
{
    if (key.empty())
        return;
    for (auto& pair : list) {
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    }
    list.emplace_back(key, value);
}

CStringUtf8 setUrlQueryItem(const CStringUtf8& text, const CStringUtf8& key, const CStringUtf8& value)
{
    QUrl url(qtext(text), QUrl::TolerantMode);
    const QByteArray wanted(key.data(), static_cast<qsizetype>(key.size()));
    QList<QByteArray> pieces;
    bool removed = false;
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray& piece : query.split('&')) {
        if (piece.isEmpty())
            continue;
        if (!removed && pieceKey(piece) == wanted) {
            removed = true;
            continue;
        }
        pieces.append(piece);
    }
    pieces.append(encoded(key) + '=' + encoded(value));
    url.setQuery(QString::fromLatin1(pieces.join('&')), QUrl::TolerantMode);
    return utf8(url.toEncoded(QUrl::FullyEncoded));
}

bool isLoopbackHost(const QString& host)
{
    return host == QLatin1String("127.0.0.1") || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || host == QLatin1String("::1");
}

bool isSafeForSessionToken(const CStringUtf8& text)
{
    const QUrl url(qtext(text), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("file") || scheme == QLatin1String("qrc")
        || scheme == QLatin1String("poker"))
        return true;
    return (scheme == QLatin1String("http") || scheme == QLatin1String("ws") || scheme == QLatin1String("wss"))
           && isLoopbackHost(url.host());
}

CStringUtf8 decorateWebClientUrl(const CStringUtf8& given, const UrlParamList& params, const WebClientContext& context)
{
    CStringUtf8 url = given.empty() ? CStringUtf8("http://localhost") : given;
    // The trust and scheme tests look at the URL as it was given.
    const CStringUtf8 original = url;
    const QString scheme = QUrl(qtext(original), QUrl::TolerantMode).scheme().toLower();
    setEach(url, params);
    setEach(url, context.externalAuthorization);
    url = setUrlQueryItem(url, "locale", context.language.empty() ? CStringUtf8("en") : context.language);
    const bool widget = has(url, "widgetType=");
    if (context.isTrusted && context.isTrusted(original) && isSafeForSessionToken(original))
        addTrustedItems(url, widget, context);
    if (widget || scheme == QLatin1String("file") || scheme == QLatin1String("qrc")) {
        url = setUrlQueryItem(url, "playerId", CStringUtf8().append(context.playerId));
        setIfNotEmpty(url, "sentryDSN", context.sentryDsn);
    }
    return finalForm(url);
}

CStringUtf8 maskedUrl(const CStringUtf8& text)
{
    static constexpr std::array<std::string_view, 5> kSecretKeys{"auth", "deviceId", "token", "loginToken", "sessionid"};
    std::string result = text.toStdString();
    for (std::string_view key : kSecretKeys) {
        for (std::size_t at = 0; (at = result.find(std::string(key) + "=", at)) != std::string::npos;) {
            const bool starts = at > 0 && (result[at - 1] == '?' || result[at - 1] == '&');
            at += key.size() + 1;
            if (!starts)
                continue;
            const std::size_t end = result.find_first_of("&#", at);
            result.replace(at, (end == std::string::npos ? result.size() : end) - at, "...");
        }
    }
    return CStringUtf8(result.c_str());
}

} // namespace Poker::cc
