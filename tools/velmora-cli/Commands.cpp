#include "Commands.h"

// Each subcommand lives in its own cmd_<name>.cpp.
int cmdVersion(int argc, char** argv);
int cmdEval(int argc, char** argv);
int cmdDecode(int argc, char** argv);
int cmdCatalogue(int argc, char** argv);
int cmdTls(int argc, char** argv);
int cmdLog(int argc, char** argv);
int cmdConverters(int argc, char** argv);
int cmdConnect(int argc, char** argv);
int cmdConfig(int argc, char** argv);
int cmdLogin(int argc, char** argv);
int cmdCore(int argc, char** argv);
int cmdPlay(int argc, char** argv);
int cmdHistory(int argc, char** argv);
int cmdTournaments(int argc, char** argv);

namespace velmora::cli {

namespace {
constexpr Command kCommands[] = {
    {"version", "version", "print the client and protocol versions", cmdVersion},
    {"eval", "eval [hands] [seed] [--check]", "evaluate random 7-card hold'em hands; print the rate and a checksum (--check: against the reference)", cmdEval},
    {"decode", "decode <protocol-version> <hex>", "print the text of a message read from hex bytes", cmdDecode},
    {"catalogue", "catalogue", "list every message type and its fields (kind, default, presence), tab-separated", cmdCatalogue},
    {"tls", "tls HOST:PORT [--ca FILE]", "open a TLS connection, show the server certificate and its check", cmdTls},
    {"connect", "connect HOST:PORT [--tls] [--ws] [--ca FILE]",
     "connect to a game server, do the handshake, print every message until 2 s of silence", cmdConnect},
    {"login", "login HOST:PORT USER [--tls --ca FILE] [--until-logged-in]",
     "log in through the data model (password from VELMORA_PASSWORD or stdin); print each notification as JSON",
     cmdLogin},
    {"core", "core HOST:PORT USER [--tls --ca FILE]", "run the client's core headless: start, log in, configuration, lobby, log out, stop", cmdCore},
    {"play", "play HOST:PORT USER [--hands N] [--history DIR] [--interactive] [--tls --ca FILE]",
     "log in, open the first hold'em table, sit down and play N hands (5), printing each hand; then leave", cmdPlay},
    {"history", "history HOST:PORT USER [--page N] [--size N] [--tls --ca FILE]", "log in and print a page of the player's transaction history (stays at cash tables, money in and out)", cmdHistory},
    {"tournaments", "tournaments HOST:PORT USER [--play-sng] [--tls --ca FILE]", "list the tournaments; with --play-sng register for a sit-and-go and play it out", cmdTournaments},
    {"config", "config FILE", "load a client configuration document and print the record or the exact error", cmdConfig},
    {"log", "log [folder]", "configure logging and write from several threads to console, file and rolling file", cmdLog},
    {"converters", "converters [name]", "list the built-in converters with item counts and reload modes, or one converter's items", cmdConverters},
};
}  // namespace

std::span<const Command> commands() { return kCommands; }

}  // namespace velmora::cli
