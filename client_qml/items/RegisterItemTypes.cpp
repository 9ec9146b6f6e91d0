#include "items/RegisterItemTypes.h"

#include "items/CImageHelper.h"
#include "items/CImageMatrixModel.h"
#include "items/CImageViewer.h"
#include "items/CPokerDateTime.h"
#include "items/IPixmapProvider.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QtQml/qqml.h>

namespace Poker::ui {

void registerItemTypes()
{
    qmlRegisterType<CImageViewer>("Poker.ui", 1, 0, "ImageViewer");
    qmlRegisterType<CImageHelper>("Poker.ui", 1, 0, "ImageHelper");
    qmlRegisterType<CImageMatrixModel>("Poker.ui", 1, 0, "ImageMatrixModel");
    qmlRegisterUncreatableType<IPixmapProvider>("Poker.ui", 1, 0, "IPixmapProvider", QString());
    qmlRegisterSingletonType<CPokerDateTime>("Poker.ui", 1, 0, "PokerDateTime", [](QQmlEngine*, QJSEngine*) -> QObject* {
        // One instance for every engine, owned by the application.
        static CPokerDateTime* instance = new CPokerDateTime(QCoreApplication::instance());
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    });
}

} // namespace Poker::ui
