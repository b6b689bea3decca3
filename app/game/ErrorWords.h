#pragma once
// The errors of the units below the windows (ErrorValue.h) in the user's
// language: each shape through the catalogue (context "ErrorText"), its parts
// put in, nested reasons and side names translated in turn. The one place an
// error value becomes words on the screen.

#include "ErrorValue.h"

#include <QString>
#include <exception>

QString ShownError(const TError& error);
// A thrown error: an EError's value in the user's language; any other's text
// as it stands, read as the native 8-bit string the system gave.
QString ShownError(const std::exception& error);
