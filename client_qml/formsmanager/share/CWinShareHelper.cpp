#include "formsmanager/share/CWinShareHelper.h"

#include "ui/QmlEnumerations.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include <array>

namespace Poker::utils {

namespace {

using Target = ui::CShareTargets::Target;

struct SharePage {
    Target target;
    const char* host;
    const char* path;
    const char* queryKey;
};

// The hosts of the outside services may be set by the build.
#ifndef VEX_SHARE_HOST_FACEBOOK
#define VEX_SHARE_HOST_FACEBOOK "www.facebook.com"
#endif
#ifndef VEX_SHARE_HOST_TELEGRAM
#define VEX_SHARE_HOST_TELEGRAM "t.me"
#endif
#ifndef VEX_SHARE_HOST_TWITTER
#define VEX_SHARE_HOST_TWITTER "twitter.com"
#endif

constexpr std::array<SharePage, 3> kSharePages{{
    {Target::Facebook, VEX_SHARE_HOST_FACEBOOK, "/sharer/sharer.php", "u"},
    {Target::Telegram, VEX_SHARE_HOST_TELEGRAM, "/share/url", "url"},
    {Target::Twitter, VEX_SHARE_HOST_TWITTER, "/intent/tweet", "url"},
}};

} // namespace

std::unique_ptr<CShareHelper> CShareHelper::create()
{
    return std::make_unique<CWinShareHelper>();
}

QUrl CWinShareHelper::shareUrl(int target, const QString& text)
{
    for (const SharePage& page : kSharePages) {
        if (page.target != target)
            continue;
        // Only the unreserved characters stay as they are, so '&', '=', '?' and '#' of the text cannot
        // split the query or end it.
        const QByteArray address = QByteArrayLiteral("https://") + page.host + page.path + '?' + page.queryKey +
                                   '=' + QUrl::toPercentEncoding(text);
        return QUrl::fromEncoded(address, QUrl::StrictMode);
    }
    return {};
}

void CWinShareHelper::share(int target, const QString& text)
{
    if (target == Target::Copy) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(text, QClipboard::Clipboard);
        return;
    }
    const QUrl url = shareUrl(target, text);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

} // namespace Poker::utils
