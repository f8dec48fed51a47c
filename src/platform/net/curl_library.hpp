#pragma once
// libcurl, loaded by the first download rather than with the program: it and
// the TLS, Kerberos, LDAP and SSH libraries it brings cost every start about
// 5 ms of linking and 6 MiB, and most runs download nothing. Loaded once and
// kept until the process ends; any thread may ask.

#include <curl/curl.h>

#include <string>

namespace platform {

struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL* curl) = nullptr;
    CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
    void (*easy_cleanup)(CURL* curl) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;

    // Loads it (and runs its global set-up) on the first call; null with the
    // reason in `error` when it cannot be (the same answer every time after).
    static const CurlLibrary* Load(std::string& error);
};

}  // namespace platform
