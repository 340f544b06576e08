#!/usr/bin/env bash
# Lets apt fetch Debian source packages (apt-get source) from the mirrors this machine already
# uses for binaries: one deb-src entry per deb entry, in a file of its own that the browser
# build alone asks for. With --check it only says (exit status) whether apt can already do so.
set -euo pipefail
target=/etc/apt/sources.list.d/cacaoworks-deb-src.sources
has_src() {
  grep -rqsE '^\s*deb-src\s|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources 2>/dev/null
}
if [ "${1:-}" = "--check" ]; then
  has_src
  exit $?
fi
has_src && exit 0
{
  # deb822 files: copy each "Types: deb" stanza as "Types: deb-src".
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN{RS=""; ORS="\n\n"} /(^|\n)Types:[^\n]*deb([ \t\n]|$)/ && !/deb-src/ {sub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f"
  done
  # one-line lists: "deb URI suite comps" becomes a deb-src stanza.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1=="deb" {i=2; opts=""; if ($2 ~ /^\[/) {while ($i !~ /\]$/) {opts=opts" "$i; i++} opts=opts" "$i; i++}
         if (opts ~ /signed-by=/) {match(opts, /signed-by=[^ \]]+/); sb=substr(opts, RSTART+10, RLENGTH-10)} else sb=""
         comps=""; for (j=i+2; j<=NF; j++) comps=comps" "$j
         print "Types: deb-src\nURIs: "$i"\nSuites: "$(i+1)"\nComponents:"comps; if (sb!="") print "Signed-By: "sb; print ""}' "$f"
  done
} > "$target.tmp"
mv "$target.tmp" "$target"
echo "Added source package entries in $target"
