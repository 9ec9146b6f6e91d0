#pragma once
// The least stand-in of the global QML model that the themes read (context object "pokerGlobalsModel"):
// the idiom flags, the picture look-up and the text look-up. It is replaced by the real global model
// when that lands; nothing else in the QML layers depends on this class by name.

#include <QObject>
#include <QString>
#include <QUrl>

namespace Poker::models {

class CPokerGlobalsModelStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool uiIdiomIsPhone READ uiIdiomIsPhone CONSTANT)
    Q_PROPERTY(bool uiIdiomIsTablet READ uiIdiomIsTablet CONSTANT)
    Q_PROPERTY(bool uiIdiomIsDesktop READ uiIdiomIsDesktop CONSTANT)
    // Constant in the real model; writable here so that tests can hand in a game options model of their own.
    Q_PROPERTY(QObject* gameOptionsModel READ gameOptionsModel WRITE setGameOptionsModel NOTIFY gameOptionsModelChanged)
    Q_PROPERTY(bool isDesignMode READ isDesignMode CONSTANT)
    Q_PROPERTY(QString platformName READ platformName CONSTANT)

public:
    enum class Idiom { Phone, Tablet, Desktop };

    explicit CPokerGlobalsModelStandIn(Idiom idiom, QObject* parent = nullptr);

    // "phone", "tablet", anything else is the desktop.
    static Idiom idiomFromName(const QString& name);

    bool uiIdiomIsPhone() const { return m_idiom == Idiom::Phone; }
    bool uiIdiomIsTablet() const { return m_idiom == Idiom::Tablet; }
    bool uiIdiomIsDesktop() const { return m_idiom == Idiom::Desktop; }
    bool isDesignMode() const { return false; }
    QString platformName() const;

    QObject* gameOptionsModel() const { return m_gameOptionsModel; }
    void setGameOptionsModel(QObject* model);

    // The folder whose "ui" tree may replace a resource picture (empty: none).
    void setContentFolder(const QString& folder) { m_contentFolder = folder; }

    Q_INVOKABLE bool fileExists(const QUrl& fileUrl) const;
    Q_INVOKABLE QUrl resolvedUrl(const QUrl& url) const;
    // The string bundles are not here yet: a key has no text, so the common key is the pattern.
    Q_INVOKABLE QString qsNls2(const QString& contextKey, const QString& commonKey, const QString& v1 = QString(),
                               const QString& v2 = QString(), const QString& v3 = QString(),
                               const QString& v4 = QString(), const QString& v5 = QString(),
                               const QString& v6 = QString(), const QString& v7 = QString()) const;
    // A card picture matrix read from the JSON description at the url, owned by the caller's script
    // engine; an unreadable description gives an empty matrix.
    Q_INVOKABLE QObject* imageMatrixModelFromJson(const QUrl& jsonUrl) const;
    // Whether the card of `cardModel` is a wild joker of the game named by the key, given the
    // indicator card of `wildJokerCardModel` (both objects carry an integer `card`).
    Q_INVOKABLE bool isCardWildJoker(const QString& gameTypeConverterKey, QObject* cardModel,
                                     QObject* wildJokerCardModel) const;

signals:
    void gameOptionsModelChanged();

private:
    QUrl firstExisting(const QString& localPath, bool resource) const;

    Idiom m_idiom;
    QObject* m_gameOptionsModel = nullptr;
    QString m_contentFolder;
};

} // namespace Poker::models
