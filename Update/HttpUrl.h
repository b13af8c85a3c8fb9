#pragma once
// Taking a URL apart, and the local name a fetched document is saved under.

#include <string>

struct THttpUrl {
    std::string Proto;
    std::string User;
    std::string Pass;
    std::string Host;
    std::string Port;
    // From the first "/" after the authority; empty when there is none.
    std::string Path;
};

// "proto://user:pass@host:port/path"; every part may be missing.
THttpUrl SplitUrl(const std::string& url);

// The last segment of the path, without query and trailing "/", at most
// 255 characters; "document.htm" when that leaves nothing.
std::string DocumentNameOf(const std::string& path);

// The Location value resolved against the request target `current` (a
// path with an optional query): a value with a leading "/" replaces the
// path, any other replaces the last segment.
std::string ResolveRelativePath(const std::string& current, const std::string& value);

// Digits only, 1 to 65535.
bool ValidPort(const std::string& port);
