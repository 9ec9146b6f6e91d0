// velmora-testserver [--port N] [--tls] [--ws] [--script FILE] [--accounts FILE] [--ca-out FILE]
//                    [--practice [--lobby FILE] [--seed N]]
// velmora-testserver --hash-secret < FILE
// Listens on 127.0.0.1 and runs the script on every connection. The first line on standard
// output is "listening on 127.0.0.1:PORT" (with " tls" / " ws" after it when on). With --tls
// a fresh test CA signs a certificate for localhost and 127.0.0.1; its certificate goes to
// the --ca-out file (default: velmora-testserver-ca.pem in the temporary folder) for the client.
// Without a script the server serves the session road with the compiled-in accounts
// (accounts.json: alice / alice-pass, and bob / bob-pass with the two-factor code 246810);
// --accounts replaces them for a script's session (or the default one). --hash-secret reads
// a password or two-factor code from standard input and prints the JSON object that an
// accounts file keeps in its place (a salted PBKDF2-HMAC-SHA256 hash).
// --practice serves the practice tables (the lobby compiled in from practice/tables.json, or
// --lobby FILE) with bots dealing real hands from a shuffle seeded by --seed.

#include "CAccountBook.h"
#include "CTestServer.h"
#include "TestCertificates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

QJsonObject defaultScript()
{
    return QJsonDocument::fromJson(R"({"session": {}, "steps": [{"handshake": true},
        {"send": "TestPush", "fields": {"text": "welcome to the test server", "counter": 1}}],
        "echo": true})")
        .object();
}

// The secret is one line of standard input, without its line end; never an argument, so it
// stays out of the shell history and the process list.
int hashSecret()
{
    std::string secret;
    std::getline(std::cin, secret);
    if (!secret.empty() && secret.back() == '\r')
        secret.pop_back();
    if (secret.empty()) {
        std::fprintf(stderr, "velmora-testserver --hash-secret: no secret on standard input\n");
        return 1;
    }
    const auto stored = velmora::testserver::CStoredSecret::make(QByteArray::fromStdString(secret));
    std::printf("%s\n", QJsonDocument(stored.toJson()).toJson(QJsonDocument::Compact).constData());
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: velmora-testserver [--port N] [--tls] [--ws] [--script FILE] [--accounts FILE] "
                         "[--ca-out FILE] [--practice [--lobby FILE] [--seed N]]\n"
                         "       velmora-testserver --hash-secret < FILE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    velmora::testserver::CServerOptions options;
    options.script = defaultScript();
    QString caOut = QDir::temp().filePath("velmora-testserver-ca.pem");
    QString accounts;
    QString lobbyFile;
    std::optional<velmora::testserver::CPracticeOptions> practice;
    std::uint64_t seed = 0;
    bool scripted = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--tls") {
            options.tls = true;
        } else if (arg == "--ws") {
            options.ws = true;
        } else if (arg == "--port" && hasValue) {
            options.port = static_cast<std::uint16_t>(std::stoi(argv[++i]));
        } else if (arg == "--hash-secret" && argc == 2) {
            return hashSecret();
        } else if (arg == "--accounts" && hasValue) {
            accounts = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--ca-out" && hasValue) {
            caOut = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--practice") {
            practice.emplace();
        } else if (arg == "--lobby" && hasValue) {
            lobbyFile = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            seed = std::stoull(argv[++i]);
        } else if (arg == "--script" && hasValue) {
            scripted = true;
            QFile file(QString::fromLocal8Bit(argv[++i]));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read the script %s\n", argv[i]);
                return 1;
            }
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
            if (!document.isObject()) {
                std::fprintf(stderr, "the script is no JSON object: %s\n", error.errorString().toUtf8().constData());
                return 1;
            }
            options.script = document.object();
        } else {
            return usage();
        }
    }
    if (practice) {
        if (!scripted)
            options.script = QJsonObject{{"session", QJsonObject{}}};
        if (seed != 0)
            practice->seed = seed;
        if (!lobbyFile.isEmpty()) {
            QFile file(lobbyFile);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read the lobby file %s\n", lobbyFile.toLocal8Bit().constData());
                return 1;
            }
            practice->lobbyJson = file.readAll();
        }
        options.practice = practice;
        options.recordFrames = false; // a server that plays for hours keeps no copy of every frame
    } else if (!lobbyFile.isEmpty() || seed != 0) {
        return usage();
    }
    if (!accounts.isEmpty()) {
        QJsonObject session = options.script.value("session").toObject();
        session.insert("accountsFile", accounts);
        options.script.insert("session", session);
    }
    std::unique_ptr<velmora::testserver::CTestAuthority> authority;
    if (options.tls) {
        authority = std::make_unique<velmora::testserver::CTestAuthority>();
        const auto server = authority->issueServerCertificate({"localhost"}, {"127.0.0.1"});
        options.certificatePem = server.certificate;
        options.privateKeyPem = server.privateKey;
        QFile file(caOut);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write the CA certificate to %s\n", caOut.toUtf8().constData());
            return 1;
        }
        file.write(QByteArray::fromStdString(authority->certificatePem()));
    }
    velmora::testserver::CTestServer server;
    try {
        const std::uint16_t port = server.start(options);
        std::printf("listening on 127.0.0.1:%u%s%s\n", port, options.tls ? " tls" : "", options.ws ? " ws" : "");
        std::fflush(stdout);
        if (options.tls)
            std::fprintf(stderr, "test CA certificate: %s\n", caOut.toUtf8().constData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-testserver: %s\n", e.what());
        return 1;
    }
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });
    return app.exec();
}
