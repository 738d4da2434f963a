#pragma once

#include <QString>

// The tutorial panel's text as designed: short hard-broken lines (CR LF), an
// empty line between paragraphs and a last line holding a single blank.
QString TutorialText();
