/*
 * Shows its view as soon as it is built, among the pop-ups if modal and on the overlay otherwise.
 */
#include "lexorin/util/PermissionAlert.h"

PermissionAlert::PermissionAlert(QString title, QString text, QStringList labels, bool modal, Chosen chosen)
    : _title(std::move(title)), _text(std::move(text)), _labels(std::move(labels)), _modal(modal),
      _chosen(std::move(chosen)), _view("Lexorin/Util/PermissionAlertView.qml", {{"box", QVariant::fromValue(this)}})
{
    _view.show(modal ? Stage::Layer::PopUps : Stage::Layer::Overlay);
}

void PermissionAlert::choose(int button)
{
    // A copy, because the call may destroy this alert and `_chosen` with it while the function is
    // still running.
    const Chosen chosen = _chosen;
    chosen(button);
}
