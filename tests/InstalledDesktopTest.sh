#!/usr/bin/env bash
# After the Debian package is installed (CI does it): a .gra file is of the
# program's type in the system's own MIME database, and that type opens
# with the program's desktop entry.
#
#   InstalledDesktopTest.sh APP_ID
source "$(dirname "$0")/InstallChecks.sh" "" "$1"
check_gra_opens_here "/usr/local/share:/usr/share" /usr/bin
finish "The installed program opens .gra files on the desktop"
