#include "LobbyFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>
#include <stdexcept>

namespace velmora::practice {

extern const char* const kDefaultTablesJson;

namespace {

[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw std::runtime_error((where + ": " + what).toStdString());
}

std::int64_t number(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInteger()))
        fail(where, QStringLiteral("'%1' must be a whole number").arg(QLatin1String(key)));
    return value.toInteger();
}

TableConfig tableOf(const QJsonObject& object, int index)
{
    const QString where = QStringLiteral("table %1").arg(index);
    TableConfig t;
    t.id = static_cast<std::uint64_t>(number(object, "id", where));
    t.name = object.value("name").toString().toStdString();
    const QString game = object.value("game").toString();
    const QString limit = object.value("limit").toString();
    if (game != "holdem" && game != "omaha")
        fail(where, "unknown game '" + game + "'");
    if (limit != "no-limit" && limit != "pot-limit")
        fail(where, "unknown limit '" + limit + "'");
    t.gameType = game == "holdem" ? 'H' : 'O';
    t.limit = limit == "no-limit" ? Limit::kNoLimit : Limit::kPotLimit;
    t.smallBlind = number(object, "smallBlind", where);
    t.bigBlind = number(object, "bigBlind", where);
    t.seats = static_cast<int>(number(object, "seats", where));
    t.minBuyIn = number(object, "minBuyIn", where);
    t.maxBuyIn = number(object, "maxBuyIn", where);
    t.turnMillis = number(object, "turnSeconds", where) * 1000;
    t.bots = static_cast<int>(number(object, "bots", where));
    if (t.id == 0 || t.name.empty())
        fail(where, "needs an id and a name");
    if (t.smallBlind <= 0 || t.bigBlind < t.smallBlind)
        fail(where, "blinds must be positive and the small blind at most the big blind");
    if (t.seats < 2 || t.seats > 10)
        fail(where, "seats must be 2 to 10");
    if (t.minBuyIn < t.bigBlind || t.maxBuyIn < t.minBuyIn)
        fail(where, "buy-in range must start at one big blind at least and not be empty");
    if (t.turnMillis <= 0)
        fail(where, "turnSeconds must be positive");
    if (t.bots < 0 || t.bots >= t.seats)
        fail(where, "bots must leave at least one seat free");
    return t;
}

} // namespace

LobbyFile readLobbyFile(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail("lobby file", error.errorString().isEmpty() ? "not an object" : error.errorString());
    const QJsonObject root = document.object();
    LobbyFile file;
    std::set<std::uint64_t> ids;
    const QJsonArray tables = root.value("tables").toArray();
    for (qsizetype i = 0; i < tables.size(); ++i) {
        file.tables.push_back(tableOf(tables[i].toObject(), static_cast<int>(i)));
        if (!ids.insert(file.tables.back().id).second)
            fail(QStringLiteral("table %1").arg(i), "repeats id " + QString::number(file.tables.back().id));
    }
    if (file.tables.empty())
        fail("lobby file", "has no tables");
    for (const QJsonValue& name : root.value("botNames").toArray())
        file.botNames.push_back(name.toString().toStdString());
    return file;
}

QByteArray defaultLobbyJson() { return QByteArray(kDefaultTablesJson); }

} // namespace velmora::practice
