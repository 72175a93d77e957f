#!/usr/bin/env bash
# Refuses a wait that blocks the GUI thread or runs an event loop inside another: exec() of a
# dialog, menu, drag or event loop, QEventLoop, processEvents, the static message-box and chooser
# functions (each runs a loop of its own), sleeps, the blocking waits of Qt's sockets and
# processes, and the sound server's waits (pa_threaded_mainloop_wait, and pa_mainloop_run or
# pa_mainloop_iterate, which run the server's loop on the calling thread). Questions open with
# open() and answer through a slot; pauses are timers; a sound-server start goes on in the loop's
# callbacks. A wait reached through a pointer of another name is not seen: the sound-server calls
# are looked up by name (dlsym), so their list in the capture names each call it uses.
# Usage: modal_waits_test.sh <source folder>   (--self-test: also checks that a planted wait is
# refused)
set -uo pipefail
src=${1:?usage: modal_waits_test.sh <src folder> [--self-test]}

pattern='(\bexec[[:space:]]*\()|QEventLoop|processEvents|QMessageBox::(warning|question|information|critical|about|aboutQt)[[:space:]]*\(|Q(File|Input|Color|Font)Dialog::get[A-Za-z]*[[:space:]]*\(|QThread::(m|u)?sleep[[:space:]]*\(|\busleep[[:space:]]*\(|sleep_for|(\.|->)waitFor(ReadyRead|BytesWritten|Connected|Disconnected|Started|Finished|NewConnection)[[:space:]]*\(|QTest::qWait|pa_threaded_mainloop_wait|pa_mainloop_(run|iterate)\b'

# Each allowed place: the file, the text of its line, and why it may wait.
allowed=(
  # The program's own event loops: the main window's and the crash notice's, each the only loop
  # of its process.
  'appshell/main.cpp|    return app->exec();'
  'appshell/main.cpp|        app->exec();'
  'appshell/main.cpp|    return app.exec() == 0 ? 0 : 1;'
  # A second start hands its arguments to the running instance and ends: it waits before any
  # window exists, at most the hand-over time, and never in the running program.
  'appshell/dappllication.cpp|    if (!socket.waitForConnected(500))'
  'appshell/dappllication.cpp|    socket.waitForBytesWritten(kHandOverWaitMs);'
  'appshell/dappllication.cpp|    m_running = left > 0 && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(left));'
)

check() {
  local root=$1 found=0 line file text ok entry
  while IFS= read -r line; do
    file=${line%%:*}
    file=${file#"$root"/}
    text=${line#*:*:}
    # Comments may name what they avoid.
    [[ $text =~ ^[[:space:]]*// ]] && continue
    ok=0
    for entry in "${allowed[@]}"; do
      [[ "$file" == "${entry%%|*}" && "$text" == "${entry#*|}" ]] && ok=1 && break
    done
    if [[ $ok == 0 ]]; then
      echo "refused: $file: ${text#"${text%%[![:space:]]*}"}"
      found=1
    fi
  done < <(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "$root")
  return $found
}

if ! check "$src"; then
  echo "FAILED: a wait that blocks the GUI thread or nests an event loop (open() with a slot, or a timer, instead)"
  exit 1
fi
echo "ok: no blocking wait or nested event loop in $src"

if [[ ${2:-} == --self-test ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/src/device"
  for plant in '    box.exec();' '    QMessageBox::warning(this, title, text);' '    QThread::msleep(250);' \
               '    const QString f = QFileDialog::getOpenFileName(this);' '    loop.processEvents();' \
               '    socket->waitForReadyRead(1000);' '    pa_threaded_mainloop_wait(m_loop);' \
               '    X(pa_threaded_mainloop_wait) \'; do
    printf 'void f()\n{\n%s\n}\n' "$plant" >"$work/src/device/planted.cpp"
    if check "$work/src" >/dev/null; then
      echo "FAILED: the planted wait was not refused: $plant"
      exit 1
    fi
  done
  echo "ok: planted waits are refused"
fi
