#pragma once

class QObject;

namespace Poker::cc {
class CQmlAppManager;
}

namespace Poker::startup {

// The objects the start-up stages hand to QML that live in other parts of the client: the forms
// manager, the global model and the loader form model. Every use goes through here.

// The forms manager (`pokerFormsManager`), created on first use and joined to the application
// manager (its host, and the forms side of its flows); releaseFormsManager deletes it.
QObject* formsManagerForQml(cc::CQmlAppManager& appManager);
void releaseFormsManager();

// The global model (`pokerGlobalsModel`), created on first use; releaseGlobalsModel deletes it.
QObject* globalsModelForQml();
void releaseGlobalsModel();

// A new model of the loader window, owned by `parent`; the window calls its start().
QObject* createLoaderFormModel(QObject* parent);
// Whether the loader's update check finished successfully.
bool loaderSucceeded(QObject* model);

} // namespace Poker::startup
