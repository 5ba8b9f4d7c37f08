#pragma once

#include "back_office/fault.h"

#include <QList>
#include <QString>

namespace vantrel::soak {

struct Trouble {
    QString name;
    back_office::Fault fault;
};

/// What can become of a request that books something.
const QList<Trouble>& writeTroubles();

} // namespace vantrel::soak
