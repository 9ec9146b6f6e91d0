#include "base/net/SSLErrors.h"

#include "base/OSErrorText.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <iterator>

namespace vex::base::net {

namespace {

constexpr const char* kResultCodeNames[] = {
    "ResultCode(SSL_ERROR_NONE)",         "ResultCode(SSL_ERROR_SSL)",
    "ResultCode(SSL_ERROR_WANT_READ)",    "ResultCode(SSL_ERROR_WANT_WRITE)",
    "ResultCode(SSL_ERROR_WANT_X509_LOOKUP)", "ResultCode(SSL_ERROR_SYSCALL) ",
    "ResultCode(SSL_ERROR_ZERO_RETURN)",  "ResultCode(SSL_ERROR_WANT_CONNECT)",
    "ResultCode(SSL_ERROR_WANT_ACCEPT)",
};

// OpenSSL's texts are ASCII; anything else is dropped rather than failing the report.
void appendSafe(CStringUtf8& out, const char* text)
{
    try {
        out.append(CStringUtf8(text ? text : ""));
    } catch (const EException&) {
        out.append("?");
    }
}

} // namespace

CStringUtf8 sslResultCodeName(int errorClass, int systemError)
{
    if (errorClass < 0 || errorClass >= static_cast<int>(std::size(kResultCodeNames))) {
        CStringUtf8 text("ResultCode(");
        text.appendInt64(errorClass).append(")");
        return text;
    }
    CStringUtf8 text(kResultCodeNames[errorClass]);
    if (errorClass == SSL_ERROR_SYSCALL)
        text.append(osErrorText(systemError));
    return text;
}

CStringUtf8 sslErrorQueueText()
{
    CStringUtf8 text;
    const char* file = nullptr;
    int line = 0;
    while (const unsigned long code = ERR_get_error_all(&file, &line, nullptr, nullptr, nullptr)) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof(buffer));
        text.append(" ");
        appendSafe(text, buffer);
        text.append(" file='");
        appendSafe(text, file);
        text.append("' line=").appendInt64(line).append("\n");
    }
    return text;
}

ENetException sslError(const char* operation)
{
    CStringUtf8 text("SSL ERRORS in operation: ");
    text.append(CStringUtf8(operation)).append("\n").append(sslErrorQueueText());
    return ENetException(text);
}

ENetException sslIOError(const char* operation, int returnCode, int errorClass, int systemError)
{
    CStringUtf8 text(operation);
    text.append(" failed. SSL IOReturnCode(").appendInt64(returnCode).append(") ");
    text.append(sslResultCodeName(errorClass, systemError)).append("\n");
    text.append(sslErrorQueueText());
    return ENetException(text);
}

} // namespace vex::base::net
