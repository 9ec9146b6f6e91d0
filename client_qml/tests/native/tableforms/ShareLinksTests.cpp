#include "formsmanager/share/CWinShareHelper.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QObject>
#include <QUrlQuery>

namespace {

using Poker::utils::CShareHelper;
using Poker::utils::CWinShareHelper;

// Takes the addresses the helper would open in the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

TEST(ShareLinks, ServicePagesCarryTheTextPercentEncoded)
{
    // Encodings written out by hand: '?' %3F, '&' %26, '=' %3D, '/' %2F, ':' %3A, ' ' %20, 'é' (UTF-8
    // C3 A9) %C3%A9; letters, digits and "-._~" stay.
    struct Case {
        int target;
        QString text;
        const char* expected;
    };
    const Case cases[] = {
        {1, QStringLiteral("https://v.example/t?id=7&x=1"),
         "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fv.example%2Ft%3Fid%3D7%26x%3D1"},
        {2, QStringLiteral("a?b&c"), "https://t.me/share/url?url=a%3Fb%26c"},
        {3, QStringLiteral("Caf\u00e9 -._~ 9"), "https://twitter.com/intent/tweet?url=Caf%C3%A9%20-._~%209"},
        {2, QString(), "https://t.me/share/url?url="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CWinShareHelper::shareUrl(c.target, c.text).toEncoded().toStdString(), c.expected);
    }
    for (const int target : {0, 4, -1})
        EXPECT_TRUE(CWinShareHelper::shareUrl(target, QStringLiteral("x")).isEmpty()) << target;
}

TEST(ShareLinks, SharingOpensOnePageWithOneQueryItem)
{
    UrlCatcher catcher;
    CShareHelper::create()->share(2, QStringLiteral("https://v.example/t?id=7&seat=2"));
    ASSERT_EQ(catcher.opened.size(), 1);
    const QUrlQuery query(catcher.opened.front());
    ASSERT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItems().front().first, QStringLiteral("url"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded),
              QStringLiteral("https://v.example/t?id=7&seat=2"));
}

TEST(ShareLinks, CopyUsesTheClipboardAndUnknownTargetsDoNothing)
{
    UrlCatcher catcher;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto helper = CShareHelper::create();
    helper->share(0, QStringLiteral("https://v.example/t/1"));
    EXPECT_EQ(clipboard->text(QClipboard::Clipboard), QStringLiteral("https://v.example/t/1"));
    helper->share(0, QString());
    EXPECT_EQ(clipboard->text(QClipboard::Clipboard), QString());

    clipboard->setText(QStringLiteral("kept"));
    helper->share(4, QStringLiteral("other"));
    helper->share(-1, QStringLiteral("other"));
    EXPECT_EQ(clipboard->text(QClipboard::Clipboard), QStringLiteral("kept"));
    EXPECT_TRUE(catcher.opened.isEmpty());
}

} // namespace

#include "ShareLinksTests.moc"
