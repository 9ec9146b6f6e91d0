#include "items/RegisterItemTypes.h"

#include "items/CCompositeChipsImageProvider.h"
#include "items/CImageHelper.h"
#include "items/CImageMatrixModel.h"
#include "items/CImageViewer.h"
#include "items/CPokerDateTime.h"
#include "items/CMouseOrTouchEventsCatcher.h"
#include "items/CNativeItemWholePixelPositioneer.h"
#include "items/IPixmapProvider.h"
#include "text/CAdvancedTextMetrics.h"
#include "web/CPokerWebModel.h"
#include "web/CPokerWebRequest.h"
#include "windows/CTableFormLayout.h"
#include "windows/CTableFormsLayoutManager.h"
#include "windows/CWindowEventsCatcher.h"
#include "windows/CWindowSizeRestorer.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QtQml/qqml.h>

namespace Poker::ui {

void registerItemTypes()
{
    qmlRegisterType<CImageViewer>("Poker.ui", 1, 0, "ImageViewer");
    qmlRegisterType<CImageHelper>("Poker.ui", 1, 0, "ImageHelper");
    qmlRegisterType<CAdvancedTextMetrics>("Poker.ui", 1, 0, "AdvancedTextMetrics");
    qmlRegisterType<CWindowEventsCatcher>("Poker.ui", 1, 0, "WindowEventsCatcher");
    qmlRegisterUncreatableType<CWindowSizeRestorer>("Poker.ui", 1, 0, "WindowSizeRestorer", QString());
    qRegisterMetaType<CWindowSizeInfo>();
    qmlRegisterUncreatableType<CTableFormsLayoutManager>("Poker.ui", 1, 0, "TableFormsLayoutManager", QString());
    qmlRegisterUncreatableType<CTableFormLayout>("Poker.ui", 1, 0, "TableFormLayout", QString());
    qmlRegisterType<CPokerWebRequest>("Poker.web", 1, 0, "PokerWebRequest");
    qmlRegisterType<CPokerWebModel>("Poker.web", 1, 0, "PokerWebModel");
    qmlRegisterType<CCompositeChipsImageProvider>("Poker.ui", 1, 0, "CompositeChipsImageProvider");
    qmlRegisterType<CMouseOrTouchEventsCatcher>("Poker.ui", 1, 0, "MouseOrTouchEventsCatcher");
    qmlRegisterType<CNativeItemWholePixelPositioneer>("Poker.ui", 1, 0, "NativeItemWholePixelPositioneer");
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
