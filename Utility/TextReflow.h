#pragma once

#include <string>

// Joins the hard-broken lines of each paragraph into one line and keeps the
// paragraph breaks: every CR LF CR LF stays, every other CR LF becomes a
// blank. Paragraph breaks travel through as CR CR, so a CR CR that was in the
// text comes out as CR LF CR LF too.
std::string ReflowText(std::string text);
