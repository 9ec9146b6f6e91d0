// The exception family: fixed texts, catch hierarchy, message context and OS errors.
#include "base/Exceptions.h"
#include "base/xml/EXmlException.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>

namespace vb = vex::base;
namespace vx = vex::base::xml;

namespace {

TEST(Exceptions, FixedTexts)
{
    struct Case {
        std::function<void()> raise;
        const char* text;
    };
    const Case cases[] = {
        {[] { throw vb::EInternalEncodingException(); }, "CStringUtf8: Internal encoding error."},
        {[] { throw vb::EAnsiEncodingException(); }, "CStringUtf8: ANSI encoding error."},
        {[] { throw vb::EUtf8EncodingException(); }, "CStringUtf8: UTF-8 encoding error."},
        {[] { throw vb::EUcs2EncodingException(); }, "CStringUtf8: UCS-2 encoding error."},
        {[] { throw vb::EUcs4EncodingException(); }, "CStringUtf8: UCS-4 encoding error."},
        {[] { throw vx::EXmlNullNode(); }, "Access to Null Xml Node"},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "nothing thrown for " << c.text;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

template <class Handler>
bool caughtBy(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (const Handler&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

TEST(Exceptions, CatchHierarchy)
{
    const std::function<void()> encodings[] = {
        [] { throw vb::EInternalEncodingException(); }, [] { throw vb::EAnsiEncodingException(); },
        [] { throw vb::EUtf8EncodingException(); },     [] { throw vb::EUcs2EncodingException(); },
        [] { throw vb::EUcs4EncodingException(); },
    };
    for (const auto& raise : encodings) {
        EXPECT_TRUE(caughtBy<vb::EEncodingException>(raise));
        EXPECT_FALSE(caughtBy<vb::ELogicError>(raise));
    }

    const std::function<void()> xmlErrors[] = {
        [] { throw vx::EElementNotFound("e"); }, [] { throw vx::EAttributeNotFound("a"); },
        [] { throw vx::EXmlPathError("p"); },    [] { throw vx::EXmlNullNode(); },
    };
    for (const auto& raise : xmlErrors) EXPECT_TRUE(caughtBy<vx::EXmlException>(raise));

    EXPECT_TRUE(caughtBy<vb::ELogicError>([] { throw vb::EInvalidArgument("x"); }));
    EXPECT_TRUE(caughtBy<vb::ELogicError>([] { throw vb::EVectorMaxSizeExceed("x"); }));
    EXPECT_TRUE(caughtBy<vb::ELogicError>([] { throw vb::EInvalidMessageType("x"); }));
    EXPECT_FALSE(caughtBy<vb::ELogicError>([] { throw vb::EConversionException("x"); }));
    EXPECT_FALSE(caughtBy<vb::ELogicError>([] { throw vb::EOSError("x"); }));
    EXPECT_TRUE(caughtBy<vb::EException>([] { throw vb::EIncorrectVersionError("x"); }));
    EXPECT_TRUE(caughtBy<std::exception>([] { throw vb::EOSError("x"); }));
}

TEST(Exceptions, FromStandardExceptionCarriesOnlyTheAppendedText)
{
    const std::runtime_error standard("standard text");
    vb::EException e(standard);
    EXPECT_STREQ(e.what(), "");
    e.appendMessage("context");
    EXPECT_STREQ(e.what(), "context");
    EXPECT_EQ(e.message(), "context");

    // A derived class made from one of ours keeps that message rather than dropping it.
    const vb::ELogicError derived{vb::EInvalidArgument("kept")};
    EXPECT_STREQ(derived.what(), "kept");
}

TEST(Exceptions, AppendAndRethrowKeepsTheClass)
{
    try {
        try {
            throw vb::EInvalidArgument("bad value '7'");
        } catch (vb::EException& e) {
            e.appendMessage(vb::CStringUtf8("\nfor messageType=12"));
            throw;
        }
    } catch (const vb::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "bad value '7'\nfor messageType=12");
        return;
    } catch (...) {
    }
    FAIL() << "the rethrown object lost its class";
}

TEST(Exceptions, MessagesAreValidatedUtf8)
{
    EXPECT_THROW(vb::ELogicError("\xFF"), vb::EUtf8EncodingException);
    EXPECT_STREQ(vb::ELogicError(vb::CStringUtf8("caf\xC3\xA9")).what(), "caf\xC3\xA9");
}

TEST(Exceptions, LastOSErrorText)
{
    errno = ENOENT;
    try {
        vb::throwLastOSError("Open file '/no/such'");
        FAIL() << "nothing thrown";
    } catch (const vb::EOSError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Open file '/no/such': [errorCode=2] ", 0), 0u) << text;
        EXPECT_GT(text.size(), std::string("Open file '/no/such': [errorCode=2] ").size());
    }
    try {
        vb::throwOSError("connect", 123456);
        FAIL() << "nothing thrown";
    } catch (const vb::EOSError& e) {
        EXPECT_STREQ(e.what(), "connect: [errorCode=123456] no description");
    }
}

} // namespace
