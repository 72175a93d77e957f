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
# Each program gets a session bus of its own that ends with it, as a desktop session has one.
# Without it, libdbus starts a bus for the display (dbus-x11) that stays connected to the X server,
# and the server then keeps what one program left (the input focus on its root window) for the
# next program on it.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null 2>&1; then
  exec dbus-run-session -- "$@"
fi
exec "$@"
