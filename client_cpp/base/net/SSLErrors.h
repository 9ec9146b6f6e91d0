#pragma once

#include "base/net/ENetException.h"

namespace vex::base::net {

// Texts of TLS failures. Building one drains the calling thread's OpenSSL error queue.

// "SSL ERRORS in operation: <operation>\n" followed by the queued errors.
ENetException sslError(const char* operation);
// "<operation> failed. SSL IOReturnCode(<returnCode>) <class name>\n" followed by the
// queued errors; `systemError` is the errno seen with the failed call.
ENetException sslIOError(const char* operation, int returnCode, int errorClass, int systemError);
// "ResultCode(SSL_ERROR_...)" for an OpenSSL error class.
CStringUtf8 sslResultCodeName(int errorClass, int systemError);
// One line per queued error: " <error string> file='<file>' line=<line>\n".
CStringUtf8 sslErrorQueueText();

} // namespace vex::base::net
