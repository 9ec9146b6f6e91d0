#pragma once

#include <cstdint>

namespace Poker::cc::webapi {

enum class Method : std::uint8_t { Get, Post, ByExtra1 };
// Query items taken from the parameters: none; every child, into the path before the base URL and
// client items; every child, after them; the named children; the children of "GET".
enum class Query : std::uint8_t { None, PathAll, All, Named, GetChildren };
// Body: none; every child as a form part; the root's text as one part; the named children as
// parts; every child as a multipart body; the JSON:API document; the children of "POST".
enum class Body : std::uint8_t { None, FormAll, FormRoot, FormNamed, Multipart, JsonApi, PostChildren };
// How the answer of the type becomes the result tree.
enum class Extraction : std::uint8_t {
    Unparsed,       // 1-4 without "code" keep an empty result
    CanChange,      // data object -> canChange, remainingPoints, receivedPoints, requiredPoints
    Nickname,       // data object -> available, validationCode
    DataNotObject,  // data that is not an object, whole
    Count,          // "count"
    Nothing,        // success, no result
    Data,           // "data" whole
    Messages,       // "messages"; success from "success"
    Chance,         // data array, and "messageId"
    LatLong,        // canLogin/region/error, or canLogin false with the error details
    ErrorsOnly,     // "errors" -> failure with details, else success
    Purchase,       // success, productId from the data object
    Balances,       // data array -> balances
    LoginData,      // any data -> data
    Items,          // data array -> items
    Banners,        // as Items, and the banner text
    Tfa,            // time-to-next-send, is-valid
    DataOrArray,    // data object or array, whole
    ErrorsOrData,   // "errors" -> failure with details, else data whole
    Products,       // data array -> products (+ included)
    Raw,            // the raw object to every listener
};

// One request type: where it goes, how its parameters travel and how its answer is read.
// Paths hold placeholders: {x1} and {x2} the extra arguments in decimal, {store} the platform
// store's path part, any other {name} the parameter of that name.
struct RequestRow {
    int type;
    const char* path;
    const char* pathExtra1; // instead of path when extra 1 is not 0 (null: no variant)
    const char* pathExtra2; // instead of both when extra 2 is not 0
    const char* pathApi2;   // instead of path on the second API
    Method method;
    Query query;
    const char* queryNames; // blank-separated names for Query::Named
    Body body;
    const char* bodyNames; // blank-separated names for Body::FormNamed, the part name for Body::FormRoot
    Extraction extraction;
};

// The row of a type 1 to 48, else null.
const RequestRow* requestRow(int type);

} // namespace Poker::cc::webapi
