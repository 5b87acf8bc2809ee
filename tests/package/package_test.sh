#!/usr/bin/env bash
# The Debian package as a station PC gets it: built by scripts/package (lintian clean),
# unpacked into a fresh root, the unpacked station started with --version and
# --create-database in a home of its own, the menu entry and the metainfo validated, and
# every dependency it declares resolved by apt on this system.
set -euo pipefail
SOURCE="$1"

DEB="$("$SOURCE/scripts/package" | tail -n 1)"
[ -f "$DEB" ] || { echo "package_test: no package built" >&2; exit 1; }

ROOT="$(mktemp -d /tmp/campionatrice-package.XXXXXX)"
trap 'rm -rf "$ROOT"' EXIT
dpkg -x "$DEB" "$ROOT/root"
fail() { echo "package_test: $*" >&2; exit 1; }

for f in usr/bin/campionatrice usr/bin/campionatrice-sim usr/bin/campionatrice-update \
         usr/share/campionatrice/alarm.jpg usr/share/campionatrice/demo/demo-data.sql \
         usr/share/campionatrice/tavik.ENG usr/share/campionatrice/tavik.ELL \
         usr/share/icons/hicolor/scalable/apps/campionatrice.svg \
         usr/share/icons/hicolor/48x48/apps/campionatrice.png \
         usr/share/man/man1/campionatrice.1.gz usr/share/man/man1/campionatrice-sim.1.gz \
         usr/share/man/man1/campionatrice-update.1.gz; do
  [ -s "$ROOT/root/$f" ] || fail "$f missing from the package"
done

# The unpacked station, in a home and working folder of its own, with none of this
# session's settings or sanitizer options.
mkdir -p "$ROOT/home" "$ROOT/work"
station() {
  (cd "$ROOT/work" && env -i HOME="$ROOT/home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
     "$ROOT/root/usr/bin/campionatrice" "$@")
}
version="$(station --version)"
[ "$version" = "campionatrice $(sed -n 's/^project(campionatrice VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")" ] ||
  fail "--version printed '$version'"
# The installed station has one working folder however it is started: the setup command,
# run from a shell in any folder, acts on the user's data folder, where the menu's station
# keeps its archive, and writes nothing into the current folder.
station --create-database
own="$ROOT/home/.local/share/campionatrice/tavikdata.sqlite"
[ -s "$own" ] || fail "--create-database made no archive in the data folder"
[ -z "$(ls "$ROOT/work")" ] || fail "--create-database wrote into the current folder: $(ls "$ROOT/work")"
# A second run finds the tables and leaves the archive as it is.
before="$(sha256sum <"$own")"
station --create-database
[ "$before" = "$(sha256sum <"$own")" ] || fail "a second --create-database changed the archive"

# The first start from the applications menu, in a home with nothing in it: the working
# folder is made in the user's data folder, the missing archive offered (no operator here:
# the offer is taken) and made there, and the station runs until it is told to close.
exec_line="$(sed -n 's/^Exec=//p' "$ROOT/root/usr/share/applications/campionatrice.desktop")"
[ "$exec_line" = "campionatrice --user-data" ] || fail "the menu entry starts '$exec_line'"
mkdir -p "$ROOT/fresh"
data="$ROOT/fresh/.local/share/campionatrice"
(cd "$ROOT/fresh" && exec env -i HOME="$ROOT/fresh" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
   "$ROOT/root/usr/bin/campionatrice" --user-data --unattended >"$ROOT/first.log" 2>&1) &
first=$!
for _ in $(seq 1 300); do
  grep -qs "archivio creato" "$data/morvel.log" && break
  kill -0 "$first" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$first" 2>/dev/null || true
wait "$first" || true
grep -qs "archivio creato: $data/tavikdata.sqlite" "$data/morvel.log" ||
  { cat "$ROOT/first.log" >&2; fail "the first start made no archive in $data"; }
# The run's first entry is its start, before the first start's question about the archive.
head -c 200 "$data/morvel.log" | head -n 1 | grep -q '^[0-9/]* [0-9:]* | >START<' ||
  fail "the first start's log does not begin with >START<: $(head -c 200 "$data/morvel.log")"
python3 -c 'import sqlite3, sys; sys.exit(0 if sqlite3.connect(sys.argv[1]).execute("select count(*) from bolle").fetchone()[0] == 0 else 1)' \
  "$data/tavikdata.sqlite" || fail "the archive of the first start has no empty table of lots"
[ -z "$(ls "$ROOT/fresh")" ] || fail "the first start wrote its files into the home: $(ls "$ROOT/fresh")"

simhelp="$("$ROOT/root/usr/bin/campionatrice-sim" --help)"
[[ "$simhelp" == *"Uso: campionatrice-sim"* ]] || fail "campionatrice-sim --help printed no usage"

desktop-file-validate "$ROOT/root/usr/share/applications/campionatrice.desktop"
appstreamcli validate --no-net --pedantic "$ROOT"/root/usr/share/metainfo/*.metainfo.xml
# The package's dependencies, as apt would resolve them for an installation (nothing changes).
if apt-get install --simulate -qq "$DEB" >"$ROOT/apt.log" 2>&1; then
  :
else
  cat "$ROOT/apt.log" >&2
  fail "apt cannot resolve the package's dependencies"
fi
echo "package_test: $DEB unpacks, starts and validates"
