#!/bin/sh
# Starts a test program labelled x11 on the X server ctest gave it: scripts/test.sh runs these
# programs side by side, each on a server of its own, handed out by ctest as the resource
# "display". Without one (ctest run by hand), the program uses $DISPLAY as it is.
case "${CTEST_RESOURCE_GROUP_0_DISPLAY:-}" in
  id:*)
    id=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:}
    DISPLAY=":${id%%,*}"
    export DISPLAY
    ;;
esac
exec "$@"
