/*
 * Plain values that are copied between the caller and the network thread; every method except GET
 * counts as a write.
 */
#pragma once

#include "core/network/http_headers.h"

#include <QByteArray>
#include <QUrl>

namespace vantrel {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers = {};
    QByteArray body = {};

    bool isWrite() const { return method != "GET"; }
};

struct HttpAnswer {
    int status = 0;
    HttpHeaders headers = {};
    QByteArray body = {};
};

} // namespace vantrel
