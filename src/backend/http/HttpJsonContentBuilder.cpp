/*
 * Fills in the body of an outgoing message and the headers that describe it, leaving the message
 * untouched when the content is null.
 */
#include "backend/http/HttpJsonContentBuilder.h"

#include "host/data/Json.h"
#include "host/net/Encoding.h"

namespace grellan {

void HttpJsonContentBuilder::CreateHttpContent(HttpRequest& message, const Value& content) const
{
    if (content.IsNull())
        return;
    message.headers["Content-Type"] = "application/json";
    // Text goes out as it is, uncompressed even with RequestGzipCompression on, so it gets no
    // Content-Encoding.
    if (content.IsText()) {
        message.body = content.AsText();
    } else if (RequestGzipCompression) {
        message.headers["Content-Encoding"] = "gzip";
        message.body = Gzip(PrintJson(content));
    } else {
        message.body = PrintJson(content);
    }
}

} // namespace grellan
