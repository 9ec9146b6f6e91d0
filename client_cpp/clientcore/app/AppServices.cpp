#include "clientcore/app/AppServices.h"

#include "clientcore/services/instance/CSingleInstanceGuard.h"
#include "clientcore/services/settings/CCryptContext.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace Poker::cc {

void CProcessInstanceGuard::open()
{
    CSingleInstanceGuard::instance().open();
}

void CProcessInstanceGuard::close()
{
    CSingleInstanceGuard::instance().close();
}

bool CProcessInstanceGuard::isAnotherInstanceRunning() const
{
    return CSingleInstanceGuard::instance().isAlreadyRunning();
}

void CProcessInstanceGuard::activateRunningInstance(const vex::base::CStringUtf8& message)
{
    CSingleInstanceGuard::instance().activateRunningInstance(
        QByteArray(message.data(), static_cast<qsizetype>(message.size())));
}

void CProcessInstanceGuard::setMainWindow(quintptr windowId)
{
    const QWindowList windows = QGuiApplication::allWindows();
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [windowId](QWindow* window) { return window->winId() == windowId; });
    CSingleInstanceGuard::instance().publishWindow(found != windows.end() ? *found : nullptr);
}

ValueCipher defaultValueCipher()
{
    auto bytesOf = [](const CryptByteArray& secret) {
        return QByteArray(reinterpret_cast<const char*>(secret.data()), static_cast<qsizetype>(secret.size()));
    };
    auto encipher = [bytesOf](const QByteArray& plain) {
        return bytesOf(CCryptContext(nullptr, nullptr, false).encipherTo(plain.constData(), static_cast<std::size_t>(plain.size())));
    };
    auto decipher = [bytesOf](const QByteArray& value) {
        return bytesOf(CCryptContext(nullptr, nullptr, false).decipherTo(value.constData(), static_cast<std::size_t>(value.size())));
    };
    return {encipher, decipher};
}

} // namespace Poker::cc
